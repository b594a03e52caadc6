/*
 * Opens the current cities file in the shared text editor with a clipboard hint, and asks for the
 * cities window again on quitting.
 */
#include "shell/LongLat.h"

namespace zen {

LongLat::LongLat(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("LongLat"), ctx.shell.CitiesFilePath,
                     PathCaption(ctx.shell.CitiesFilePath), owner) {
    hourglassOnLoad_ = true;
    AddClipboardHint();
}

void LongLat::QuitAlso() {
    if (c.showCitiesWindow)
        c.showCitiesWindow();
}

LongLat* ShowLongLat(Context& c, QWidget* owner) { return ShowEditor<LongLat>(c, owner); }

} // namespace zen
