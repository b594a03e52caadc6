#pragma once
// A temporary program folder made ready the way the start-up makes it: the
// build's data files copied in, its ephems folder linked and set as the
// ephemeris path, options, planet list, wheel tables, caption prefix, shared
// tables and the start files set. Every whole-window test starts from it.

#include "chart/ephemeris.h"
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "dial90/dialsetup.h"
#include "fixture.h"
#include "platform/GuiSetup.h"
#include "shell/editors.h"
#include "shell/startup.h"
#include "wheels/wheeltables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zen::test {

inline void PrepareProgramFolder(TempApp& app) {
    InstallFontSubstitutions();
    QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", app.path("ephems"));
    for (const QFileInfo& f : QDir(QStringLiteral(ZEN_APP_DIR)).entryInfoList(QDir::Files))
        if (!f.isExecutable())
            QFile::copy(f.filePath(), app.path(f.fileName()));
    ASSERT_TRUE(LoadOptions(app.c));
    ASSERT_TRUE(LoadDialPlanetList(app.c));
    ASSERT_EQ(LoadWheelTables(app.c), QStringList());
    SetCaptionPrefix(app.c);
    BuildSharedTables(app.c);
    SetStartFiles(app.c);
    SetEphemerisPath(app.c);
}

} // namespace zen::test
