// The keyword grid's topics and texts: the 48 cells, the composed texts of
// each kind of topic, exact matching, and the KeywordText cell.

#include "textout/keywordtexts.h"

#include "fixture.h"

#include <gtest/gtest.h>

using namespace zen;

namespace {

// Passed as the line end to each direct KeywordTopicText call here. The expected literals below
// spell out "\r\n" themselves, so a change of this value has to be made in them too.
const QString kCrlf = QStringLiteral("\r\n");

// Fetches the text for tests that expect the topic to exist. The check is an EXPECT because
// googletest's ASSERT macros need a function that returns void. After a refusal the test therefore
// goes on with whatever text holds, and the message names the topic that was refused.
QString TextOf(const QString& topic) {
    QString text;
    EXPECT_TRUE(KeywordTopicText(topic, kCrlf, text)) << topic.toStdString();
    return text;
}

} // namespace

TEST(KeywordTexts, GridHoldsTheFortyEightCells) {
    // Laid out as the grid itself, one line for each row. An empty string marks a blank cell:
    // column 4 of rows 5 and 9, which leaves 46 cells with a topic.
    const char* rows[12][4] = {
        {"Sun", "Aries", "1st house", "Fire"},
        {"Moon", "Taurus", "2nd house", "Earth"},
        {"Mercury", "Gemini", "3rd house", "Air"},
        {"Venus", "Cancer", "4th house", "Water"},
        {"Mars", "Leo", "5th house", ""},
        {"Jupiter", "Virgo", "6th house", "Cardinal"},
        {"Saturn", "Libra", "7th house", "Fixed"},
        {"Uranus", "Scorpio", "8th house", "Common"},
        {"Neptune", "Sagittarius", "9th house", ""},
        {"Pluto", "Capricorn", "10th house", "General 1"},
        {"Aspects", "Aquarius", "11th house", "General 2"},
        {"Symbolism", "Pisces", "12th house", "General 3"},
    };
    // KeywordTopic counts rows and columns from 1, the array from 0. KeywordTopic(6, 4), for
    // example, is compared with rows[5][3], "Cardinal".
    for (int r = 1; r <= 12; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(KeywordTopic(r, k), QLatin1String(rows[r - 1][k - 1])) << r << "," << k;
    // Outside the grid: no topic.
    for (const auto& [r, k] : {std::pair{0, 1}, {13, 1}, {1, 0}, {1, 5}})
        EXPECT_EQ(KeywordTopic(r, k), "") << r << "," << k;
}

// Ties the two functions together: whatever name KeywordTopic gives for a cell, KeywordTopicText
// must accept. A topic renamed in only one of them fails here, even if the tests below don't list
// it.
TEST(KeywordTexts, EveryTopicCellHasATextAndTheBlankCellsNone) {
    for (int r = 1; r <= kKeywordRows; ++r)
        for (int k = 1; k <= kKeywordColumns; ++k) {
            const QString topic = KeywordTopic(r, k);
            // A marker that shows whether the call wrote to its output. A refused topic must leave
            // the caller's string as it was, not clear it.
            QString text = QStringLiteral("kept");
            // The result must be true exactly when the cell has a name: true for row 1, column 1
            // ("Sun"), false for the blank row 5, column 4.
            EXPECT_EQ(KeywordTopicText(topic, kCrlf, text), !topic.isEmpty()) << r << "," << k;
            if (topic.isEmpty())
                EXPECT_EQ(text, "kept");
            else
                EXPECT_FALSE(text.isEmpty()) << topic.toStdString();
        }
}

// Houses, elements and qualities: the keyword sentence, unchanged.
TEST(KeywordTexts, HousesElementsAndQualitiesAreShownUnchanged) {
    // Compared in full, so a change of wording in the program has to be repeated here. The
    // compiler joins neighbouring literals without adding anything, so the blank at the end of a
    // piece belongs to the text. "Air" is missing from the list because the last test compares it.
    const struct {
        const char* topic;
        const char* text;
    } cases[] = {
        {"1st house", "Self-awareness, physical body, personality, personal views on life, "
                      "self-identity, self-image, early environment."},
        {"2nd house",
         "Money and possessions, values, hidden talents, sense of self-worth, self-esteem."},
        {"8th house", "Regeneration, death, taxes, inheritances, sexual energies, latent occult "
                      "ability, joint resources, partner's money and possessions, personal "
                      "sacrifices, alimony, clairvoyance."},
        {"10th house", "Profession, mother, reputation, honors, standing in the community, "
                       "social foundations, recognition, personal achievements, authority "
                       "figures, politicians."},
        {"12th house", "Hidden enemies, self-undoing, limitations, frustration, institutions, "
                       "places of confinement, secrets, unconscious mind, subconscious memory, "
                       "subconscious habit patterns from the past, mental illness, karmic "
                       "debts, self-deception."},
        {"Fire", "Inspiration, spiritual power, impulse, drive, dynamic energy, enthusiasm, "
                 "motivation of power and conviction. The leader."},
        {"Earth", "Practicality, materialism, values, objective activity. The builder."},
        {"Water", "Emotions, spiritual and psychic qualities, subjective phase of human nature, "
                  "desire. The nurturer."},
        {"Cardinal", "Initiates action, forceful activity, concerned about the here and now, "
                     "lives in the moment, starts things."},
        {"Fixed", "Determined, persistent, stable, stubborn, slow to change, gives willpower "
                  "and fixity of purpose, goal and future-oriented, keeps things going."},
        {"Common", "Flexible, adaptable, uses lessons from past experience to make decisions "
                   "now, jumps from thing to thing, may live in the past."},
    };
    for (const auto& k : cases)
        EXPECT_EQ(TextOf(k.topic), QLatin1String(k.text)) << k.topic;
}

// Planets: description, blank line, the three quality lines, no line end.
TEST(KeywordTexts, PlanetsEndInTheirThreeQualityLines) {
    // Only the opening of the description and the complete closing lines are listed. Wording
    // between the two can change without failing this test.
    const struct {
        const char* topic;
        const char* begins;
        const char* qualities;
    } cases[] = {
        {"Sun",
         "Your ego, the inner you, your essence, the unchanging part of you - the calm, steady, "
         "deep and lasting force felt within you, enabling you to exert willpower, make "
         "decisions and direct all the other parts (planets) of your life.",
         "Best quality: Rulership\r\nWorst quality: Dictativeness\r\nThought series: Power"},
        {"Venus",
         "Your capacity to attract and appreciate the things of the world, whether they are "
         "emotional, physical, mental or spiritual things.",
         "Best quality: Affection\r\nWorst quality: Pliancy (bending too easily, taking the "
         "easy way out)\r\nThought series: Social"},
        {"Jupiter", "The urge for self-improvement through participation in the larger whole.",
         "Best quality: Benevolence (kindness)\r\nWorst quality: Conceit\r\nThought series: "
         "Religious"},
        {"Neptune",
         "The unconscious urge to dissolve the boundaries of your ego-centeredness in order to "
         "'lose yourself' in the 'kingdom of God' within . . . Your superconscious.",
         "Best quality: Idealism\r\nWorst quality: Vagueness\r\nThought series: Utopian"},
        {"Pluto",
         "The unconscious urge to transform repressed ego-desire energies into group-desire "
         "energies in order to live out your role in society's evolution.",
         "Best quality: Spirituality\r\nWorst quality: Inversion (turning things upside "
         "down)\r\nThought series: Universal welfare"},
    };
    for (const auto& k : cases) {
        const QString text = TextOf(k.topic);
        // The first line end closes the description and the second makes the blank line. As
        // endsWith compares up to the last character, a line end after the thought series would
        // fail.
        const QString tail = QStringLiteral("\r\n\r\n") + QLatin1String(k.qualities);
        EXPECT_TRUE(text.startsWith(QLatin1String(k.begins))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(tail)) << text.toStdString();
        // The description itself is one paragraph.
        const QString description = text.left(text.size() - tail.size());
        // The tail's own breaks have been cut off by now, so a break found here lies inside the
        // description. Looking for each character separately also catches a lone one.
        EXPECT_FALSE(description.contains('\r') || description.contains('\n')) << k.topic;
    }
}

// Signs: heading line, blank line, sentences, blank line, quality lines.
TEST(KeywordTexts, SignsOpenWithTheirHeadingAndEndInTheirQualityLines) {
    // Here begins is the first sentence below the heading. The heading is left out because the
    // loop builds it from the topic's name.
    const struct {
        const char* topic;
        const char* begins;
        const char* qualities;
    } cases[] = {
        {"Aries", "you need to grow and develop.",
         "Best quality: Leadership\r\nWorst quality: Officiousness (minding other people's "
         "business, meddling)\r\nThought series: Egotistical"},
        {"Libra", "you have been 'out of balance' in previous lifetimes.",
         "Best quality: Affability\r\nWorst quality: Approbation (always needing "
         "approval)\r\nThought series: Equilibrium"},
        {"Sagittarius", "you need to expand your experiences.",
         "Best quality: Loyalty\r\nWorst quality: Sportiveness\r\nThought series: "
         "Comprehension"},
        {"Pisces",
         "you need to allow your intuition to guide you, for you will feel as if you are "
         "acting blindly.",
         "Best quality: Sympathy\r\nWorst quality: Worry\r\nThought series: Belief"},
    };
    for (const auto& k : cases) {
        const QString text = TextOf(k.topic);
        // For Aries this gives "In the house where Aries rules the cusp is where:", a blank line
        // and "you need to grow and develop."
        const QString head = QStringLiteral("In the house where ") + QLatin1String(k.topic) +
                             QStringLiteral(" rules the cusp is where:\r\n\r\n") +
                             QLatin1String(k.begins);
        const QString tail = QStringLiteral("\r\n\r\n") + QLatin1String(k.qualities);
        EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(tail)) << text.toStdString();
        // Two breaks follow the heading, two stand before the quality lines and two separate those
        // three lines, which makes six. The sentences in between must therefore run on without a
        // break; one more would give seven.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), 6) << k.topic;
    }
}

// General topics: one paragraph without line breaks.
TEST(KeywordTexts, GeneralTopicsAreOneParagraph) {
    const struct {
        const char* topic;
        const char* begins;
    } cases[] = {
        {"General 1", "Astrology is the study of the effects of planetary forces upon man."},
        {"General 2", "The Law of Consequence, 'Ye shall reap what ye sow', works in harmony "
                      "with the planets."},
        {"General 3", "Astrology consists of 3 factors - the houses, the signs, and the planets."},
        {"Symbolism", "Think of the planets as representing the actors in a play."},
    };
    for (const auto& k : cases) {
        const QString text = TextOf(k.topic);
        EXPECT_TRUE(text.startsWith(QLatin1String(k.begins))) << text.toStdString();
        // Strictly longer, so a text that stops after its listed opening fails.
        EXPECT_GT(text.size(), QString::fromLatin1(k.begins).size()) << k.topic;
        EXPECT_FALSE(text.contains('\r') || text.contains('\n')) << k.topic;
    }
}

TEST(KeywordTexts, AspectsAreFiveLinesEachEndingInALineBreak) {
    // Unlike the planet and sign texts, this one ends in a line break after its last line. The
    // runs of blanks are part of the comparison and don't line up in this source, so they must not
    // be tidied.
    EXPECT_EQ(TextOf("Aspects"),
              "Conjunction    =  Prominence      Semi-sextile =  Growth\r\n"
              "Sextile            =  Opportunity       Square         =  Obstacle\r\n"
              "Trine               =  Luck                 Quincunx     =  Expansion\r\n"
              "Semi-square   =  Friction              Opposition   =  Separation\r\n"
              "Sesquisquare =  Agitation            Parallel        =  Intensity\r\n");
}

// Names are matched exactly; letter case and blanks count.
TEST(KeywordTexts, OnlyAnExactNameChoosesAText) {
    // Near misses of real names: wrong case, a blank before or after, a missing last letter, and
    // "Planet", which is a kind of topic and not a topic. The empty name is what KeywordTopic
    // returns for a blank cell.
    for (const char* name :
         {"sun", "SUN", "Sun ", " Sun", "1st House", "general 1", "Aspect", "Planet", ""}) {
        // Set anew for each name, so that a text written by mistake for one can't affect the check
        // of the next.
        QString text = QStringLiteral("kept");
        EXPECT_FALSE(KeywordTopicText(QLatin1String(name), kCrlf, text)) << name;
        EXPECT_EQ(text, "kept") << name;
    }
}

TEST(KeywordTexts, ComposeWritesKeywordTextWithTheShellLineBreak) {
    zen::test::TempApp app;
    Context& c = app.c;
    EXPECT_TRUE(ComposeKeywordText(c, "Moon"));
    // ComposeKeywordText is given no line end, so the breaks expected here show the one it chooses
    // itself.
    EXPECT_TRUE(c.text.KeywordText.endsWith(
        "\r\n\r\nBest quality: Adaptability\r\nWorst quality: Inconstancy\r\nThought series: "
        "Domestic"));
    // A copy of the whole text, since the check above covers only its end. It keeps its value when
    // KeywordText is assigned again.
    const QString moon = c.text.KeywordText;
    // A blank cell leaves the last text in place.
    EXPECT_FALSE(ComposeKeywordText(c, ""));
    EXPECT_EQ(c.text.KeywordText, moon);
    // A valid topic after the refused one must work as usual. The full comparison that follows
    // shows that the new text replaces Moon's and is not added to it.
    EXPECT_TRUE(ComposeKeywordText(c, "Air"));
    EXPECT_EQ(c.text.KeywordText, "Intellectual and social inclinations, communication, "
                                  "relationships, thinking, planning. The communicator.");
}
