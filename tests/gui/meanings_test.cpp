// The meanings window and the keyword-system window: captions and controls,
// their place beside the data window, the lookups they list in it, the
// meanings window's refusals in their order, the keyword files of the
// buttons, and that neither window's choices change the other's.

#include "textout/KEY_WORD.h"
#include "textout/MEANINGS.h"

#include "fixture.h"
#include "gui/program_folder.h"
#include "platform/WindowPlace.h"
#include "platform/files.h"
#include "textout/OptionGroup.h"
#include "textout/OutputD1.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace zen;
using zen::test::PrepareProgramFolder;
using zen::test::TempApp;

namespace {

// Both text windows are given the data window they list into, and are held by QPointer, which
// turns null when its window is deleted. A test may therefore delete and reopen one without
// leaving a dangling pointer behind.
struct TextWindows : ::testing::Test {
    TempApp app;
    std::unique_ptr<OutputD1> data;
    QPointer<MEANINGS> meanings;
    QPointer<KEY_WORD> keyword;
    void SetUp() override {
        PrepareProgramFolder(app);
        data = std::make_unique<OutputD1>(app.c);
        meanings = ShowMeanings(app.c, data.get(), nullptr);
        keyword = ShowKeyWord(app.c, data.get(), nullptr);
    }
    // Runs before the fixture's members are destroyed, so the data window and the app are still
    // alive while these two go. Deleting a null pointer is harmless, should a window already be
    // gone.
    void TearDown() override {
        delete meanings.data();
        delete keyword.data();
    }
    // A listing starts with an empty line, so element 0 is blank and the heading is element 1,
    // which is why the tests read value(1).
    QStringList Shown() const { return data->RichText1->toPlainText().split(u'\n'); }
    // The index counts from 0. A real click is used because setChecked would not emit the clicked
    // signal, while clicking an option that is already checked still does.
    static void Choose(OptionGroup* g, int index) { g->buttons[index]->click(); }
    // A double click with the left button on an option button.
    static void DoubleClick(QWidget* w) {
        const QPointF at(w->rect().center());
        QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once, so the listing can be read as soon as this returns. No press
        // and release go before it, so the double click by itself has to make the choice as well
        // as start the lookup.
        QApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(TextWindows, CaptionsControlsAndPlace) {
    EXPECT_EQ(meanings->windowTitle(), "Natal Chart Meanings");
    EXPECT_EQ(keyword->windowTitle(), "Delineation by Keywords");
    // The ampersand marks the shortcut letter and is part of what text() returns, so it has to
    // stand in the expected caption.
    const std::pair<const char*, const char*> mButtons[] = {{"OKRisingSign", "&Rising sign"},
                                                            {"OKSigns", "Planet in &sign"},
                                                            {"OKHouses", "Planet &house"},
                                                            {"OKAspects", "&Aspects"},
                                                            {"Command1", "Hel&p"}};
    for (const auto& [name, caption] : mButtons) {
        auto* b = meanings->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), caption);
    }
    const std::pair<const char*, const char*> kButtons[] = {
        {"OKIntro1", "Intro"},    {"OKIntro2", "Steps"},     {"OKGeneral1", "General"},
        {"OKKey1", "Key"},        {"OKExample1", "Example"}, {"OKExample2", "Summary"},
        {"OKAspects", "Aspects"}, {"OKSign1", "Sign"},       {"OKHouse1", "House"},
        {"OKPlanet1", "Planet"},  {"Command2", "Help"}};
    for (const auto& [name, caption] : kButtons) {
        auto* b = keyword->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), caption);
    }
    const std::tuple<QWidget*, const char*, int, const char*> groups[] = {
        {meanings, "Option1", 12, "Sign/Asc Sign"}, {meanings, "Option2", 12, "Houses"},
        {meanings, "Option3", 11, "Planets"},       {meanings, "Option4", 3, "Aspects"},
        {meanings, "Option5", 11, "2nd Planet"},    {keyword, "Option1", 12, "Sign"},
        {keyword, "Option2", 12, "House"},          {keyword, "Option3", 10, "Planet"}};
    for (const auto& [w, name, count, frame] : groups) {
        // The options of a group share one object name, so a search by that name returns the whole
        // group and its size can be counted.
        const auto buttons = w->findChildren<QRadioButton*>(name);
        EXPECT_EQ(buttons.size(), count) << name;
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(qobject_cast<QGroupBox*>(buttons[0]->parentWidget())->title(), frame);
    }
    // The defaults selected.
    EXPECT_TRUE(meanings->Option1->buttons[6]->isChecked());
    // The aspects test below touches no option and depends on these defaults: kind 2 is discordant
    // and second planet 1 is the Moon.
    EXPECT_TRUE(meanings->Option4->buttons[2]->isChecked());
    EXPECT_TRUE(meanings->Option5->buttons[1]->isChecked());
    EXPECT_TRUE(keyword->Option3->buttons[4]->isChecked());
    EXPECT_EQ(keyword->Option3->buttons[0]->text(), "The_Sun");
    // Fixed size, beside the data window.
    EXPECT_EQ(meanings->minimumSize(), meanings->maximumSize());
    // (or as far right as the screen lets it stand)
    const int dataRight = data->frameGeometry().left() + data->frameGeometry().width();
    for (QWidget* w : {static_cast<QWidget*>(meanings), static_cast<QWidget*>(keyword)}) {
        const QRect screen = AvailableAreaAt(w->frameGeometry().center());
        const int right = w->frameGeometry().left() + w->frameGeometry().width();
        // Either the window's left edge is within 1 pixel of the data window's right edge, or its
        // own right edge is within 3 pixels of the end of the available screen area.
        EXPECT_TRUE(std::abs(w->frameGeometry().left() - dataRight) <= 1 ||
                    std::abs(right - (screen.left() + screen.width())) <= 3)
            << w->frameGeometry().left() << " " << dataRight << " " << right << " " << screen.left()
            << "+" << screen.width();
    }
}

TEST_F(TextWindows, UntouchedAspectsListsSunDiscordantToMoon) {
    meanings->OKAspects->click();
    const QStringList shown = Shown();
    // Guards the indexing below and also asks for at least one line after the heading.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "  Sun discordant to Moon");
    EXPECT_TRUE(app.prompt.shown.empty());
}

TEST_F(TextWindows, RefusalsComeInTheirOrderAndStartNoPage) {
    struct Step {
        int planet, second, kind;
        const char* message;
    };
    // Planets count from 0 as Sun, Moon, Mercury, Venus, Mars. The third row thus asks for Sun
    // with Mercury, and the last for Mercury with Venus, discordant.
    const Step steps[] = {
        {10, 10, 0, "A planet cannot aspect itself. Select a different planet."},
        {10, 0, 0, "Please select a higher planet on the left than on the right."},
        {0, 2, 1, "Mercury can never by far enough away from the Sun to have this kind of aspect."},
        {0, 3, 2, "Venus can never by far enough away from the Sun to have this kind of aspect."},
        {2, 3, 2, "Venus can never by far enough away from Mercury to have this kind of aspect."},
    };
    for (const Step& s : steps) {
        app.prompt.shown.clear();
        Choose(meanings->Option3, s.planet);
        Choose(meanings->Option5, s.second);
        Choose(meanings->Option4, s.kind);
        meanings->OKAspects->click();
        // Exactly one message per press: a refusal ends the lookup, and choosing the options
        // prompts nothing by itself.
        ASSERT_EQ(app.prompt.shown.size(), 1u) << s.message;
        EXPECT_EQ(app.prompt.shown[0].text, s.message);
        EXPECT_EQ(app.prompt.shown[0].title, "Information");
        EXPECT_EQ(app.prompt.shown[0].style, Prompt::Exclamation);
    }
    // No line was counted after five refused presses, so each refusal came before a page was
    // begun. This must be checked before any lookup succeeds.
    EXPECT_EQ(app.c.chart.DataLineCount, 0);
    // Cleared once for both of the next refusals, which is why the second is read at index 1.
    app.prompt.shown.clear();
    Choose(meanings->Option3, kAscendantChoice);
    meanings->OKHouses->click();
    EXPECT_EQ(app.prompt.shown.at(0).text,
              "The Ascendant is always the 1st house cusp. It cannot be in a house.");
    // Index 8 lies in the Uranus to Pluto range that the message names.
    Choose(meanings->Option3, 8);
    meanings->OKSigns->click();
    EXPECT_EQ(app.prompt.shown.at(1).text, "Uranus - Pluto sign positions are not delineated.");
}

TEST_F(TextWindows, DoubleClicksListAtOnce) {
    // A house double-clicked lists the planet chosen last in that house.
    Choose(meanings->Option3, 4); // Mars
    // Button 9 is the tenth house. Mars was chosen beforehand and must still count when a
    // different group is double-clicked.
    DoubleClick(meanings->Option2->buttons[9]);
    EXPECT_TRUE(Shown().value(1).startsWith("  MARS in")) << Shown().value(1).toStdString();
    // Mars in Capricorn reads SIGN_Cap.TXT.
    Choose(meanings->Option1, 9);
    meanings->OKSigns->click();
    EXPECT_TRUE(Shown().value(1).startsWith("  MARS in Capricorn"));
    // The Ascendant in a sign is the rising sign.
    Choose(meanings->Option3, kAscendantChoice);
    // The sign is not chosen again: index 9, Capricorn, still stands from the step before, and
    // only the planet has changed.
    meanings->OKSigns->click();
    EXPECT_TRUE(Shown().value(1).startsWith("  CAPRICORN rising"));
    // With the Ascendant still chosen, double-clicking a sign must also give the rising sign and
    // not a planet in a sign.
    DoubleClick(meanings->Option1->buttons[0]);
    EXPECT_TRUE(Shown().value(1).startsWith("  ARIES rising"));
}

TEST_F(TextWindows, KeywordButtonsListTheirFiles) {
    // The expected line is read from the keyword file itself, so the test follows the file's
    // wording. The two spaces are the indent the page puts before it.
    auto firstLineOf = [&](const QString& name) {
        QStringList lines;
        ReadTextLines(app.c.AppFile(name), lines);
        return QStringLiteral("  ") + lines.value(0);
    };
    app.c.shell.SaveFileName = "x.DOC";
    // Assigning to a QPointer does not delete the old window, so it is deleted by hand before a
    // new one is opened.
    delete keyword.data();
    keyword = ShowKeyWord(app.c, data.get(), nullptr);
    EXPECT_EQ(app.c.shell.SaveFileName, ""); // Save asks for a name again

    Choose(keyword->Option3, 0);
    keyword->OKPlanet1->click();
    EXPECT_EQ(Shown().value(1), firstLineOf("The_Sun.TXT"));
    Choose(keyword->Option3, 1);
    keyword->OKPlanet1->click();
    // The Moon's file has a three-letter name, as the signs' files do, while the Sun's is
    // The_Sun.TXT, spelled like its caption.
    EXPECT_EQ(Shown().value(1), firstLineOf("Moo.TXT"));
    Choose(keyword->Option1, 9);
    keyword->OKSign1->click();
    EXPECT_EQ(Shown().value(1), firstLineOf("CAP.TXT"));
    Choose(keyword->Option2, 9);
    keyword->OKHouse1->click();
    // House files are numbered from 1, so option 9 reads 10.TXT.
    EXPECT_EQ(Shown().value(1), firstLineOf("10.TXT"));
    // No button is pressed here: the double click moves the sign from 9 to 11 and lists the Pisces
    // file in one go.
    DoubleClick(keyword->Option1->buttons[11]);
    EXPECT_EQ(Shown().value(1), firstLineOf("PIS.TXT"));
    keyword->OKExample2->click();
    EXPECT_EQ(Shown().value(1), firstLineOf("EXAMPLE2.TXT"));
    EXPECT_TRUE(app.prompt.shown.empty());

    // The two windows keep their own choices.
    EXPECT_EQ(meanings->choice.MeaningSign, 6);
    EXPECT_EQ(keyword->KeywordSign, 11);
    Choose(meanings->Option1, 2);
    EXPECT_EQ(keyword->KeywordSign, 11);
}

TEST_F(TextWindows, AMissingKeywordFileIsNamed) {
    // The file is removed after the window has opened, so the loss is met only on the click. SetUp
    // prepares the folder for each test, so the others keep their copy.
    QFile::remove(app.c.AppFile("INTRO1.TXT"));
    keyword->OKIntro1->click();
    ASSERT_EQ(app.prompt.shown.size(), 1u);
    EXPECT_EQ(app.prompt.shown[0].text,
              "Cannot find the file called " + app.c.AppFile("INTRO1.TXT") + ".");
    EXPECT_EQ(app.prompt.shown[0].title, "Warning!");
    EXPECT_EQ(app.prompt.shown[0].style, Prompt::Critical);
}

TEST_F(TextWindows, HelpMessages) {
    meanings->Command1->click();
    keyword->Command2->click();
    // Both messages are kept in the order of the clicks, so index 0 belongs to the meanings window
    // and index 1 to the keyword window.
    ASSERT_EQ(app.prompt.shown.size(), 2u);
    EXPECT_EQ(app.prompt.shown[0].text, "1. Double-click on Sign/Asc Sign for interpretation.\r\n"
                                        "2. Double-click on House for interpretation.\r\n"
                                        "3. Double-click on Aspect for interpretation.");
    EXPECT_EQ(app.prompt.shown[1].text, "1. Double-click on Sign for further study.\r\n"
                                        "2. Double-click on House for further study.\r\n"
                                        "3. Double-click on Planet for further study.");
    for (const auto& s : app.prompt.shown) {
        EXPECT_EQ(s.title, "Helpful Hints");
        EXPECT_EQ(s.style, Prompt::Information);
    }
}
