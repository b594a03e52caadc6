#pragma once
// The main window as the whole-window tests start it: made on the prepared
// program folder, the start-up's house system ticked, shown with its two
// entry windows, and the natal window filled with the tests' birth data
// (10 Jan 1990 10:43 A.M., zone 5 West, 74.00 West 40.43 North) under
// `name`. Nothing is computed yet: press the natal window's OK for that.

#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "shell/Zenolith.h"

#include <memory>
#include <utility>

namespace zen::test {

// The natal window's text boxes and the tests' birth data in them, the
// name apart.
inline constexpr std::pair<const char*, const char*> kTestNatalBoxes[] = {
    {"txtMonth", "1"},      {"txtDay", "10"},         {"txtYear", "1990"},
    {"txtBirthHour", "10"}, {"txtBirthMinute", "43"}, {"txtLongDeg", "74"},
    {"txtLongMin", "00"},   {"txtLatDeg", "40"},      {"txtLatMin", "43"}};

inline std::unique_ptr<Zenolith> ShowMainWithTestNatal(Context& c, const char* name) {
    auto main = std::make_unique<Zenolith>(c);
    main->endProgram = [] {};
    main->TickStartupHouse();
    main->show();
    main->inputD()->show();
    main->inputD1()->show();
    InputD* n = main->inputD();
    n->SetText(QStringLiteral("txtName"), QString::fromLatin1(name));
    for (const auto& [box, text] : kTestNatalBoxes)
        n->SetText(QString::fromLatin1(box), QString::fromLatin1(text));
    n->SelectOption(QStringLiteral("optWest"));
    n->SelectOption(QStringLiteral("optNorth"));
    n->SelectOption(QStringLiteral("optAM"));
    n->SetText(QStringLiteral("txtTZ"), QStringLiteral("5"));
    return main;
}

} // namespace zen::test
