#pragma once
// Entry windows as plain maps of control name to text or choice, for tests of
// the readers and the driver without widgets, and a program folder made
// ready for a chart computation through them.

#include "chart/ephemeris.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "fixture.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <initializer_list>

namespace zen::test {

struct FakeEntry : EntryPort {
    QMap<QString, QString> texts;
    QSet<QString> chosen;
    QString Text(const QString& control) override { return texts.value(control); }
    bool Value(const QString& control) override { return chosen.contains(control); }
};

// A complete, valid pair of windows: 10 Jan 1990 10:43 A.M., zone 5 West,
// 74.00 West 40.43 North; transit 21 Dec 2026 12:00 P.M. at Greenwich.
inline void FillValid(FakeEntry& natal, FakeEntry& diurnal) {
    natal.texts = {{"txtName", "Test"}, {"txtMonth", "1"},      {"txtDay", "10"},
                   {"txtYear", "1990"}, {"txtBirthHour", "10"}, {"txtBirthMinute", "43"},
                   {"txtTZ", "5"},      {"txtLongDeg", "74"},   {"txtLongMin", "00"},
                   {"txtLatDeg", "40"}, {"txtLatMin", "43"}};
    natal.chosen = {"optAM", "optWest"};
    diurnal.texts = {{"txtDiurnalMonth", "12"},  {"txtDiurnalDay", "21"},
                     {"txtDiurnalYear", "2026"}, {"txtDiurnalHour", "12"},
                     {"txtDiurnalMinute", "00"}, {"txtDiurnalTZ", "0"},
                     {"txtDiurnalLongDeg", "0"}, {"txtDiurnalLongMin", "00"},
                     {"txtDiurnalLatDeg", "51"}, {"txtDiurnalLatMin", "29"}};
    diurnal.chosen = {"optDiurnalWest"};
}

// A chart computation's start on `t`'s program folder: the build's
// ephemeris folder linked and its data files `files` copied in, the entry
// windows filled as FillValid fills them and wired with the main window's
// port `shell`, the shared tables built and the ephemeris path set.
inline void PrepareChartRun(TempApp& t, FakeEntry& natal, FakeEntry& diurnal, ShellPort* shell,
                            std::initializer_list<const char*> files) {
    QFile::link(QStringLiteral(ZEN_APP_DIR) + "/ephems", t.path("ephems"));
    for (const char* f : files)
        QFile::copy(QStringLiteral(ZEN_APP_DIR) + "/" + f, t.path(f));
    FillValid(natal, diurnal);
    t.c.natalEntry = &natal;
    t.c.diurnalEntry = &diurnal;
    t.c.shellPort = shell;
    BuildSharedTables(t.c);
    SetEphemerisPath(t.c);
}

} // namespace zen::test
