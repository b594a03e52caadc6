#include "textout/NewDate.h"

#include "chart/databuffer.h"
#include "chart/driver.h"
#include "chart/ephemeris.h"
#include "fake_entry.h"
#include "platform/Twips.h"
#include "program_folder.h"
#include "textout/OutputD1.h"
#include "textout/transitinterp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zen;
using namespace zen::test;

namespace {

QLineEdit* Field(QWidget* w, const char* name) {
    auto* f = w->findChild<QLineEdit*>(name);
    EXPECT_NE(f, nullptr) << name;
    return f;
}

} // namespace

TEST(NewDate, ControlsCaptionAndPlace) {
    TempApp app;
    app.c.chart.TransitDayNumber = 2461396; // 21 Dec 2026
    NewDate d(app.c);
    EXPECT_EQ(d.objectName(), "NewDate");
    EXPECT_EQ(d.windowTitle(), "New Transit Date");
    EXPECT_EQ(d.size(), QSize(Twips(2520), Twips(2175)));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::pair<const char*, const char*> labels[] = {
        {"lblMonth", "Transit Month"}, {"lblDay", "Transit Day"}, {"lblYear", "Transit Year"}};
    int top = 240;
    for (auto [name, caption] : labels) {
        auto* l = d.findChild<QLabel*>(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->text(), caption);
        EXPECT_EQ(l->geometry(), TwipsRect(120, top, 1335, 255)) << name;
        top += 360;
    }
    top = 240;
    for (const char* name : {"txtMonth", "txtDay", "txtYear"}) {
        EXPECT_EQ(Field(&d, name)->geometry(), TwipsRect(1680, top, 612, 288)) << name;
        top += 360;
    }
    auto* ok = d.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), TwipsRect(720, 1440, 1095, 495));
    EXPECT_TRUE(d.font().bold());
    EXPECT_DOUBLE_EQ(d.font().pointSizeF(), 8.25);
    EXPECT_EQ(Field(&d, "txtMonth")->text(), "12");
    EXPECT_EQ(Field(&d, "txtDay")->text(), "21");
    EXPECT_EQ(Field(&d, "txtYear")->text(), "2026");
}

// Every date the dialog shows comes back unchanged on OK, before the
// calendar reform of 1582 too, in every regional date order (days of the
// years the entry windows take: 1 Jan 1, a day of -1975, 31 Dec 2099).
TEST(NewDate, OkWithoutChangesKeepsTheDay) {
    TempApp app;
    const double days[] = {2461396, 2299161, 2299160, 2268932, 1721426, 1000000, 2488069};
    for (short order : {0, 1, 2}) {
        app.c.chart.RegionalDateOrder = order;
        for (double day : days) {
            app.c.chart.TransitDayNumber = day;
            NewDate d(app.c);
            d.cmdOK->click();
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(app.c.chart.TransitDayNumber, day) << order;
        }
    }
    // A typed date: 4 Oct 1582 lies eleven days before 15 Oct 1582 (day
    // number 2299161) in the Gregorian count, both ways.
    NewDate d(app.c);
    d.txtMonth->setText("10");
    d.txtDay->setText("4");
    d.txtYear->setText("1582");
    d.cmdOK->click();
    EXPECT_EQ(app.c.chart.TransitDayNumber, 2299150);
    NewDate again(app.c);
    EXPECT_EQ(again.txtDay->text(), "4");
    EXPECT_EQ(again.txtMonth->text(), "10");
    EXPECT_EQ(again.txtYear->text(), "1582");
}

TEST(NewDate, EmptyFieldKeepsTheDialogOpenWithAMessage) {
    TempApp app;
    app.c.chart.TransitDayNumber = 2461396;
    for (const char* name : {"txtMonth", "txtDay", "txtYear"}) {
        NewDate d(app.c);
        d.show();
        Field(&d, name)->clear();
        app.prompt.shown.clear();
        d.cmdOK->click();
        ASSERT_EQ(app.prompt.shown.size(), 1u) << name;
        EXPECT_EQ(app.prompt.shown[0].text, "Please enter the transit month, day and year.");
        EXPECT_TRUE(d.isVisible()) << name;
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(app.c.chart.TransitDayNumber, 2461396);
    }
}

// A year the entry windows refuse is refused here too, with their kind of
// message: the dialog stays open on the year and the day to list is kept. A
// month or day that runs on past the highest year counts as such a year.
TEST(NewDate, YearOutsideTheEntryWindowsRangeIsRefused) {
    TempApp app;
    app.c.chart.TransitDayNumber = 2461396;
    struct Case {
        const char *month, *day, *year;
        bool refused;
    } cases[] = {
        {"1", "1", "10000", true},          {"5", "3", "20266", true},   {"1", "1", "0", true},
        {"1", "1", "2100", true},           {"13", "1", "2099", true},   {"12", "32", "2099", true},
        {"99999999999", "1", "2000", true}, {"12", "31", "2099", false}, {"1", "1", "1", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.month) + "/" + k.day + "/" + k.year);
        NewDate d(app.c);
        d.show();
        d.txtMonth->setText(k.month);
        d.txtDay->setText(k.day);
        d.txtYear->setText(k.year);
        app.prompt.shown.clear();
        d.cmdOK->click();
        if (!k.refused) {
            EXPECT_TRUE(app.prompt.shown.empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            app.c.chart.TransitDayNumber = 2461396;
            continue;
        }
        ASSERT_EQ(app.prompt.shown.size(), 1u);
        EXPECT_EQ(app.prompt.shown[0].text,
                  "Error in transit date section: the year must lie from 1 to 2099. Please "
                  "correct.");
        EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Information);
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.focusWidget(), d.txtYear);
        EXPECT_EQ(app.c.chart.TransitDayNumber, 2461396);
    }
}

TEST(NewDate, FieldsTakeDigitsAndBackspaceOnly) {
    TempApp app;
    app.c.chart.TransitDayNumber = 2461396;
    NewDate d(app.c);
    d.show();
    QLineEdit* f = d.txtDay;
    f->setFocus();
    f->clear();
    for (const char* key : {"1", "a", "-", ".", "+", " ", "2"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(f, &press);
    }
    EXPECT_EQ(f->text(), "12");
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(f, &back);
    EXPECT_EQ(f->text(), "1");
}

namespace {

// The data window with a computed chart in a program folder.
struct MoreMenu : ::testing::Test {
    TempApp app;
    FakeEntry natal, diurnal;
    std::unique_ptr<OutputD1> w;
    void SetUp() override {
        PrepareProgramFolder(app);
        FillValid(natal, diurnal);
        app.c.natalEntry = &natal;
        app.c.diurnalEntry = &diurnal;
        app.c.AppPath = app.dir.path();
        SetEphemerisPath(app.c);
        w = std::make_unique<OutputD1>(app.c);
        // As the main window wires it: with kOptionListTransitsFirst the
        // computation lists the transit date.
        app.c.listTransitInterpsDay = [this](ChartContext&) { ListTransitInterpsDay(app.c); };
        app.c.chart.OptionValues[kOptionListTransitsFirst] = 1;
        CalculateCharts(app.c);
        ASSERT_EQ(app.c.chart.InputErrorFlag, 0);
    }
    QAction* item(const char* name) { return w->findChild<QAction*>(name); }
    QMenu* more() { return w->findChild<QMenu*>("mnuMore"); }
    // The date line of the page shown.
    QString shownDate() {
        for (const QString& l : w->RichText1->toPlainText().split(u'\n'))
            if (l.endsWith(" - Test"))
                return l.trimmed();
        return QString();
    }
};

} // namespace

TEST_F(MoreMenu, ForwardBackwardAndNewDate) {
    EXPECT_EQ(shownDate(), "Monday, 21 Dec 2026 - Test");
    EXPECT_TRUE(more()->menuAction()->isVisible());
    EXPECT_TRUE(item("mnuMoreNewDate")->isVisible());
    EXPECT_EQ(item("mnuMoreZForward")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(item("mnuMoreBackward")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(item("mnuMoreNewDate")->shortcut(), QKeySequence(Qt::Key_F4));

    item("mnuMoreZForward")->trigger();
    EXPECT_EQ(shownDate(), "Tuesday, 22 Dec 2026 - Test");
    item("mnuMoreBackward")->trigger();
    EXPECT_EQ(shownDate(), "Monday, 21 Dec 2026 - Test");
    item("mnuMoreBackward")->trigger();
    EXPECT_EQ(shownDate(), "Sunday, 20 Dec 2026 - Test");
    EXPECT_TRUE(more()->menuAction()->isVisible());

    // New Date opens on the day after the one shown; a typed date is listed.
    QString opened;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<NewDate*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        opened = d->txtMonth->text() + "/" + d->txtDay->text() + "/" + d->txtYear->text();
        d->txtMonth->setText("7");
        d->txtDay->setText("4");
        d->txtYear->setText("1776");
        d->cmdOK->click();
    });
    item("mnuMoreNewDate")->trigger();
    EXPECT_EQ(opened, "12/21/2026");
    EXPECT_EQ(shownDate(), "Thursday, 04 Jul 1776 - Test");

    // Closed with its close box: the day it names is listed, as Forward would.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<NewDate*>(QApplication::activeModalWidget()))
            d->reject();
    });
    item("mnuMoreNewDate")->trigger();
    EXPECT_EQ(shownDate(), "Friday, 05 Jul 1776 - Test");
}

// A refused year leaves the page, the day to list and the More menu as they
// were; so does a day the ephemeris cannot compute, reached with Forward.
TEST_F(MoreMenu, RefusedYearAndUncomputableDayLeaveThePage) {
    const QString page = w->RichText1->toPlainText();
    const double day = app.c.chart.TransitDayNumber;
    bool stayedOpen = false;
    QString pageWhileOpen;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<NewDate*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->txtYear->setText("10000");
        app.prompt.shown.clear();
        d->cmdOK->click();
        stayedOpen = d->isVisible();
        pageWhileOpen = w->RichText1->toPlainText();
        EXPECT_EQ(app.prompt.texts(), QStringList{TransitYearRefusal()});
        EXPECT_EQ(app.c.chart.TransitDayNumber, day);
        EXPECT_TRUE(more()->menuAction()->isVisible());
        d->reject();
    });
    item("mnuMoreNewDate")->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(pageWhileOpen, page);

    // 1 Jan 10000, beyond the ephemeris files: the library's reason is told.
    const QString shown = w->RichText1->toPlainText();
    const long lines = app.c.chart.DataLineCount;
    app.c.chart.TransitDayNumber = 5373485;
    app.prompt.shown.clear();
    item("mnuMoreZForward")->trigger();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(w->RichText1->toPlainText(), shown);
    EXPECT_EQ(app.c.chart.TransitDayNumber, 5373485);
    EXPECT_EQ(app.c.chart.DataLineCount, lines);
    EXPECT_TRUE(more()->menuAction()->isVisible());
    EXPECT_TRUE(item("mnuMoreNewDate")->isVisible());
    EXPECT_TRUE(shownDate().startsWith("Tuesday, 22 Dec 2026")) << shownDate().toStdString();
}
