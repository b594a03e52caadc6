/*
 * Edits OPTIONS_90.OPT, the dial's planet list, in the shared text editor. SaveAllowed judges the
 * edited text and refuses a list too short for the dial's symbols; SaveAlso then loads the saved
 * list and closes a symbol window that belongs to the old one. Restoring the defaults copies the
 * master file over the list and shows the result.
 */
#include "shell/Options90.h"

#include "chart/basic.h"
#include "dial90/dialkey.h"
#include "dial90/dialpositions.h"
#include "dial90/dialsetup.h"
#include "platform/Twips.h"
#include "shell/editors.h"
#include "shell/menucommands.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zen {

options_90::options_90(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("options_90"),
                     ctx.AppFile(QStringLiteral("\\OPTIONS_90.OPT")),
                     QStringLiteral("Edit: OPTIONS_90.OPT"), owner) {
    // These three controls exist once the base constructor has run. They are placed anew so that
    // the restore button fits between the other two: btnSave ends at 1560 + 972 = 2532, the new
    // button spans 3360 to 5775, and btnQuit begins at 6600.
    txtContent->setGeometry(TwipsRect(240, 240, 9015, 5535));
    btnSave->setGeometry(TwipsRect(1560, 6000, 972, 492));
    btnQuit->setGeometry(TwipsRect(6600, 6000, 972, 492));
    cmdRestoreDefault = new QPushButton(QStringLiteral("Restore Default Settings"), this);
    cmdRestoreDefault->setObjectName(QStringLiteral("cmdRestoreDefault"));
    cmdRestoreDefault->setGeometry(TwipsRect(3360, 6000, 2415, 495));
    cmdRestoreDefault->setFont(btnSave->font());
    connect(cmdRestoreDefault, &QPushButton::clicked, this, &options_90::cmdRestoreDefault_Click);
}

void options_90::cmdRestoreDefault_Click() {
    QString text;
    if (!CopyProgramFile(c, QStringLiteral("\\OPTIONS_90.MST"),
                         QStringLiteral("\\OPTIONS_90.OPT")) ||
        !LoadEditorText(FilePath(), text)) {
        c.MsgBox(QStringLiteral("Error in operation. Cannot restore your defaults."),
                 Prompt::Critical, QStringLiteral("Cannot restore your defaults"));
        return;
    }
    SetText(text);
}

bool options_90::SaveAllowed(const QString& text) {
    const int n = DialListEntries(text);
    // A count equal to the minimum passes. The message below has its figure written out, so a
    // change to kDialGlyphEntries has to be made there too.
    if (n >= kDialGlyphEntries)
        return true;
    c.MsgBox(QStringLiteral("The planet list holds ") + CStr(n) +
                 QLatin1String(n == 1 ? " entry" : " entries") +
                 QStringLiteral(", but the dial needs at least 27, one for each of its "
                                "symbols. The list was not saved; OPTIONS_90.OPT keeps its "
                                "previous content, and your text is still in the editor."),
             Prompt::Exclamation, QStringLiteral("Warning!"));
    return false;
}

void options_90::SaveAlso() {
    LoadDialPlanetList(c);
    // The symbol key's names and positions belong to the list the dial was
    // computed for; its window closes rather than mix the two lists.
    if (c.dial.closeSymbolWindow)
        c.dial.closeSymbolWindow();
}

options_90* ShowOptions90(Context& c, QWidget* owner) {
    if (!DialPlanetListOpens(c))
        return nullptr;
    return ShowEditor<options_90>(c, owner);
}

} // namespace zen
