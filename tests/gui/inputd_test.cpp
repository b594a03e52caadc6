/*
 * Drives the two birth-data entry windows, natal and transit, through real Qt events and through
 * the port calls SetText, SelectOption, SetCheck and Text, then reads back what the boxes, options
 * and menus show. The first group needs no window and checks the twip, font, frame and prompt
 * helpers. The window tests share one fixture, used under two alias names, whose SetUp gives the
 * context a home place, a clock that can be set and counting callbacks before natal is shown.
 * Showing natal runs the loads that fill both windows, so the tests start from filled boxes. State
 * passes between the windows through the shared context, and effects outside them are seen as
 * counter values.
 */
#include "shell/InputD.h"
#include "shell/InputD1.h"

#include "fixture.h"
#include "platform/GuiSetup.h"
#include "platform/QtPrompt.h"
#include "platform/SunkenFrame.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

// Types the characters into a widget as key presses ('\b' is Backspace).
void Type(QWidget* w, const QString& chars, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (QChar ch : chars) {
        // Qt numbers its letter keys by the capital letter, so 'a' is sent with key 65 while the
        // event's text stays "a". The backspace character needs the special key code, because
        // Qt::Key_Backspace is not its character value.
        int key = ch == u'\b' ? int(Qt::Key_Backspace) : int(ch.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
        // sendEvent delivers at once instead of queueing, so the box has filtered this character
        // and run its change handling before the next one goes out. That lets "15" be judged as 1
        // and then 15.
        QApplication::sendEvent(w, &press);
    }
}

void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void Click(QWidget* w, QPoint at, Qt::MouseButton button) {
    // A mouse event carries both the local and the global position, and the two must name the same
    // point.
    QPointF global = w->mapToGlobal(QPointF(at));
    // The second button argument is the set held down after the event: the button itself on the
    // press, none on the release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Both entry windows on a fresh context, loaded the way the start-up shows
// them: home place 75.10 West, 39.45 North, zone 5.
struct EntryTest : ::testing::Test {
    // Members are destroyed in reverse order, so the windows, declared last, go before the
    // counters their callbacks write to and before the application and context they were built on.
    // Keep app first and the windows last.
    TempApp app;
    Context& c = app.c;
    // Twenty past midnight is chosen because it must come out as 12:20 AM, the least obvious spot
    // of the twelve-hour clock.
    QDateTime now{QDate(2024, 3, 9), QTime(0, 20)};
    int tzUnloads = 0, tipUnloads = 0, mainActivations = 0, namesShown = 0;
    // Minus one cannot be a line count, so it tells "tip window not unloaded yet" from "unloaded
    // with an empty buffer".
    long linesWhenTipUnloaded = -1;
    std::unique_ptr<InputD> natal;
    std::unique_ptr<InputD1> transit;

    void SetUp() override {
        InstallFontSubstitutions();
        // The home place must be set before show(), because the load that show() starts fills
        // zone, longitude and latitude from it.
        zen::test::SetTestHomePlace(c);
        // The lambda reads the member at each call, so a test moves the clock just by assigning
        // now before the next NOW click or load.
        c.now = [this] { return now; };
        c.unloadTimeZoneWindow = [this] { ++tzUnloads; };
        c.unloadTipWindow = [this] {
            ++tipUnloads;
            // The count is taken at the moment of the call, which lets a test check what was still
            // in the buffer when the list closed.
            linesWhenTipUnloaded = c.chart.DataLineCount;
        };
        c.activateMainWindow = [this] { ++mainActivations; };
        c.showNamesWindow = [this] { ++namesShown; };
        // Both windows must exist before natal is shown, since its appearance also brings up the
        // transit window.
        natal = std::make_unique<InputD>(c);
        transit = std::make_unique<InputD1>(c);
        natal->show();
    }
    QLineEdit* box(QWidget* w, const char* name) {
        auto* b = w->findChild<QLineEdit*>(name);
        // ASSERT cannot be used in a function that returns a value, so a wrong name is only
        // reported here and a null pointer still goes back to the caller.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QRadioButton* option(QWidget* w, const char* name) {
        auto* b = w->findChild<QRadioButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QCheckBox* check(const char* name) {
        auto* b = transit->findChild<QCheckBox*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QStringList texts(EntryPort* w, const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            out << w->Text(n);
        return out;
    }
    // The answer keeps the order of the names passed in, not the order of selection, so an
    // expected list has to follow the constant: AM/PM, then East/West, then North/South.
    QStringList chosen(EntryPort* w, const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            if (w->Value(n))
                out << n;
        return out;
    }
    void activate(QWidget* w) {
        // Keyboard focus is given only inside the active window. The pending events are then
        // processed so that the activation has taken effect before a test calls setFocus.
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
};

using InputDTest = EntryTest;
using InputD1Test = EntryTest;

// The order here is the order of the expected value lists in the tests. The e-mail box is left out
// because NOW and the load do not fill it; tests add it by name where they need it.
const QStringList kNatalFields = {"txtName",      "txtMonth",       "txtDay",   "txtYear",
                                  "txtBirthHour", "txtBirthMinute", "txtTZ",    "txtLongDeg",
                                  "txtLongMin",   "txtLatDeg",      "txtLatMin"};
const QStringList kNatalChoices = {"optAM", "optPM", "optEast", "optWest", "optNorth", "optSouth"};
const QStringList kTransitFields = {"txtDiurnalMonth",   "txtDiurnalDay",     "txtDiurnalYear",
                                    "txtDiurnalHour",    "txtDiurnalMinute",  "txtDiurnalTZ",
                                    "txtDiurnalLongDeg", "txtDiurnalLongMin", "txtDiurnalLatDeg",
                                    "txtDiurnalLatMin"};
const QStringList kTransitChoices = {"optDiurnalAM",   "optDiurnalPM",    "optDiurnalEast",
                                     "optDiurnalWest", "optDiurnalNorth", "optDiurnalSouth"};

} // namespace

// ---- the ground: twips, fonts, frames, prompt ----

TEST(InputDGround, TwipsAndFontSubstitutions) {
    // A pixel is 15 twips. 3495 / 15 is exactly 233, while 612 / 15 is 40.8 and must round to 41,
    // where cutting off would give 40.
    EXPECT_EQ(Twips(3495), 233);
    EXPECT_EQ(Twips(612), 41);
    EXPECT_EQ(Twips(15), 1);
    EXPECT_EQ(Twips(-15), -1);
    // The arguments are left, top, width and height: 45, 345, 3495 and 6795 divided by 15 give 3,
    // 23, 233 and 453, the last two being the size of the natal window.
    EXPECT_EQ(TwipsRect(45, 345, 3495, 6795), QRect(3, 23, 233, 453));
    InstallFontSubstitutions();
    // The designed faces resolve to the Debian fonts, whatever their letter case.
    EXPECT_EQ(QFontInfo(QFont("COURIER NEW")).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "Liberation Sans");
}

// "MS Sans Serif" is asked for as the family it is drawn in: the same font,
// style and widths as asking for the design face, in every size and style
// the windows use.
TEST(InputDGround, SansDesignFontsAreTheFontsOfTheDesignFace) {
    InstallFontSubstitutions();
    EXPECT_EQ(SansFace(), QFontInfo(QFont("MS Sans Serif")).family());
    const struct {
        double points;
        bool bold, italic;
    } cases[] = {{8.25, false, false}, {8.25, true, false}, {8.25, false, true}, {8.25, true, true},
                 {9.75, false, false}, {9.75, true, false}, {36, true, false}};
    const QString text = QStringLiteral("Birth Month 12 Lat Degrees Ea/We AM PM Tip of the Day");
    for (const auto& k : cases) {
        QFont design(QStringLiteral("MS Sans Serif"));
        design.setPointSizeF(k.points);
        design.setBold(k.bold);
        design.setItalic(k.italic);
        design.setUnderline(false);
        design.setStrikeOut(false);
        const QFont ours = DesignFont(QStringLiteral("MS Sans Serif"), k.points, k.bold, k.italic);
        // QFont::family() returns the name that was asked for, while the QFontInfo objects below
        // report the font Qt really found. Both are checked, since a substituted name can differ
        // from the font behind it.
        EXPECT_EQ(ours.family(), SansFace());
        const QFontInfo a(design), b(ours);
        EXPECT_EQ(a.family(), b.family()) << k.points;
        EXPECT_EQ(a.styleName(), b.styleName()) << k.points << k.bold << k.italic;
        EXPECT_EQ(a.pixelSize(), b.pixelSize()) << k.points;
        // The width is measured over a long text of capitals, small letters, digits and a slash,
        // so that a difference in a few glyphs shows in the sum.
        EXPECT_EQ(QFontMetrics(design).horizontalAdvance(text),
                  QFontMetrics(ours).horizontalAdvance(text))
            << k.points << k.bold << k.italic;
        EXPECT_EQ(QFontMetrics(design).height(), QFontMetrics(ours).height()) << k.points;
    }
}

TEST(InputDGround, SunkenFrameLiesOnePixelOutside) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    // The edges at 150 and 300 twips are pixels 10 and 20, so the lines are expected one pixel
    // further out, at 9 and 21. The thicknesses 5 and 0 both lie below the 15 twips of one pixel.
    FrameRect r{150, 150, 300, 300, 5, 0, 0x808080, 0xFFFFFF};
    {
        // The inner scope ends the painter before the image is read, so that the drawing is
        // finished by then.
        QPainter p(&img);
        DrawSunkenFrameRect(p, r);
    }
    // Thicknesses below a pixel are raised to one pixel in the record.
    EXPECT_EQ(r.ThicknessX, 15);
    EXPECT_EQ(r.ThicknessY, 15);
    // qRgb sets full alpha, as QImage::pixel also reports for this format, so the values can be
    // compared directly.
    const QRgb gray = qRgb(0x80, 0x80, 0x80), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    EXPECT_EQ(img.pixel(9, 15), gray);   // left
    EXPECT_EQ(img.pixel(15, 9), gray);   // top
    EXPECT_EQ(img.pixel(9, 9), gray);    // corner closed
    EXPECT_EQ(img.pixel(21, 15), white); // right: RightEdge + 15 twips
    EXPECT_EQ(img.pixel(15, 21), white); // bottom
    EXPECT_EQ(img.pixel(21, 21), white);
    EXPECT_EQ(img.pixel(15, 15), black); // inside untouched
    EXPECT_EQ(img.pixel(8, 15), black);  // one line only
}

TEST(InputDGround, PromptShowsTitleIconAndAnswersInCodes) {
    QtPrompt prompt;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The zero timer has to be set before MsgBox is called, because that call blocks until the box
    // is answered. The lambda then runs inside the box's own event loop, where the box is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves only the lambda, not the test around it.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        // Clicking comes last because it closes the box; everything to be checked afterwards has
        // been copied out before.
        box->button(QMessageBox::No)->click();
    });
    int r = prompt.MsgBox("Replace it?", Prompt::YesNo + Prompt::Question, "Accept or Reject data");
    // The answer is compared with the Prompt code, not with Qt's button value, since callers of
    // MsgBox know only the former.
    EXPECT_EQ(r, Prompt::No);
    EXPECT_EQ(title, "Accept or Reject data");
    EXPECT_EQ(text, "Replace it?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 2);
}

// ---- natal window ----

TEST_F(InputDTest, ControlsCarryTheirNamesCaptionsAndPlaces) {
    // The fixture never writes natalEntry, so this shows that the window enters itself in the
    // context, where other code can reach it.
    EXPECT_EQ(c.natalEntry, natal.get());
    EXPECT_EQ(natal->objectName(), "InputD");
    EXPECT_EQ(natal->windowTitle(), "Natal Input Data");
    EXPECT_EQ(natal->size(), QSize(233, 453));
    for (const QString& n : kNatalFields + QStringList{"txtEmail"})
        EXPECT_NE(natal->findChild<QLineEdit*>(n), nullptr) << n.toStdString();
    struct Caption {
        const char* name;
        const char* caption;
    };
    const Caption labels[] = {{"lblName", "Name"},
                              {"lblMonth", "Birth Month"},
                              {"lblDay", "Birth Day"},
                              {"lblYear", "Birth Year"},
                              {"lblBirthHour", "Birth Hour"},
                              {"lblBirthMinute", "Birth Minute"},
                              {"lblBirthTZ", "Time Zone"},
                              {"lblLongDeg", "Long Degrees"},
                              {"lblLongMin", "Long Minutes"},
                              {"lblLatDeg", "Lat Degrees"},
                              {"lblLatMin", "Lat Minutes"},
                              {"lblEmail", "E-mail"},
                              {"Label1", "TZ Help"},
                              {"Label2", "ACS Atlas"}};
    for (const auto& l : labels) {
        auto* w = natal->findChild<QLabel*>(l.name);
        // ASSERT stops the test before the next line would use a null label.
        ASSERT_NE(w, nullptr) << l.name;
        EXPECT_EQ(w->text(), l.caption);
    }
    const Caption options[] = {{"optAM", "AM"},  {"optPM", "PM"},   {"optEast", "E"},
                               {"optWest", "W"}, {"optNorth", "N"}, {"optSouth", "S"}};
    for (const auto& o : options)
        EXPECT_EQ(option(natal.get(), o.name)->text(), o.caption);
    const Caption buttons[] = {{"cmdOK", "OK"}, {"cmdSave", "Save to disk"}, {"cmdNow", "NOW"}};
    for (const auto& b : buttons) {
        auto* w = natal->findChild<QPushButton*>(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), b.caption);
    }
    for (const char* line : {"Line6", "Line2", "Line3", "Line5"})
        EXPECT_NE(natal->findChild<QFrame*>(line), nullptr) << line;
    // Designed places: name 960,120 (2410 x 360); zone 1680,3000 (615 x 285), its
    // label 30 lower; the frame of the E/W choice 2520,3480.
    EXPECT_EQ(box(natal.get(), "txtName")->geometry(), QRect(64, 8, 161, 24));
    EXPECT_EQ(box(natal.get(), "txtTZ")->geometry(), QRect(112, 200, 41, 19));
    EXPECT_EQ(natal->findChild<QLabel*>("lblBirthTZ")->geometry(), QRect(8, 202, 89, 17));
    // Option positions count from their frame, so the frame itself is measured, as the option's
    // parent: 2520 / 15 = 168 and 3480 / 15 = 232.
    EXPECT_EQ(option(natal.get(), "optEast")->parentWidget()->geometry(), QRect(168, 232, 57, 49));
    EXPECT_EQ(natal->findChild<QPushButton*>("cmdOK")->geometry(), QRect(128, 360, 89, 57));
}

TEST_F(InputDTest, LoadFillsThePresentMomentAndShowsTheOthers) {
    // The clock's 00:20 gives hour 12 and minute 20; the zone and the last four values come from
    // the home place. Numbers appear without leading zeros.
    EXPECT_EQ(texts(natal.get(), kNatalFields),
              (QStringList{"Now", "3", "9", "2024", "12", "20", "5", "75", "10", "39", "45"}));
    EXPECT_EQ(chosen(natal.get(), kNatalChoices), (QStringList{"optAM", "optWest", "optNorth"}));
    // SetUp calls show() on natal alone, so a visible transit window proves that natal's load
    // brought it up.
    EXPECT_TRUE(transit->isVisible());
    EXPECT_EQ(namesShown, 2); // by each window's load
}

TEST_F(InputDTest, NowFollowsTheClockOnBothSidesOfNoon) {
    // The hours sit at the edges of the twelve-hour clock: midnight is 12 AM, 11:59 is still AM,
    // 12:05 is 12 PM and 13:00 is 1 PM. 9:07 checks that the minute is written as "7", not "07".
    struct Case {
        int h, m;
        const char *hour, *minute, *ampm;
    } cases[] = {{0, 20, "12", "20", "optAM"},  {9, 7, "9", "7", "optAM"},
                 {11, 59, "11", "59", "optAM"}, {12, 5, "12", "5", "optPM"},
                 {13, 0, "1", "0", "optPM"},    {23, 59, "11", "59", "optPM"}};
    // The address is set once before all the clicks; NOW must leave it alone, which the last line
    // of the test checks.
    box(natal.get(), "txtEmail")->setText("me@example.org");
    // Both values of the regional time format must give the same boxes, so the hour may not depend
    // on how the system writes times.
    for (short format : {0, 1}) {
        c.chart.RegionalTimeFormat = format;
        for (const auto& k : cases) {
            now = QDateTime(QDate(2023, 12, 31), QTime(k.h, k.m));
            // Another name is put in first, so that "Now" afterwards can only come from this
            // click.
            natal->SetText("txtName", "Someone");
            natal->findChild<QPushButton*>("cmdNow")->click();
            EXPECT_EQ(texts(natal.get(), {"txtName", "txtMonth", "txtDay", "txtYear",
                                          "txtBirthHour", "txtBirthMinute"}),
                      (QStringList{"Now", "12", "31", "2023", k.hour, k.minute}))
                << k.h << ":" << k.m;
            EXPECT_TRUE(natal->Value(k.ampm)) << k.h << ":" << k.m;
        }
    }
    EXPECT_EQ(natal->Text("txtEmail"), "me@example.org");
}

TEST_F(InputDTest, NowSignsTheHomeZoneByTheHomeDirection) {
    // The pointer writes straight into the options that the NOW button reads, so each change
    // counts from the next click on.
    float* o = c.chart.OptionValues.data();
    auto* now = natal->findChild<QPushButton*>("cmdNow");
    // The direction decides the sign and the option gives only the size: East with 5 shows "-5",
    // and further down West with -5 shows "5".
    o[kOptionHomeEast] = 1;
    o[kOptionHomeZone] = 5;
    now->click();
    EXPECT_EQ(natal->Text("txtTZ"), "-5");
    EXPECT_TRUE(natal->Value("optEast"));
    o[kOptionHomeEast] = 0;
    o[kOptionHomeZone] = -5;
    now->click();
    EXPECT_EQ(natal->Text("txtTZ"), "5");
    EXPECT_TRUE(natal->Value("optWest"));
    // 5.5 and 33.5 are exact in a float, so their texts carry no rounding digits. The stored minus
    // is dropped again because the home direction is still West.
    o[kOptionHomeZone] = -5.5f;
    o[kOptionHomeSouth] = 1;
    o[kOptionHomeLatitudeDeg] = 33.5f;
    now->click();
    EXPECT_EQ(natal->Text("txtTZ"), "5.5");
    EXPECT_EQ(natal->Text("txtLatDeg"), "33.5");
    EXPECT_TRUE(natal->Value("optSouth"));
}

TEST_F(InputDTest, HourFoldsIntoTheTwelveHourClock) {
    // Zero becomes 12 and leaves AM or PM as chosen. Hours above 12 fold down and choose PM: 13
    // gives 1, 24 gives 12, 25 gives 1, and 13.5 keeps its fraction as 1.5. A plain 12 or 7
    // changes nothing.
    struct Case {
        const char* written;
        const char* startAmPm;
        const char* hour;
        const char* ampm;
    } cases[] = {{"0", "optAM", "12", "optAM"}, {"0", "optPM", "12", "optPM"},
                 {"13", "optAM", "1", "optPM"}, {"24", "optAM", "12", "optPM"},
                 {"25", "optAM", "1", "optPM"}, {"12", "optAM", "12", "optAM"},
                 {"7", "optPM", "7", "optPM"},  {"13.5", "optAM", "1.5", "optPM"}};
    for (const auto& k : cases) {
        // The 5 gives each case the same neutral start and makes the later write a real change of
        // text.
        natal->SetText("txtBirthHour", "5");
        // AM or PM must be chosen before the hour is written, because that write may itself select
        // PM.
        natal->SelectOption(k.startAmPm);
        natal->SetText("txtBirthHour", k.written);
        EXPECT_EQ(natal->Text("txtBirthHour"), k.hour) << k.written;
        EXPECT_TRUE(natal->Value(k.ampm)) << k.written;
    }
    EXPECT_TRUE(app.prompt.shown.empty());

    // Typed: 1 then 2 stays 12 with AM; 1 then 5 turns into 3 with PM.
    QLineEdit* hour = box(natal.get(), "txtBirthHour");
    natal->SelectOption("optAM");
    hour->clear();
    // Emptying the hour raises a warning, as the next test shows, so the recorded messages are
    // dropped only after the clear.
    app.prompt.shown.clear();
    Type(hour, "12");
    EXPECT_EQ(hour->text(), "12");
    EXPECT_TRUE(natal->Value("optAM"));
    hour->clear();
    // After the 1 the box holds a valid hour and stays as it is; the 5 makes it 15, which folds to
    // 15 - 12 = 3.
    Type(hour, "15");
    EXPECT_EQ(hour->text(), "3");
    EXPECT_TRUE(natal->Value("optPM"));
}

TEST_F(InputDTest, HourWithoutAValueWarns) {
    natal->SetText("txtBirthHour", "");
    // The size is asserted first, because indexing an empty list in the next lines would be
    // undefined.
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text, "Please fill in a value for birth hour.");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    natal->SetText("txtBirthHour", "1x");
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[1].text, "You are typing too fast. Please slow down.");
    EXPECT_EQ(app.prompt.shown[1].style, Prompt::Information);
    // The refused text stays in the box but is selected, so the next key typed replaces it.
    EXPECT_EQ(box(natal.get(), "txtBirthHour")->selectedText(), "1x");
}

TEST_F(InputDTest, EastAndWestResignTheZoneEveryTime) {
    natal->SetText("txtTZ", "3.5");
    QStringList seen;
    for (const char* o : {"optWest", "optEast", "optWest"}) {
        natal->SelectOption(o);
        seen << natal->Text("txtTZ");
    }
    // West shows the zone as positive and East as negative. The sign is set, not flipped: the
    // first West finds 3.5 already positive and leaves it.
    EXPECT_EQ(seen, (QStringList{"3.5", "-3.5", "3.5"}));
    // Selecting the choice already selected re-signs too, by code and by a click.
    natal->SelectOption("optEast");
    // Writing the zone box does not sign it, so "2" stands until East is selected again and turns
    // it into "-2".
    natal->SetText("txtTZ", "2");
    natal->SelectOption("optEast");
    EXPECT_EQ(natal->Text("txtTZ"), "-2");
    natal->SetText("txtTZ", "4");
    // Clicking a radio button that is already checked emits clicked but not toggled in Qt, so
    // handling only toggled would miss this case.
    option(natal.get(), "optEast")->click();
    EXPECT_EQ(natal->Text("txtTZ"), "-4");
    // A zone box without a number stays as it is; zero stays unsigned.
    for (const char* t : {"", "-", ".", "0"}) {
        natal->SetText("txtTZ", t);
        natal->SelectOption("optEast");
        EXPECT_EQ(natal->Text("txtTZ"), t);
    }
}

TEST_F(InputDTest, KeyFiltersAdmitTheirCharactersOnly) {
    // The results show the rules per box: month, day and the degree and minute boxes of the place
    // take digits only, the year also a minus, the birth minute also a point, the zone both. Name
    // and e-mail take everything typed. In "-12.5a" the year loses the point and the letter and
    // becomes "-125".
    struct Case {
        const char* box;
        const char* typed;
        const char* result;
    } cases[] = {{"txtMonth", "1-.a2", "12"},    {"txtDay", "3 1", "31"},
                 {"txtYear", "-12.5a", "-125"},  {"txtBirthMinute", "-3.5a", "3.5"},
                 {"txtTZ", "-3.5a", "-3.5"},     {"txtLongDeg", "7-5.", "75"},
                 {"txtLatMin", "4x5", "45"},     {"txtName", "Ab-.1 z", "Ab-.1 z"},
                 {"txtEmail", "a@b.c", "a@b.c"}, {"txtMonth", "12\b", "1"}};
    for (const auto& k : cases) {
        QLineEdit* b = box(natal.get(), k.box);
        b->clear();
        Type(b, k.typed);
        EXPECT_EQ(b->text(), k.result) << k.box << " " << k.typed;
    }
    // Control characters other than Backspace are refused: no paste by Ctrl+V.
    QApplication::clipboard()->setText("99");
    QLineEdit* month = box(natal.get(), "txtMonth");
    month->clear();
    // 22 is the control character that Ctrl+V produces: 'V' is 86, and 86 - 64 = 22.
    Type(month, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(month->text(), "");
    QLineEdit* name = box(natal.get(), "txtName");
    name->clear();
    // Here the key is Key_V itself with Ctrl, which Qt matches as its paste shortcut; the name box
    // has no filter against it.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(name, &paste);
    EXPECT_EQ(name->text(), "99");
}

TEST_F(InputDTest, ArrowsWalkFromTheHourToTheEmailAndFocusSelectsAll) {
    activate(natal.get());
    const char* chain[] = {"txtBirthHour", "txtBirthMinute", "txtTZ",     "txtLongDeg",
                           "txtLongMin",   "txtLatDeg",      "txtLatMin", "txtEmail"};
    // The load leaves the e-mail empty, and the loop below demands that every box it reaches holds
    // text.
    box(natal.get(), "txtEmail")->setText("me@example.org");
    QLineEdit* hour = box(natal.get(), chain[0]);
    hour->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), hour);
    // The hour is the first box of the chain, so Up stays there instead of wrapping round to the
    // e-mail.
    PressKey(hour, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), hour);
    for (int i = 1; i < 8; ++i) {
        // The key goes to whichever box has the focus now, not to a fixed one, so each step
        // depends on the one before having moved.
        PressKey(QApplication::focusWidget(), Qt::Key_Down);
        auto* b = box(natal.get(), chain[i]);
        EXPECT_EQ(QApplication::focusWidget(), b) << chain[i];
        EXPECT_EQ(b->selectedText(), b->text()) << chain[i];
        // Without this check an empty box would pass the selection test, as an empty selection
        // equals an empty text.
        EXPECT_FALSE(b->text().isEmpty()) << chain[i];
    }
    PressKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), box(natal.get(), "txtEmail"));
    PressKey(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), box(natal.get(), "txtLatMin"));
    // The date boxes have no arrow moves.
    QLineEdit* month = box(natal.get(), "txtMonth");
    month->setFocus();
    QApplication::processEvents();
    PressKey(month, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), month);
    EXPECT_EQ(month->selectedText(), "3");
}

TEST_F(InputDTest, OkClosesTheListsEmptiesTheBufferAndComputes) {
    // With an empty month the computation stops at its check, so what stands in
    // the buffer afterwards is what OK left there.
    natal->SetText("txtMonth", "");
    // The 5 is a marker: the tip callback copies the count, so finding 5 there and 0 afterwards
    // proves the order of the steps.
    c.chart.DataLineCount = 5;
    c.chart.DataLines = QStringList{"", "a", "b"};
    natal->PressOK();
    EXPECT_EQ(tzUnloads, 1);
    EXPECT_EQ(tipUnloads, 1);
    EXPECT_EQ(linesWhenTipUnloaded, 5); // the lists close before the buffer is emptied
    EXPECT_EQ(c.chart.DataLineCount, 0);
    EXPECT_TRUE(app.prompt.texts().contains("Error in natal input data section. Please correct."));
    EXPECT_TRUE(natal->isVisible());
    EXPECT_TRUE(transit->isVisible());
    // Enter in a text box presses OK, the window's default button.
    PressKey(box(natal.get(), "txtDay"), Qt::Key_Return);
    EXPECT_EQ(tipUnloads, 2);
}

TEST_F(InputDTest, AtlasAnswerFillsZoneAndPlace) {
    // Starting from East and South makes sure that West and North further down were chosen by the
    // letters in the answer.
    natal->SelectOption("optEast");
    natal->SelectOption("optSouth");
    // The digits before the letter are degrees and those after it minutes, and leading zeros fall
    // away: "075W10" becomes 75, West, 10.
    natal->AtlasFill(5, "075W10", "39N45");
    EXPECT_EQ(texts(natal.get(), {"txtTZ", "txtLongDeg", "txtLongMin", "txtLatDeg", "txtLatMin"}),
              (QStringList{"5", "75", "10", "39", "45"}));
    EXPECT_TRUE(natal->Value("optWest"));
    EXPECT_TRUE(natal->Value("optNorth"));
    // The zone is passed without a sign; the E in the longitude turns 1 into "-1".
    natal->AtlasFill(1, "012E30", "33S55");
    EXPECT_EQ(texts(natal.get(), {"txtTZ", "txtLongDeg", "txtLongMin", "txtLatDeg", "txtLatMin"}),
              (QStringList{"-1", "12", "30", "33", "55"}));
    EXPECT_TRUE(natal->Value("optEast"));
    EXPECT_TRUE(natal->Value("optSouth"));
    // Texts without direction letters leave the place as it is.
    natal->AtlasFill(1, "01230", "");
    EXPECT_EQ(natal->Text("txtLongDeg"), "12");
    EXPECT_TRUE(natal->Value("optEast"));
}

TEST_F(InputDTest, RightClickOnTheSurfaceBringsTheMainWindow) {
    // The point (2, 2) lies on the bare surface; the controls measured above start 8 pixels in.
    Click(natal.get(), QPoint(2, 2), Qt::RightButton);
    EXPECT_EQ(mainActivations, 1);
    Click(natal.get(), QPoint(2, 2), Qt::LeftButton);
    EXPECT_EQ(tipUnloads, 0); // only the transit window presses OK on a left click
}

// ---- transit window ----

TEST_F(InputD1Test, ControlsCarryTheirNamesCaptionsAndPlaces) {
    EXPECT_EQ(c.diurnalEntry, transit.get());
    EXPECT_EQ(transit->objectName(), "InputD1");
    EXPECT_EQ(transit->windowTitle(), "Diurnal Input Data");
    EXPECT_EQ(transit->size(), QSize(226, 453));
    for (const QString& n : kTransitFields + QStringList{"txtDiurnalEmail"})
        EXPECT_NE(transit->findChild<QLineEdit*>(n), nullptr) << n.toStdString();
    struct Caption {
        const char* name;
        const char* caption;
    };
    const Caption labels[] = {{"lblDiurnalMonth", "Diurnal Month"},
                              {"lblDiurnalDay", "Diurnal Day"},
                              {"lblDiurnalYear", "Diurnal Year"},
                              {"lblDiurnalHour", "Diurnal Hour"},
                              {"lblDiurnalMinute", "Diurnal Min."},
                              {"lblDiurnalTZ", "D. Time Zone"},
                              {"lblDiurnalLongDeg", "D. Long Deg."},
                              {"lblDiurnalLongMin", "D. Long Min."},
                              {"lblDiurnalLatDeg", "D. Lat Deg."},
                              {"lblDiurnalLatMin", "D. Lat Min."},
                              {"lblDiurnalEmail", "E-mail"},
                              {"Label1", "TZ Help"},
                              {"Label2", "ACS Atlas"}};
    for (const auto& l : labels) {
        auto* w = transit->findChild<QLabel*>(l.name);
        ASSERT_NE(w, nullptr) << l.name;
        EXPECT_EQ(w->text(), l.caption);
    }
    for (const QString& n : kTransitChoices)
        EXPECT_NE(transit->findChild<QRadioButton*>(n), nullptr) << n.toStdString();
    EXPECT_EQ(check("chkNatOrNow")->text(), "Use natal data");
    EXPECT_EQ(check("chk2ndPerson")->text(), "2nd Person");
    for (const char* line : {"Line3", "Line1", "Line5"})
        EXPECT_NE(transit->findChild<QFrame*>(line), nullptr) << line;
    EXPECT_EQ(box(transit.get(), "txtDiurnalHour")->geometry(), QRect(104, 88, 49, 24));
    EXPECT_EQ(check("chk2ndPerson")->geometry(), QRect(8, 340, 121, 25));
}

TEST_F(InputD1Test, LoadFillsThePresentMomentOnBothSidesOfNoon) {
    EXPECT_EQ(texts(transit.get(), kTransitFields),
              (QStringList{"3", "9", "2024", "12", "20", "5", "75", "10", "39", "45"}));
    EXPECT_EQ(chosen(transit.get(), kTransitChoices),
              (QStringList{"optDiurnalAM", "optDiurnalWest", "optDiurnalNorth"}));
    // The box is already ticked after the load although the fields show the present moment, so the
    // copy of natal data hangs on the act of ticking, not on the state.
    EXPECT_TRUE(transit->Value("chkNatOrNow"));
    EXPECT_FALSE(transit->Value("chk2ndPerson"));
    EXPECT_EQ(transit->Text("chk2ndPerson"), "2nd Person");

    now = QDateTime(QDate(2025, 7, 4), QTime(13, 45));
    c.chart.OptionValues[kOptionHomeEast] = 1;
    c.chart.OptionValues[kOptionHomeSouth] = 1;
    // The clock and options are changed first, since Load reads them. Load is called directly,
    // without showing this second window, and 13:45 with an Eastern home must give 1, 45, PM and
    // zone "-5".
    InputD1 later(c);
    later.Load();
    EXPECT_EQ(texts(&later, kTransitFields),
              (QStringList{"7", "4", "2025", "1", "45", "-5", "75", "10", "39", "45"}));
    EXPECT_EQ(chosen(&later, kTransitChoices),
              (QStringList{"optDiurnalPM", "optDiurnalEast", "optDiurnalSouth"}));
}

TEST_F(InputD1Test, UseNatalDataCopiesTimeAndPlaceAndKeepsTheDate) {
    // A natal place East with zone -1, afternoon, South.
    natal->SetText("txtBirthHour", "19");
    natal->SetText("txtBirthMinute", "30.5");
    natal->SetText("txtTZ", "-1");
    natal->SelectOption("optEast");
    natal->SetText("txtLongDeg", "12");
    natal->SetText("txtLongMin", "28");
    natal->SelectOption("optSouth");
    natal->SetText("txtLatDeg", "41");
    natal->SetText("txtLatMin", "54");
    transit->SetText("txtDiurnalEmail", "two@example.org");
    // Unticking must put the present month, 3, in place of this 8, which shows that the date is
    // refreshed along with the time and place.
    transit->SetText("txtDiurnalMonth", "8");

    transit->SetCheck("chkNatOrNow", false); // unticked: the present moment again
    EXPECT_EQ(texts(transit.get(), kTransitFields),
              (QStringList{"3", "9", "2024", "12", "20", "5", "75", "10", "39", "45"}));
    EXPECT_EQ(chosen(transit.get(), kTransitChoices),
              (QStringList{"optDiurnalAM", "optDiurnalWest", "optDiurnalNorth"}));

    // The 8 is written again so that the tick can be seen to leave the date alone: time and place
    // change, while 8, 9, 2024 remain.
    transit->SetText("txtDiurnalMonth", "8");
    check("chkNatOrNow")->click(); // ticked by the user: the natal time and place
    EXPECT_EQ(texts(transit.get(), kTransitFields),
              (QStringList{"8", "9", "2024", "7", "30.5", "-1", "12", "28", "41", "54"}));
    EXPECT_EQ(chosen(transit.get(), kTransitChoices),
              (QStringList{"optDiurnalPM", "optDiurnalEast", "optDiurnalSouth"}));
    EXPECT_EQ(transit->Text("txtDiurnalEmail"), "two@example.org");
    EXPECT_TRUE(app.prompt.shown.empty());

    // A West place on summer time (zone -1) keeps its zone's own sign.
    natal->SelectOption("optWest");
    // The zone has to be written after West is selected, because selecting West would turn -1 into
    // 1.
    natal->SetText("txtTZ", "-1");
    transit->CopyNatalToDiurnal();
    // Choosing West in the transit window re-signs its zone too, so the copy must end with the
    // zone as the natal box shows it, not as the direction would sign it.
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "-1");
    EXPECT_TRUE(transit->Value("optDiurnalWest"));

    // An empty natal hour empties the transit hour, with the transit warning.
    natal->SetText("txtBirthHour", "");
    // Emptying the natal hour has raised its own warning; it is dropped here so that only the
    // message from the copy is counted.
    app.prompt.shown.clear();
    transit->CopyNatalToDiurnal();
    EXPECT_EQ(transit->Text("txtDiurnalHour"), "");
    EXPECT_EQ(app.prompt.texts(), QStringList{"Please fill in a value for diurnal hour."});
}

TEST_F(InputD1Test, SecondPersonRecaptionsTheMenus) {
    const MenuCaptions& m = c.shell.Menus;
    // The lambda reads the captions anew at each call, so the same helper serves before and after
    // every tick.
    auto captions = [&] {
        return QStringList{m.mnuDataTransitData, m.mnuDataTransitsAspectstoNatal,
                           m.mnuDataTransitAspectsToTransits, m.mnuWheelsSingleTransits,
                           m.mnuWheelsDualNatTran};
    };
    EXPECT_EQ(captions(),
              (QStringList{"T&ransit Data", "Transit A&spects to Natal",
                           "Transit Aspects to &Transits", "&Transits", "Transits &vs Natal"}));
    check("chk2ndPerson")->click();
    const QStringList ticked{"&Natal Data - 2nd person", "&Interchart Aspects",
                             "Natal &Aspects - 2nd person", "2nd &Person",
                             "2nd &Person Natal vs Natal"};
    EXPECT_EQ(captions(), ticked);
    EXPECT_EQ(transit->Text("chk2ndPerson"), "2nd Person");

    // The names list writes the person's name; unticking gives it back.
    transit->SetCaption("chk2ndPerson", "Jane Roe");
    EXPECT_EQ(transit->Text("chk2ndPerson"), "Jane Roe");
    // The flag is set by hand so that its return to 0 shows that unticking resets it.
    c.wheel.WheelSwitched = 1;
    transit->SetCheck("chk2ndPerson", false);
    // These texts are not the ones from before the first tick: the shortcut letters marked by &
    // sit elsewhere, as in "Transit &Data" against "T&ransit Data". The two lists must be kept
    // apart.
    EXPECT_EQ(captions(),
              (QStringList{"Transit &Data", "Transit &Aspects to Natal",
                           "Transit Aspects to &Transits", "&Transits", "&Transits vs Natal"}));
    EXPECT_EQ(c.wheel.WheelSwitched, 0);
    EXPECT_EQ(transit->Text("chk2ndPerson"), "2nd Person");
    // Ticking by code must have the same effect as the user's click above.
    transit->SetCheck("chk2ndPerson", true);
    EXPECT_EQ(captions(), ticked);
}

TEST_F(InputD1Test, FieldsFoldResignAndFilterLikeTheNatalOnes) {
    transit->SetText("txtDiurnalHour", "24");
    EXPECT_EQ(transit->Text("txtDiurnalHour"), "12");
    EXPECT_TRUE(transit->Value("optDiurnalPM"));
    transit->SetText("txtDiurnalHour", "");
    // The list holds just this one message, so folding 24 into 12 gave no warning.
    EXPECT_EQ(app.prompt.texts(), QStringList{"Please fill in a value for diurnal hour."});

    transit->SetText("txtDiurnalTZ", "3.5");
    transit->SelectOption("optDiurnalEast");
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "-3.5");
    // A user's click re-signs the zone just as the selection by code did one step earlier.
    option(transit.get(), "optDiurnalWest")->click();
    EXPECT_EQ(transit->Text("txtDiurnalTZ"), "3.5");

    // The same rules as in the natal boxes: the year keeps a minus but no point, the minute a
    // point but no minus, the zone both, the place digits only, and the e-mail everything.
    struct Case {
        const char* box;
        const char* typed;
        const char* result;
    } cases[] = {{"txtDiurnalYear", "-20.2x", "-202"},
                 {"txtDiurnalMinute", "-1.5", "1.5"},
                 {"txtDiurnalTZ", "-1.5a", "-1.5"},
                 {"txtDiurnalLatMin", "-5.", "5"},
                 {"txtDiurnalEmail", "x-y.z", "x-y.z"}};
    for (const auto& k : cases) {
        QLineEdit* b = box(transit.get(), k.box);
        b->clear();
        Type(b, k.typed);
        EXPECT_EQ(b->text(), k.result) << k.box;
    }

    // No arrow moves; the focus selects the whole text.
    activate(transit.get());
    QLineEdit* hour = box(transit.get(), "txtDiurnalHour");
    // The hour was left empty by the warning check above; it needs text again for the selection to
    // prove anything.
    transit->SetText("txtDiurnalHour", "10");
    hour->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), hour);
    EXPECT_EQ(hour->selectedText(), "10");
    PressKey(hour, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), hour);
}

TEST_F(InputD1Test, LeftClickOnTheSurfacePressesNatalOk) {
    // Pressing natal's OK closes the time zone and tip lists, so the two unload counters show from
    // outside that it was pressed.
    Click(transit.get(), QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(tipUnloads, 1);
    EXPECT_EQ(tzUnloads, 1);
    // A click on a label or a check box is not a click on the surface.
    QLabel* label = transit->findChild<QLabel*>("lblDiurnalMonth");
    // Qt passes a mouse press that a plain label does not accept on to its parent, so the window
    // must tell such a click from one on its own surface.
    Click(label, QPoint(2, 2), Qt::LeftButton);
    Click(check("chkNatOrNow"), QPoint(100, 2), Qt::LeftButton);
    EXPECT_EQ(tipUnloads, 1);
    // The right button brings the main window, as in the natal window, and must not press OK: the
    // tip counter stays at 1.
    Click(transit.get(), QPoint(3, 3), Qt::RightButton);
    EXPECT_EQ(mainActivations, 1);
    EXPECT_EQ(tipUnloads, 1);
}
