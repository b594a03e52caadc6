/*
 * Opens the shared text editor on the current orb file, taking both path and caption from
 * OrbFilePath.
 */
#include "shell/OrbsEdit.h"

namespace zen {

OrbsEdit::OrbsEdit(Context& ctx, QWidget* owner)
    : DataFileEditor(ctx, QStringLiteral("OrbsEdit"), ctx.shell.OrbFilePath,
                     PathCaption(ctx.shell.OrbFilePath), owner) {}

OrbsEdit* ShowOrbsEdit(Context& c, QWidget* owner) { return ShowEditor<OrbsEdit>(c, owner); }

} // namespace zen
