#pragma once
// What the meanings window ("Natal Chart Meanings") and the keyword-system
// window ("Delineation by Keywords") look up, as logic of their own: the
// captions of their option groups, the key and file of each lookup, the
// meanings window's refusals in their order, and the lookup itself, which
// lists the entry or file on a new page of the data window.

#include <QString>
#include <array>

namespace zen {
struct Context;

// The captions of the option groups, index 0 first.
extern const std::array<const char*, 12> kSignCaptions;      // "Aries" .. "Pisces"
extern const std::array<const char*, 12> kHouseCaptions;     // "1st" .. "12th"
extern const std::array<const char*, 11> kMeaningPlanets;    // "Sun" .. "Pluto", "Ascendant"
extern const std::array<const char*, 3> kMeaningAspectKinds; // "blending" .. "discordant"
extern const std::array<const char*, 10> kKeywordPlanets;    // "The_Sun", "Moon" .. "Pluto"

constexpr int kAscendantChoice = 10; // "Ascendant" in the planet groups

// The meanings window's choices (indexes in its option groups).
struct MeaningChoice {
    int MeaningSign = 6;         // Libra
    int MeaningHouse = 6;        // 7th
    int MeaningPlanet = 0;       // Sun
    int MeaningAspectKind = 2;   // discordant
    int MeaningSecondPlanet = 1; // Moon
};

// One lookup: the key (empty for a whole file) and the file name in the
// program folder; `refusal` is the message of a refused choice (empty when
// the lookup goes ahead).
struct MeaningLookup {
    QString key;
    QString file;
    QString refusal;
};

// Rising sign: "LIBRA rising" in RISING.TXT.
MeaningLookup RisingSignLookup(const MeaningChoice& m);
// Planet in sign: Uranus to Pluto refused, the Ascendant gives the rising
// sign; otherwise "SUN in" in SIGN_Ari.TXT .. SIGN_Pis.TXT (SIGN_Cap.TXT).
MeaningLookup PlanetInSignLookup(const MeaningChoice& m);
// Planet in house: the Ascendant refused; otherwise "SUN in" in HOUSE_1.TXT ..
MeaningLookup PlanetInHouseLookup(const MeaningChoice& m);
// Aspect: the five refusals in their order; otherwise "Sun discordant to Moon"
// in Sun.TXT.
MeaningLookup AspectLookup(const MeaningChoice& m);
// The aspect word of a kind 0..2: "blending with", "harmonizing with",
// "discordant to".
QString MeaningAspectWord(int kind);

// A meanings lookup on the data window: a refusal is shown (exclamation,
// "Information") and starts no page; otherwise NewDataPage, an empty line,
// ListTextEntry of the key in AppPath\file, ShowDataPage.
void RunMeaningLookup(Context& c, const MeaningLookup& lookup);

// The keyword-system window's buttons and their files.
enum class KeywordChapter { Intro1, Intro2, General1, Key1, Example1, Example2, Aspects };
QString KeywordChapterFile(KeywordChapter chapter);
// "ARI.TXT" .. "PIS.TXT" (CAP.TXT for Capricorn), sign index 0..11.
QString KeywordSignFile(int sign);
// "1.TXT" .. "12.TXT", house index 0..11.
QString KeywordHouseFile(int house);
// "The_Sun.TXT", "Moo.TXT" .. "Plu.TXT", planet index 0..9.
QString KeywordPlanetFile(int planet);
// A whole keyword-system file on a new data page: NewDataPage, an empty line,
// ListTextFile of AppPath\file, ShowDataPage.
void ListKeywordFile(Context& c, const QString& file);

} // namespace zen
