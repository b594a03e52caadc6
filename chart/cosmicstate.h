#pragma once
// The Cosmic State listing: the essential and accidental dignities of the
// seven classical planets of the natal chart (Sun, Moon, Mercury, Venus,
// Mars, Jupiter, Saturn). One table row per planet names the rulers of its
// sign, exaltation, triplicity, term and face, its speed word, retrograde
// mark, daily rate (degrees and minutes) and strength; the peregrine,
// detriment and fall lists and the reception lines follow. The listing is
// built in StateLines first, because a planet's strength is only known once
// the lists below the table have added their points, and then copied into
// the data line buffer below the page the caller has opened.
//
// Reads NatalLon, NatalSpeed (degrees per day), NatalRetro, the Sun's house
// in NatalHouseText, options 1 to 11 (points of the accidental conditions)
// and the shared name tables; writes DignityScore, DignityFlag,
// DignityPoints, StateLines, StateLineCount, LoopIndex, OuterLoopIndex and
// OutLine.

namespace zen {
struct ChartContext;

// Appends the whole listing to the data line buffer; the caller opens the
// page (BeginNatalPage) and shows it (ShowDataPage).
void BuildCosmicState(ChartContext& c);

// Stores OutLine as the next line of StateLines.
void AddStateLine(ChartContext& c);
// Stores an empty line (OutLine emptied).
void AddBlankStateLine(ChartContext& c);

// Each appends its planet's ruler cell (padded name and a blank) to OutLine;
// when LoopIndex is the planet's own point, the planet scores DignityPoints
// and is flagged as holding a dignity.
void AddDignitySun(ChartContext& c);
void AddDignityMoon(ChartContext& c);
void AddDignityMercury(ChartContext& c);
void AddDignityVenus(ChartContext& c);
void AddDignityMars(ChartContext& c);
void AddDignityJupiter(ChartContext& c);
void AddDignitySaturn(ChartContext& c);

} // namespace zen
