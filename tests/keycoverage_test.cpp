// Every key that the natal report, the meanings window and the keyword-system
// window can compose, for every setting of kOptionAllNatalAspects,
// kOptionTrineSextileWords, kOptionSquareOppositeWords and kOptionBlackMoon,
// composed from the tables the program uses, finds a real entry in the
// shipped text files of app/ under the file's own rule: the heading that the
// key finds is the one written for it, and its body is not empty.

#include "chart/aspects.h"
#include "chart/sharedtables.h"
#include "context/context.h"
#include "textout/interpretation.h"
#include "textout/meaningslookup.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

using namespace zen;

namespace {

struct Coverage {
    Context c;
    std::set<std::pair<QString, QString>> checked; // (file, key)
    QStringList failures;

    Coverage() { c.AppPath = QStringLiteral(ZEN_SOURCE_DIR) + "/app"; }

    void SetOptions(float allAspects, float trineSextile, float squareOpposite, float blackMoon) {
        c.chart.OptionValues[kOptionAllNatalAspects] = allAspects;
        c.chart.OptionValues[kOptionTrineSextileWords] = trineSextile;
        c.chart.OptionValues[kOptionSquareOppositeWords] = squareOpposite;
        c.chart.OptionValues[kOptionBlackMoon] = blackMoon;
        BuildSharedTables(c);
    }

    // The key finds the heading written for it: the heading goes on after the
    // key with nothing, a blank (" in Aries") or, for a second point "Asc",
    // "endant" (one heading serves the report's "Asc" and the meanings
    // window's "Ascendant"). A heading that merely begins with the key, such
    // as "SUN INFLUENCES" for "SUN in", fails.
    static bool WrittenFor(const QString& heading, const QString& key) {
        const QString rest = LTrimmed(heading).mid(key.size());
        return rest.isEmpty() || rest.startsWith(u' ') ||
               (key.endsWith(QLatin1String(" Asc")) && rest.startsWith(QLatin1String("endant")));
    }
    static QString LTrimmed(const QString& s) {
        int i = 0;
        while (i < s.size() && s[i] == u' ')
            ++i;
        return s.mid(i);
    }

    void Entry(const QString& fileName, const QString& key, bool reportRule) {
        if (!checked.insert({fileName + (reportRule ? "/report" : "/list"), key}).second)
            return;
        const auto file = CachedTextFile(c, c.AppFile(fileName));
        if (!file) {
            failures << fileName + ": cannot be read (key " + key + ")";
            return;
        }
        const EntryPlace place = FindEntry(*file, key, reportRule);
        if (place.heading < 0) {
            failures << fileName + ": no entry for \"" + key + "\"";
            return;
        }
        if (!WrittenFor(file->lines[place.heading], key))
            failures << fileName + ": \"" + key + "\" finds the heading \"" +
                            file->lines[place.heading] + "\"";
        bool body = false;
        for (int i = place.heading + 1; i < place.end; ++i)
            body = body || !file->stripped[i].isEmpty();
        if (!body)
            failures << fileName + ": empty entry for \"" + key + "\"";
        if (!place.closed)
            failures << fileName + ": the entry for \"" + key + "\" has no end line";
    }

    void WholeFile(const QString& fileName) {
        if (!checked.insert({fileName, QString()}).second)
            return;
        const auto file = CachedTextFile(c, c.AppFile(fileName));
        bool text = false;
        if (file)
            for (const QString& line : file->stripped)
                text = text || !line.isEmpty();
        if (!text)
            failures << fileName + ": missing or empty";
    }
};

} // namespace

TEST(KeyCoverage, EveryComposableKeyFindsItsEntry) {
    Coverage cov;
    for (float allAspects : {0.0f, 1.0f})
        for (float trineSextile : {0.0f, 1.0f})
            for (float squareOpposite : {0.0f, 1.0f})
                for (float blackMoon : {0.0f, 1.0f}) {
                    cov.SetOptions(allAspects, trineSextile, squareOpposite, blackMoon);
                    Context& c = cov.c;
                    // The natal report.
                    for (const char* f : {"PHILO.HLP", "ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT",
                                          "ASPECT.TXT", "CLOSING.TXT"})
                        cov.WholeFile(f);
                    for (int s = 1; s <= 12; ++s)
                        cov.Entry("RISING.TXT", RisingKey(s), true);
                    for (int k : kNatalReportPoints) {
                        for (int s = 1; s <= 12; ++s)
                            cov.Entry(NatalSignFileName(c, s), PointInKey(c, k), true);
                        for (int h = 1; h <= 12; ++h)
                            cov.Entry(NatalHouseFileName(h), PointInKey(c, k), true);
                    }
                    // A pair of a point with itself never holds an aspect.
                    for (const auto& [i, e] : NatalAspectPairs(c))
                        if (e != i)
                            for (int code = kConjunction; code <= kOpposition; ++code)
                                cov.Entry(NatalAspectFileName(c, i), NatalAspectKey(c, i, code, e),
                                          true);
                }

    // The meanings window: every choice it does not refuse.
    MeaningChoice m;
    for (m.MeaningSign = 0; m.MeaningSign < 12; ++m.MeaningSign) {
        m.MeaningPlanet = 0;
        const MeaningLookup rising = RisingSignLookup(m);
        cov.Entry(rising.file, rising.key, false);
        for (m.MeaningPlanet = 0; m.MeaningPlanet <= kAscendantChoice; ++m.MeaningPlanet) {
            const MeaningLookup l = PlanetInSignLookup(m);
            if (l.refusal.isEmpty())
                cov.Entry(l.file, l.key, false);
        }
    }
    for (m.MeaningHouse = 0; m.MeaningHouse < 12; ++m.MeaningHouse)
        for (m.MeaningPlanet = 0; m.MeaningPlanet <= kAscendantChoice; ++m.MeaningPlanet) {
            const MeaningLookup l = PlanetInHouseLookup(m);
            if (l.refusal.isEmpty())
                cov.Entry(l.file, l.key, false);
        }
    for (m.MeaningPlanet = 0; m.MeaningPlanet <= kAscendantChoice; ++m.MeaningPlanet)
        for (m.MeaningSecondPlanet = 0; m.MeaningSecondPlanet <= kAscendantChoice;
             ++m.MeaningSecondPlanet)
            for (m.MeaningAspectKind = 0; m.MeaningAspectKind < 3; ++m.MeaningAspectKind) {
                const MeaningLookup l = AspectLookup(m);
                if (l.refusal.isEmpty())
                    cov.Entry(l.file, l.key, false);
            }

    // The keyword-system window's files.
    for (KeywordChapter k :
         {KeywordChapter::Intro1, KeywordChapter::Intro2, KeywordChapter::General1,
          KeywordChapter::Key1, KeywordChapter::Example1, KeywordChapter::Example2,
          KeywordChapter::Aspects})
        cov.WholeFile(KeywordChapterFile(k));
    for (int i = 0; i < 12; ++i) {
        cov.WholeFile(KeywordSignFile(i));
        cov.WholeFile(KeywordHouseFile(i));
    }
    for (int p = 0; p < 10; ++p)
        cov.WholeFile(KeywordPlanetFile(p));

    EXPECT_TRUE(cov.failures.isEmpty()) << cov.failures.mid(0, 40).join("\n").toStdString() << "\n("
                                        << cov.failures.size() << " in all)";
    // The enumeration reached the whole key space: the report's 12 rising keys,
    // 10 points in 12 signs and in 12 houses, 105 pairs in 7 aspect words, its
    // 6 whole files; the meanings window's 12 rising, 84 sign, 120 house and
    // 161 aspect keys; the keyword window's 41 files.
    EXPECT_EQ(cov.checked.size(), 12u + 120u + 120u + 735u + 6u + 12u + 84u + 120u + 161u + 41u);
}

TEST(KeyCoverage, CapricornHasBothSpellingsAndTheyAgree) {
    const QString app = QStringLiteral(ZEN_SOURCE_DIR) + "/app/";
    ASSERT_TRUE(QFileInfo::exists(app + "SIGN_CPR.TXT"));
    ASSERT_TRUE(QFileInfo::exists(app + "SIGN_Cap.TXT"));
    Context c;
    c.AppPath = app;
    const auto a = CachedTextFile(c, app + "SIGN_CPR.TXT");
    const auto b = CachedTextFile(c, app + "SIGN_Cap.TXT");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->lines, b->lines);
}
