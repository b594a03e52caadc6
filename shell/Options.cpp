/*
 * Puts OPTIONS.OPT into the shared text editor and adds a button that brings the default file
 * back. Restoring goes through the disk: the file is rewritten first and then read into the text
 * box, while SaveAlso is the place where the saved options are applied.
 */
#include "shell/Options.h"

#include "platform/Twips.h"
#include "shell/editors.h"

#include <QPushButton>

namespace zen {

Options::Options(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("Options"), ctx.AppFile(QStringLiteral("\\OPTIONS.OPT")),
                     QStringLiteral("Edit: OPTIONS.OPT"), owner) {
    cmdRestoreDefault = new QPushButton(QStringLiteral("Restore Default Settings"), this);
    cmdRestoreDefault->setObjectName(QStringLiteral("cmdRestoreDefault"));
    cmdRestoreDefault->setGeometry(TwipsRect(3352, 6300, 2775, 375));
    cmdRestoreDefault->setFont(btnSave->font());
    connect(cmdRestoreDefault, &QPushButton::clicked, this, &Options::cmdRestoreDefault_Click);
}

void Options::cmdRestoreDefault_Click() {
    QString text;
    // The || fixes the order: the file is read only after the restore succeeded. If either step
    // fails, SetText is skipped.
    if (!RestoreDefaultOptions(c) || !LoadEditorText(FilePath(), text)) {
        c.MsgBox(QStringLiteral("Error in operation. Cannot do what is requested."),
                 Prompt::Information, QStringLiteral("Warning!"));
        return;
    }
    SetText(text);
}

void Options::SaveAlso() { ApplySavedOptions(c); }

Options* ShowOptions(Context& c, QWidget* owner) {
    if (!FileOpensForReading(c.AppFile(QStringLiteral("\\OPTIONS.OPT")))) {
        c.MsgBox(QStringLiteral("File Not Found"), Prompt::Information, QStringLiteral("Warning!"));
        return nullptr;
    }
    return ShowEditor<Options>(c, owner);
}

} // namespace zen
