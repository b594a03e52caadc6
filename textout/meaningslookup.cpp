/*
 * Turns option-group indexes into a text key and a file name, and lists what they point to on a
 * new data page. The lookup functions build a MeaningLookup that holds either a key and file or a
 * refusal message. RunMeaningLookup shows the refusal, or stores key and file in c.text and lists
 * the entry. The keyword functions are a simpler path: they give a bare file name, and
 * ListKeywordFile lists that file whole. On both paths c.text must be filled before the listing
 * call, which receives nothing but the context.
 */
#include "textout/meaningslookup.h"

#include "chart/databuffer.h"
#include "context/context.h"
#include "textout/interpretation.h"

namespace zen {

// These captions also feed the file names: the first three letters pick the file, so "Capricorn"
// leads to SIGN_Cap.TXT and CAP.TXT. Rewording or reordering an entry changes which file is named.
const std::array<const char*, 12> kSignCaptions{"Aries",       "Taurus",    "Gemini",   "Cancer",
                                                "Leo",         "Virgo",     "Libra",    "Scorpio",
                                                "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
const std::array<const char*, 12> kHouseCaptions{"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                                 "7th", "8th", "9th", "10th", "11th", "12th"};
// The numeric tests below depend on this order: 0 is the Sun, 2 Mercury, 3 Venus, 7 to 9 Uranus to
// Pluto, and 10 must stay equal to kAscendantChoice.
const std::array<const char*, 11> kMeaningPlanets{"Sun",     "Moon",    "Mercury",  "Venus",
                                                  "Mars",    "Jupiter", "Saturn",   "Uranus",
                                                  "Neptune", "Pluto",   "Ascendant"};
const std::array<const char*, 3> kMeaningAspectKinds{"blending", "harmonizing", "discordant"};
const std::array<const char*, 10> kKeywordPlanets{"The_Sun", "Moon",    "Mercury", "Venus",
                                                  "Mars",    "Jupiter", "Saturn",  "Uranus",
                                                  "Neptune", "Pluto"};

namespace {

// An index outside the array gives an empty string instead of a read past its end. The rest of a
// key or file name is still built around it: sign 12 gives the key " rising".
template <std::size_t N>
QString Caption(const std::array<const char*, N>& captions, int index) {
    return (index >= 0 && index < int(N)) ? QString::fromLatin1(captions[index]) : QString();
}

MeaningLookup Refused(const char* message) {
    MeaningLookup l;
    l.refusal = QString::fromLatin1(message);
    return l;
}

} // namespace

MeaningLookup RisingSignLookup(const MeaningChoice& m) {
    return {Caption(kSignCaptions, m.MeaningSign).toUpper() + QStringLiteral(" rising"),
            QStringLiteral("RISING.TXT"), QString()};
}

MeaningLookup PlanetInSignLookup(const MeaningChoice& m) {
    if (m.MeaningPlanet >= 7 && m.MeaningPlanet <= 9)
        return Refused("Uranus - Pluto sign positions are not delineated.");
    if (m.MeaningPlanet == kAscendantChoice)
        return RisingSignLookup(m);
    // The planet picks the entry and the sign picks the file: planet 0 with sign 6 gives "SUN in"
    // in SIGN_Lib.TXT.
    return {Caption(kMeaningPlanets, m.MeaningPlanet).toUpper() + QStringLiteral(" in"),
            QStringLiteral("SIGN_") + Caption(kSignCaptions, m.MeaningSign).left(3) +
                QStringLiteral(".TXT"),
            QString()};
}

MeaningLookup PlanetInHouseLookup(const MeaningChoice& m) {
    if (m.MeaningPlanet == kAscendantChoice)
        return Refused("The Ascendant is always the 1st house cusp. It cannot be in a house.");
    // MeaningHouse counts from 0 and the files from 1, hence the + 1: index 6 gives HOUSE_7.TXT.
    return {Caption(kMeaningPlanets, m.MeaningPlanet).toUpper() + QStringLiteral(" in"),
            QStringLiteral("HOUSE_") + QString::number(m.MeaningHouse + 1) + QStringLiteral(".TXT"),
            QString()};
}

QString MeaningAspectWord(int kind) {
    switch (kind) {
    case 0: return QStringLiteral("blending with");
    case 1: return QStringLiteral("harmonizing with");
    case 2: return QStringLiteral("discordant to");
    default: return QString();
    }
}

MeaningLookup AspectLookup(const MeaningChoice& m) {
    const int p = m.MeaningPlanet, q = m.MeaningSecondPlanet, k = m.MeaningAspectKind;
    // This test comes first so that p <= q holds below, and each excluded pair needs testing in
    // one order only.
    if (q < p)
        return Refused("Please select a higher planet on the left than on the right.");
    if (Caption(kMeaningPlanets, p) == Caption(kMeaningPlanets, q))
        return Refused("A planet cannot aspect itself. Select a different planet.");
    // k > 0 refuses both harmonizing and discordant here, while the two Venus tests refuse just
    // discordant, so "Sun harmonizing with Venus" goes through.
    if (p == 0 && q == 2 && k > 0)
        return Refused("Mercury can never by far enough away from the Sun to have this kind of "
                       "aspect.");
    if (p == 0 && q == 3 && k == 2)
        return Refused("Venus can never by far enough away from the Sun to have this kind of "
                       "aspect.");
    if (p == 2 && q == 3 && k == 2)
        return Refused("Venus can never by far enough away from Mercury to have this kind of "
                       "aspect.");
    const QString first = Caption(kMeaningPlanets, p);
    return {first + u' ' + MeaningAspectWord(k) + u' ' + Caption(kMeaningPlanets, q),
            first + QStringLiteral(".TXT"), QString()};
}

void RunMeaningLookup(Context& c, const MeaningLookup& lookup) {
    // Returning here leaves the stored key and file as they were.
    if (!lookup.refusal.isEmpty()) {
        c.MsgBox(lookup.refusal, Prompt::Exclamation, QStringLiteral("Information"));
        return;
    }
    c.text.InterpretationKey = lookup.key;
    c.text.InterpretationFile = c.AppFile(lookup.file);
    NewDataPage(c);
    AddBlankDataLine(c);
    ListTextEntry(c);
    ShowDataPage(c);
}

QString KeywordChapterFile(KeywordChapter chapter) {
    switch (chapter) {
    case KeywordChapter::Intro1: return QStringLiteral("INTRO1.TXT");
    case KeywordChapter::Intro2: return QStringLiteral("INTRO2.TXT");
    case KeywordChapter::General1: return QStringLiteral("GENERAL.TXT");
    case KeywordChapter::Key1: return QStringLiteral("KEY.TXT");
    case KeywordChapter::Example1: return QStringLiteral("EXAMPLE1.TXT");
    case KeywordChapter::Example2: return QStringLiteral("EXAMPLE2.TXT");
    case KeywordChapter::Aspects: return QStringLiteral("ASPECTS.TXT");
    }
    return QString();
}

QString KeywordSignFile(int sign) {
    return Caption(kSignCaptions, sign).left(3).toUpper() + QStringLiteral(".TXT");
}

QString KeywordHouseFile(int house) { return QString::number(house + 1) + QStringLiteral(".TXT"); }

QString KeywordPlanetFile(int planet) {
    const QString caption = Caption(kKeywordPlanets, planet);
    // The Sun's caption is the file's whole name; the others give three letters.
    return (planet == 0 ? caption : caption.left(3)) + QStringLiteral(".TXT");
}

void ListKeywordFile(Context& c, const QString& file) {
    NewDataPage(c);
    AddBlankDataLine(c);
    // InterpretationKey is left alone, as a whole file is listed and no entry has to be found.
    c.text.InterpretationFile = c.AppFile(file);
    ListTextFile(c);
    ShowDataPage(c);
}

} // namespace zen
