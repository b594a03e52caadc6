/*
 * Edits PERSONAL.NAM in the shared text editor, on a grey window whose paint event draws a frame
 * round the text box.
 */
#include "shell/P_Name.h"

#include "platform/SunkenFrame.h"
#include "shell/editors.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace zen {

P_Name::P_Name(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("P_Name"), ctx.AppFile(QStringLiteral("\\PERSONAL.NAM")),
                     QStringLiteral("Edit: PERSONAL.NAM"), owner) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    // Qt fills the window with the grey before paintEvent runs, so Form_Paint has only the frame
    // to add.
    setAutoFillBackground(true);
}

void P_Name::Form_Paint() {
    QPainter p(this);
    DrawSunkenFrame(p, *txtContent);
}

void P_Name::paintEvent(QPaintEvent*) { Form_Paint(); }

P_Name* ShowP_Name(Context& c, QWidget* owner) {
    // Tested first, so a file that cannot be opened creates no editor.
    if (!FileOpensForReading(c.AppFile(QStringLiteral("\\PERSONAL.NAM")))) {
        c.MsgBox(QStringLiteral("PERSONAL.NAM file Not Found"), Prompt::Information,
                 QStringLiteral("Warning!"));
        return nullptr;
    }
    return ShowEditor<P_Name>(c, owner);
}

} // namespace zen
