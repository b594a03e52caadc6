#pragma once
// The link to the outside atlas program ATLAS.EXE: it is started from the
// folder AtlasDir with no arguments and no shell, the whole program waits
// until it ends, and then the place it left in its exchange files is read:
// PCATPATH.TXT in AtlasDir names the folder of TSRTEMP.TXT, whose lines 2, 3
// and 5 are the latitude (41N52), the longitude (87W30) and the zone in
// hours. The user accepts or rejects the answer in a Yes/No box; the entry
// windows' "ACS Atlas" labels then write an accepted place themselves.

#include "context/context.h"

namespace zen {

// The folder the user typed for the atlas, as it is stored: "/" between
// folder names ("\" typed becomes "/") and one "/" at the end
// ("/home/user/atlas" gives "/home/user/atlas/").
QString AtlasFolderFromAnswer(const QString& answer);

// The file `name` in `folder`, joined with one "/"; a folder written with
// "\" is read with "/". An empty folder gives `name` alone (the current
// folder).
QString FileInFolder(const QString& folder, const QString& name);

// The atlas program in `atlasDir` (a folder ending in "\" or "/"), its name
// matched without regard to letter case; with an empty folder, the first
// such file in a folder of the program search path (PATH). Empty when there
// is none.
QString FindAtlasProgram(const QString& atlasDir);

// Starts `program` (a path, no arguments, no shell) in the caller's current
// folder and environment with the inherited standard channels and waits
// without a time limit until it ends. ChildStarted becomes 1 when it started, else 0 with the
// reason in `error`.
void RunAndWait(Context& c, const QString& program, QString* error = nullptr);

// Runs the atlas and reads its answer into AtlasLatitudeText,
// AtlasLongitudeText and AtlasTimeZone, then asks the user to accept it
// (AtlasAnswer 6 Yes, 7 No). A program that cannot be started is reported and
// its folder asked for again, until it starts or the user gives no folder;
// that, and a missing or short exchange file, set AtlasStatus to 0. The
// caller sets AtlasStatus to 1 first and uses the place only when it is
// still 1 and AtlasAnswer is 6.
void LookUpPlaceInAtlas(Context& c);

} // namespace zen
