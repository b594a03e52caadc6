#pragma once
// Entry windows as plain maps of control name to text or choice, for tests of
// the readers and the driver without widgets.

#include "context/context.h"

#include <QMap>
#include <QSet>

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

} // namespace zen::test
