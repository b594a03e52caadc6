/*
 * Opens the current names file in the shared editor; saving clears the flag that keeps
 * Names::LoadNamesList from selecting the locked name, and quitting reloads the names window.
 */
#include "shell/NameEdit.h"

namespace zen {

NameEdit::NameEdit(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("NameEdit"), ctx.shell.NamesFilePath,
                     PathCaption(ctx.shell.NamesFilePath), owner) {
    hourglassOnLoad_ = true;
    AddClipboardHint();
}

void NameEdit::SaveAlso() { c.shell.SkipLockedReselect = 0; }

void NameEdit::QuitAlso() {
    if (c.reloadNamesWindow)
        c.reloadNamesWindow();
}

NameEdit* ShowNameEdit(Context& c, QWidget* owner) { return ShowEditor<NameEdit>(c, owner); }

} // namespace zen
