// The dial's symbol window: the key as computed, the key with natal and
// transit positions, uncomputed entries, Esc, and a fresh window per showing.

#include "dial90/DisplaySymbols.h"

#include "chart/sharedtables.h"
#include "dial90/dialkey.h"
#include "dial90/dialpositions.h"
#include "fixture.h"
#include "platform/GuiSetup.h"
#include "platform/Twips.h"
#include "wheels/glyphs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cmath>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::TempApp;

namespace {

struct SymbolWindow : ::testing::Test {
    TempApp app;
    Context& c = app.c;
    // Counts the calls of the activateMainWindow hook, which stands in for a real main window.
    int focusToMain = 0;

    // A computed list of n entries named "Body k"; every natal longitude is
    // natal, every transit longitude transit.
    void Computed(int n, double natal, double transit) {
        // Puts the dial state where a finished computation leaves it, without computing anything.
        // The lists are indexed from 1: element 0 is a filler, so body k is element k in each of
        // them, and the position arrays need n + 1 elements.
        DialState& d = c.dial;
        d.DialPlanetList = QStringList{QString()};
        // An entry is a number, a blank and the name: for k = 1 it is "0 Body 1", shown as "Body
        // 1".
        for (int k = 1; k <= n; ++k)
            d.DialPlanetList << QString::number(k - 1) + " Body " + QString::number(k);
        d.DialPlanetList << QString();
        d.DialPlanetCount = d.DialEntryCount = n;
        // The position commands take their names from this copy, so a test can change it and the
        // planet list apart from each other.
        d.DialEntryLines = d.DialPlanetList;
        d.DialGlyphCodes.assign(n + 1, 0);
        d.DialNatalLon.assign(n + 1, natal);
        d.DialTransitLon.assign(n + 1, transit);
        d.DialNatalErrors = d.DialTransitErrors = QStringList(n + 1);
        d.DialSymbolKey = BuildDialSymbolKey(d.DialPlanetList, n);
    }
    void SetUp() override {
        InstallFontSubstitutions();
        BuildSharedTables(c);
        c.activateMainWindow = [this] { ++focusToMain; };
    }
    void TearDown() override { UnloadSymbolWindow(c); }
    // The text box separates lines with LF alone, while DialSymbolKey holds CR LF.
    static QStringList Lines(const display_symbols* w) {
        return w->Text1->toPlainText().split(u'\n');
    }
};

} // namespace

// The sign is the whole number of 30-degree steps, and the minutes are cut off, not rounded. For
// 135.5, four steps make 120 and leave 15.5, so the fifth sign, LEO, with 15 degrees and 30
// minutes.
TEST_F(SymbolWindow, PositionText) {
    const struct {
        double lon;
        const char* text;
    } rows[] = {
        {0, "00 ARI 00"},      {135.5, "15 LEO 30"},   {89.9, "29 GEM 54"},
        {359.99, "29 PIS 59"}, {359.999, "29 PIS 59"}, // 59.94' is shown as 59'
        {270.25, "00 CPR 15"}, {30, "00 TAU 00"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DialKeyPosition(c, r.lon), r.text) << r.lon;
}

TEST_F(SymbolWindow, OpensWithTheKeyAndAddsPositionsOnRequest) {
    // 29 entries reach past the 27 that have a glyph of their own, so both kinds of line appear.
    Computed(29, 135.5, 0.25);
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    EXPECT_EQ(w->objectName(), "display_symbols");
    EXPECT_EQ(w->windowTitle(), "Symbols");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->height(), Twips(6360));
    EXPECT_EQ(w->geometry().y(), Twips(675));
    EXPECT_EQ(w->width(), Twips(4305));
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->font().family(), "Quorvexd");
    EXPECT_EQ(w->Text1->font().pointSizeF(), 12);
    EXPECT_EQ(w->mnuDisplayNatal->text(), "Display natal pos.");
    EXPECT_EQ(w->mnuDisplayTransit->text(), "Display transit pos.");
    EXPECT_EQ(w->findChild<QAction*>("mnuDisplayNatal"), w->mnuDisplayNatal);

    // Body k stands on row k - 1 up to body 27. Row 27 is the empty separator, which moves the
    // later bodies to row k, where they are numbered afresh from 01.
    QStringList lines = Lines(w);
    EXPECT_EQ(lines.value(0), GlyphChar(224) + " - Body 1");
    EXPECT_EQ(lines.value(26), GlyphChar(250) + " - Body 27");
    EXPECT_EQ(lines.value(27), "");
    EXPECT_EQ(lines.value(28), "01 - Body 28");
    EXPECT_EQ(lines.value(29), "02 - Body 29");

    // Cleared so that the codes checked below can only come from the command.
    c.dial.DialGlyphCodes.assign(30, 0);
    w->mnuDisplayNatal->trigger();
    lines = Lines(w);
    EXPECT_EQ(lines.value(0), GlyphChar(224) + " - Body 1 - 15 LEO 30");
    EXPECT_EQ(lines.value(26), GlyphChar(250) + " - Body 27 - 15 LEO 30");
    EXPECT_EQ(lines.value(27), "");
    EXPECT_EQ(lines.value(28), "01 - Body 28 - 15 LEO 30");
    EXPECT_EQ(lines.value(29), "02 - Body 29 - 15 LEO 30");
    // Codes run on from 224, so body 27 has 224 + 26 = 250; body 28, the first without a glyph of
    // its own, has 97.
    EXPECT_EQ(c.dial.DialGlyphCodes[1], 224);
    EXPECT_EQ(c.dial.DialGlyphCodes[27], 250);
    EXPECT_EQ(c.dial.DialGlyphCodes[28], 97);
    // 29 entries and the separator, each with one break.
    EXPECT_EQ(c.dial.DialSymbolKey.count("\r\n"), 30);

    // The transit position replaces the natal one on the line instead of following it; 0.25
    // degrees are 15 minutes.
    w->mnuDisplayTransit->trigger();
    EXPECT_EQ(Lines(w).value(28), "01 - Body 28 - 00 ARI 15");
}

TEST_F(SymbolWindow, KeyOf27EntriesEndsWithTheSeparatorAndNamesStandAlone) {
    Computed(27, 30, 30);
    c.dial.DialEntryLines[3] = "Vesta"; // no blank: the whole line is the name
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    w->mnuDisplayNatal->trigger();
    // The first break ends entry 27 and the second is the separator, written even though no entry
    // follows it.
    EXPECT_TRUE(c.dial.DialSymbolKey.endsWith(" - 00 TAU 00\r\n\r\n"));
    EXPECT_EQ(Lines(w).value(2), GlyphChar(226) + " - Vesta - 00 TAU 00");
}

TEST_F(SymbolWindow, UncomputedEntryShowsTheReasonAndNoPosition) {
    Computed(27, 10, 10);
    // A NaN longitude marks the entry as not computed, and the error text at the same index gives
    // the reason. Entry 5 is row 4, with glyph 224 + 4 = 228.
    c.dial.DialNatalLon[5] = std::nan("");
    c.dial.DialNatalErrors[5] = "file seas_18.se1 not found";
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    w->mnuDisplayNatal->trigger();
    EXPECT_EQ(Lines(w).value(4),
              GlyphChar(228) + " - Body 5 - not computed: file seas_18.se1 not found");
    // The entry before it is unaffected and still shows its position.
    EXPECT_EQ(Lines(w).value(3), GlyphChar(227) + " - Body 4 - 10 ARI 00");
}

// A list saved after the computation lends none of its names to the
// positions of the list they were computed for.
TEST_F(SymbolWindow, NamesAreThoseOfTheComputedList) {
    Computed(27, 10, 10);
    // Only the planet list and its count change here; DialEntryLines and DialEntryCount still
    // describe the 27 computed bodies.
    c.dial.DialPlanetList[1] = "15 Chiron";
    c.dial.DialPlanetCount = 1;
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    w->mnuDisplayNatal->trigger();
    EXPECT_EQ(Lines(w).value(0), GlyphChar(224) + " - Body 1 - 10 ARI 00");
    EXPECT_EQ(Lines(w).size(), 29); // 27 entries, the separator, the final break
}

TEST_F(SymbolWindow, WithoutAComputedListTheCommandsChangeNothing) {
    Computed(27, 10, 10);
    // A count of 0 means that no computed list exists, whatever the other arrays still hold.
    c.dial.DialEntryCount = 0;
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    const QString before = w->Text1->toPlainText();
    w->mnuDisplayNatal->trigger();
    w->mnuDisplayTransit->trigger();
    EXPECT_EQ(w->Text1->toPlainText(), before);
}

TEST_F(SymbolWindow, EscGivesFocusToTheMainWindowAndKeepsTheWindow) {
    Computed(27, 10, 10);
    display_symbols* w = ShowSymbolWindow(c, nullptr);
    // A key goes to the widget that has the focus, so Esc must work from the window and from its
    // text box. The count of 2 also shows that neither press is handled twice.
    for (QWidget* target : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->Text1)}) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &esc);
    }
    EXPECT_EQ(focusToMain, 2);
    EXPECT_TRUE(w->isVisible());
    // Any other key typed in the box must leave the focus alone.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(w->Text1, &a);
    EXPECT_EQ(focusToMain, 2);
}

TEST_F(SymbolWindow, ShowingAgainAndComputingReplaceTheWindow) {
    Computed(27, 10, 10);
    display_symbols* first = ShowSymbolWindow(c, nullptr);
    first->mnuDisplayNatal->trigger();
    // The old window is hidden at once but deleted later, so `first` can still be asked until the
    // deferred deletes run at the end of the test.
    display_symbols* second = ShowSymbolWindow(c, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // Asserted rather than expected, since the next line calls the hook.
    ASSERT_TRUE(bool(c.dial.closeSymbolWindow));
    c.dial.closeSymbolWindow(); // as ComputeDialPositions does
    EXPECT_FALSE(second->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
