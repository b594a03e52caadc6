// The user's first road: fill both entry windows through their widgets,
// press OK, read the natal page in the data window; or see every input
// mistake named while the entry windows stay as they were.

#include "chart/ephemeris.h"
#include "chart/options.h"
#include "chart/sharedtables.h"
#include "fixture.h"
#include "main_window.h"
#include "platform/GuiSetup.h"
#include "program_folder.h"
#include "shell/InputD.h"
#include "shell/InputD1.h"
#include "textout/OutputD1.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

using namespace zen;
using zen::test::PrepareProgramFolder;
using zen::test::TempApp;

namespace {

// Members die in reverse order, so the three windows, each built on the context, go before the app
// that owns it. The reference c must likewise stay below app, which it is bound to.
struct MainRoad : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    std::unique_ptr<InputD> natal;
    std::unique_ptr<InputD1> transit;
    std::unique_ptr<OutputD1> data;

    void SetUp() override {
        PrepareProgramFolder(app);
        // A fatal assertion leaves only the function it stands in, so a failure in the folder
        // preparation has to be asked for here, or the windows would be built on a half-made
        // folder.
        if (HasFatalFailure())
            return;
        // The context's clock is pinned, so whatever asks it for the time gets the same moment on
        // every run.
        c.now = [] { return QDateTime(QDate(2026, 12, 21), QTime(15, 0)); };
        natal = std::make_unique<InputD>(c);
        transit = std::make_unique<InputD1>(c);
        data = std::make_unique<OutputD1>(c);
        natal->show();
        transit->show();
        // 10 Jan 1990 10:43 A.M., zone 5 West, 74.00 West 40.43 North.
        setText(natal.get(), "txtName", "Road Test");
        for (const auto& [box, text] : zen::test::kTestNatalBoxes)
            setText(natal.get(), box, text);
        click(natal.get(), "optWest");
        click(natal.get(), "optNorth");
        setText(natal.get(), "txtTZ", "5");
        click(natal.get(), "optAM");
    }
    // Replaces the text as typing over a selection would, so the box's validator and length limit
    // apply. A missing box ends only this helper: the test is marked failed, but its caller runs
    // on.
    static void setText(QWidget* w, const char* name, const QString& text) {
        auto* box = w->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        box->selectAll();
        box->insert(text);
        // The explicit clear leaves the box empty whatever became of inserting an empty text.
        if (text.isEmpty())
            box->clear();
    }
    // Looks the button up by its base class, so one helper serves both radio buttons and push
    // buttons. A disabled button would ignore the click.
    static void click(QWidget* w, const char* name) {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    void pressOK() { click(natal.get(), "cmdOK"); }
    QString page() const { return QString::fromLatin1(app.read("reports/LASTPAGE.TXT")); }
};

} // namespace

TEST_F(MainRoad, OkShowsTheNatalListingAndAspectGrid) {
    pressOK();
    ASSERT_EQ(c.chart.InputErrorFlag, 0) << app.prompt.texts().join("|").toStdString();
    // swetest -edir/usr/share/libswe/ephe -b10.1.1990 -ut15:43 -p0 -fPlsd -head
    //   Sun 290.1438363 1.0186456 -21.9310143  -> 20 deg 08 min 37.8 sec of Capricorn
    EXPECT_NEAR(c.chart.NatalLon[kSun], 290.1438363, 1e-6);
    const QString p = page();
    EXPECT_TRUE(p.contains("Road Test"));
    // Capricorn starts at 270, so 290.1438363 is 20.1438363 degrees into it. The seconds are cut,
    // not rounded: 37.8 prints as 37s.
    EXPECT_TRUE(p.contains("20 CPR 08m 37s   SUN")) << p.toStdString();
    EXPECT_TRUE(p.contains("NATAL PLANET ASPECTS TO NATAL PLANETS")) << p.toStdString();
    auto* rich = data->findChild<QPlainTextEdit*>("RichText1");
    ASSERT_NE(rich, nullptr);
    // SetUp shows only the two entry windows, so this visibility is a result of pressing OK.
    EXPECT_TRUE(data->isVisible());
    EXPECT_EQ(data->windowTitle(), "Zenolith (Tropical zodiac) - Data");
    EXPECT_TRUE(rich->toPlainText().contains("20 CPR 08m 37s   SUN"));
    EXPECT_TRUE(rich->toPlainText().contains("NATAL PLANET ASPECTS TO NATAL PLANETS"));
}

// One bad field in either window: exactly the window's warning, and the
// charts, the entry windows and the data page stay as they were.
TEST_F(MainRoad, TableOfBadInputs) {
    // A good run first gives a real chart and page to compare with, so "unchanged" means more than
    // "still empty".
    pressOK();
    ASSERT_EQ(c.chart.InputErrorFlag, 0);
    const PointArray natalBefore = c.chart.NatalLon;
    const QByteArray pageBefore = app.read("reports/LASTPAGE.TXT");
    const QString natalMsg = "Error in natal input data section. Please correct.";
    const QString diurnalMsg = "Error in diurnal input data section. Please correct.";
    const QString latMsg = "Your latitude is too high. Lower to 66 degrees, 00 minutes or below "
                           "OR change house systems.";
    // The list is compared whole, so number and order of the warnings count: an empty month warns
    // twice, an empty birth minute once.
    struct Case {
        bool natalWindow;
        const char* field;
        const char* value;
        QStringList shown;
    } cases[] = {
        {true, "txtMonth", "", {natalMsg, natalMsg}},
        {true, "txtBirthMinute", "", {natalMsg}},
        {true, "txtMonth", "13", {natalMsg}},
        {true, "txtLatDeg", "67", {latMsg}},
        {true, "txtTZ", "-3", {natalMsg}},
        {false, "txtDiurnalYear", "", {diurnalMsg, diurnalMsg}},
        {false, "txtDiurnalLongMin", "60", {diurnalMsg}},
        {false, "txtDiurnalLatDeg", "70", {latMsg}},
        {false, "txtDiurnalTZ", "-2.5", {diurnalMsg}},
    };
    for (const auto& k : cases) {
        // Both windows are shown again, so the visibility checked below is the effect of this
        // row's press alone.
        natal->show();
        transit->show();
        // The two window types share no common pointer type for the conditional, so one branch is
        // cast to the base class.
        QWidget* w = k.natalWindow ? static_cast<QWidget*>(natal.get()) : transit.get();
        auto* box = w->findChild<QLineEdit*>(k.field);
        ASSERT_NE(box, nullptr) << k.field;
        const QString old = box->text();
        // A zone below -2 counts only with West; pick West after typing.
        setText(w, k.field, k.value);
        if (QString(k.field).endsWith("TZ"))
            click(w, k.natalWindow ? "optWest" : "optDiurnalWest");
        // The zone is typed again after the option is picked, so the box holds the tested value
        // whatever the click did to it.
        if (QString(k.field).endsWith("TZ"))
            setText(w, k.field, k.value);
        // Drops anything prompted while typing or clicking, leaving only what OK itself reports.
        app.prompt.shown.clear();
        pressOK();
        EXPECT_EQ(app.prompt.texts(), k.shown) << k.field << "=" << k.value;
        EXPECT_EQ(c.chart.InputErrorFlag, 1);
        EXPECT_EQ(c.chart.NatalLon, natalBefore);
        EXPECT_EQ(app.read("reports/LASTPAGE.TXT"), pageBefore);
        EXPECT_TRUE(natal->isVisible());
        EXPECT_TRUE(transit->isVisible());
        // Puts the good value back, so the next row has one bad field and not two.
        setText(w, k.field, old);
        if (QString(k.field).endsWith("TZ"))
            click(w, k.natalWindow ? "optWest" : "optDiurnalEast");
    }
}
