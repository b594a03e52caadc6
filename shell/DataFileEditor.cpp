/*
 * Ties a plain text-file window to the program's context: the base class gets the context's window
 * list, and its messages go out through the context's MsgBox.
 */
#include "shell/DataFileEditor.h"

#include "platform/Twips.h"
#include "platform/files.h"

#include <QDir>
#include <QLabel>

namespace zen {

// The context is held by reference, so it has to outlive the editor.
DataFileEditor::DataFileEditor(Context& ctx, const QString& objectName, const QString& path,
                               const QString& caption, QWidget* owner)
    : TextFileWindow(ctx.windows, objectName, path, caption, owner), c(ctx) {}

int DataFileEditor::Message(const QString& text, int style, const QString& title) {
    return c.MsgBox(text, style, title);
}

QString DataFileEditor::PathCaption(const QString& path) {
    return QStringLiteral("Edit: ") + QDir::toNativeSeparators(ResolvePath(path));
}

void DataFileEditor::AddClipboardHint() {
    auto* l = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    l->setObjectName(QStringLiteral("Label1"));
    l->setGeometry(TwipsRect(1575, 6360, 6330, 255));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ButtonFont());
}

} // namespace zen
