// The aspect side window: its frame, place and control, the list it shows
// for the wheel on show, one window at a time, and a missing orb file.

#include "wheels/CWAspect.h"

#include "context/context.h"
#include "fixture.h"
#include "platform/Twips.h"
#include "wheels/aspectlist.h"
#include "wheels/glyphs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <limits>

using namespace zen;
using zen::test::TempApp;

namespace {

// Deferred deletes are sent explicitly because processEvents, called outside a running event loop,
// leaves them queued; a closed window would otherwise outlive the check made on it.
void ProcessDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Counts visible windows only, so one that is hidden but still waiting for its deletion is left
// out.
int OpenAspectWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("CWAspect") && w->isVisible())
            ++n;
    return n;
}

struct CWAspectTest : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    void SetUp() override {
        // NaN stands for "no position": every ring and declination starts empty, so the Sun and
        // Mars set below are the only bodies that can form an aspect.
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        c.wheel.OuterRingLon.fill(nan);
        c.chart.InnerRingLon.fill(nan);
        c.chart.NatalDecl.fill(nan);
        c.chart.TransitDecl.fill(nan);
        c.wheel.WheelKind = 1;
        c.wheel.OuterRingLon[kSun] = 0;
        // 91 degrees from the Sun is 1 degree off a square, inside even the smallest orb written
        // below, 2.0.
        c.wheel.OuterRingLon[kMars] = 91;
        app.write("TEST.ORB", "8.0\r\n6.0\r\n2.0\r\n");
        c.shell.OrbFilePath = app.path("TEST.ORB");
    }
    // The window goes while the context it was opened with still exists, as the fixture's members
    // are destroyed after TearDown.
    void TearDown() override {
        UnloadAspectWindow(c);
        ProcessDeletes();
    }
};

TEST_F(CWAspectTest, FramePlaceAndControl) {
    QPointer<CWAspect> w = ShowAspectWindow(c);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "CWAspect");
    EXPECT_EQ(w->windowTitle(), "Aspects");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->parentWidget(), nullptr); // no owner
    EXPECT_EQ(w->size(), QSize(Twips(1560), Twips(5790)));
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::Tool)); // kept out of the task bar
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(w->minimumSize(), w->maximumSize()); // sizable

    auto* text = w->findChild<QPlainTextEdit*>("Text1");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->font().family(), "Quorvexa");
    EXPECT_EQ(text->font().pointSizeF(), 12);
    EXPECT_EQ(text->geometry(), QRect(QPoint(0, 0), w->size()));
    // The box has to follow the window's size, not just start out equal to it.
    w->resize(200, 300);
    EXPECT_EQ(text->geometry(), QRect(0, 0, 200, 300));
}

TEST_F(CWAspectTest, ShowsTheListOfTheWheelOnShow) {
    QPointer<CWAspect> w = ShowAspectWindow(c);
    const QString sun = GlyphChar(224), mars = GlyphChar(227), square = GlyphChar(163);
    // One aspect gives two lines, one from each body's side, after an empty first line and before
    // an empty last one.
    const QString want = "\n  " + sun + " " + square + " " + mars + "\n  " + mars + " " + square +
                         " " + sun + "\n\n";
    EXPECT_EQ(w->Text1->toPlainText(), want);
    // The same lines as the list text, whose lines end with CR LF.
    QString list = BuildAspectListText(c);
    EXPECT_EQ(list.replace("\r\n", "\n"), want);
}

TEST_F(CWAspectTest, OneWindowAtATimeAndReloadRebuilds) {
    // A QPointer turns null when its window is deleted, which is how the test tells a replaced
    // window from a hidden one.
    QPointer<CWAspect> first = ShowAspectWindow(c);
    // Now 160 degrees apart: 10 from 150 and 20 from 180, beyond the largest orb in the file, 8.0.
    c.wheel.OuterRingLon[kMars] = 200; // no aspect any more
    QPointer<CWAspect> second = ShowAspectWindow(c);
    ProcessDeletes();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(OpenAspectWindows(), 1);
    // A list without aspects keeps its two line breaks, unlike the empty text shown when the orb
    // file is missing.
    EXPECT_EQ(second->Text1->toPlainText(), "\n\n");
    UnloadAspectWindow(c);
    ProcessDeletes();
    EXPECT_FALSE(second);
}

TEST_F(CWAspectTest, MissingOrbFileIsToldAndNothingListed) {
    c.shell.OrbFilePath = app.path("GONE.ORB");
    QPointer<CWAspect> w = ShowAspectWindow(c);
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_TRUE(app.prompt.shown[0].text.contains("GONE.ORB"));
    EXPECT_EQ(w->Text1->toPlainText(), "");
}

} // namespace
