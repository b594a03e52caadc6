#pragma once
// The numbers of the options table: option k is line k of OPTIONS.OPT and
// is read as ChartState::Option(k). Each option the program reads is named
// here once, with what it does; sizes are font sizes in points, colours are
// palette indices 0..15 (rounded), offsets and steps are in the picture's
// logical units.

namespace zen {

// The last option of the table (the table has one more element, 0 unused).
inline constexpr int kOptionCount = 244;

// Points of the accidental conditions in the cosmic state listing, added to
// a planet's strength.
inline constexpr int kOptionMercuryVenusOriental = 1;
inline constexpr int kOptionMercuryVenusOccidental = 2;
inline constexpr int kOptionMarsJupiterSaturnOriental = 3;
inline constexpr int kOptionMarsJupiterSaturnOccidental = 4;
inline constexpr int kOptionPeregrine = 5;
inline constexpr int kOptionDirect = 6;     // Mercury to Saturn only
inline constexpr int kOptionRetrograde = 7; // the only motion points of a retrograde planet
inline constexpr int kOptionFast = 8;
inline constexpr int kOptionSlow = 9; // "SLOW" or "stat"
inline constexpr int kOptionMoonOccidental = 10;
inline constexpr int kOptionMoonOriental = 11;

// Point 13: 0 the Part of Fortune, 1 the Black Moon (mean lunar apogee).
inline constexpr int kOptionBlackMoon = 15;

// The home place, the present moment's place at start-up and for NOW.
inline constexpr int kOptionHomeZone = 18;         // time zone, hours
inline constexpr int kOptionHomeLongitudeDeg = 19; // longitude, degrees
inline constexpr int kOptionHomeLongitudeMin = 20; // longitude, minutes
inline constexpr int kOptionHomeEast = 21;         // not 0: east longitude
inline constexpr int kOptionHomeLatitudeDeg = 22;  // latitude, degrees
inline constexpr int kOptionHomeLatitudeMin = 23;  // latitude, minutes
inline constexpr int kOptionHomeSouth = 24;        // not 0: south latitude

// The house system ticked at start-up: 2 Regiomontanus, 3 Koch, 4 Campanus,
// 5 Porphyry, 6 Alcabitus, 7 Topocentric, otherwise Placidus.
inline constexpr int kOptionStartHouseSystem = 27;
// The houses whose bodies are written in reversed order: 1 gives houses 3
// to 8, otherwise 4 to 9.
inline constexpr int kOptionReversedFromThirdHouse = 28;
// Lines of a printed text file per sheet.
inline constexpr int kOptionPrintPageLines = 30;
// Not 0: a computation lists the day's transit interpretations instead of
// the natal data.
inline constexpr int kOptionListTransitsFirst = 33;
// Not 0: the daily transit interpretations carry the retrograde notes.
inline constexpr int kOptionRetroNotes = 35;
// Not 0: the tip of the day opens at start-up.
inline constexpr int kOptionTipAtStartup = 42;
// Lines between the counted form feeds of a saved data file (0: none).
inline constexpr int kOptionSavedPageLines = 45;
// Exactly 1: the single wheel draws its aspect lines.
inline constexpr int kOptionSingleWheelAspectLines = 47;
// Not 0: the true node, otherwise the mean node.
inline constexpr int kOptionTrueNode = 49;
// The dial's style: below 1 sectors, 1 or more ticks, 2 ticks with glyphs
// and no position column or retrograde mark.
inline constexpr int kOptionDialStyle = 50;

// The orbs of the synastry grid.
inline constexpr int kOptionSynastryOrb = 55;         // major kinds, by default
inline constexpr int kOptionSynastryNodeOrb = 56;     // major kinds with a node
inline constexpr int kOptionSynastryLuminaryOrb = 57; // major kinds with the Sun or Moon
inline constexpr int kOptionSynastryMinorOrb = 58;    // minor kinds, every pair

// Text steps of the wheel and dial bodies, four options from the base: added
// to the width of the probe glyph, the width of "0", the height of the probe
// glyph and the height of "0". The window's 60..63, the printer's 64..67.
inline constexpr int kOptionWindowTextSteps = 60;
inline constexpr int kOptionPrinterTextSteps = 64;
inline constexpr int kOptionWindowGlyphStepX = kOptionWindowTextSteps + 0;   // 60
inline constexpr int kOptionWindowDigitStepX = kOptionWindowTextSteps + 1;   // 61
inline constexpr int kOptionWindowGlyphStepY = kOptionWindowTextSteps + 2;   // 62
inline constexpr int kOptionWindowDigitStepY = kOptionWindowTextSteps + 3;   // 63
inline constexpr int kOptionPrinterGlyphStepX = kOptionPrinterTextSteps + 0; // 64
inline constexpr int kOptionPrinterDigitStepX = kOptionPrinterTextSteps + 1; // 65
inline constexpr int kOptionPrinterGlyphStepY = kOptionPrinterTextSteps + 2; // 66
inline constexpr int kOptionPrinterDigitStepY = kOptionPrinterTextSteps + 3; // 67

// Font sizes of the wheel and dial pictures: the window's 68..77 and the
// printer's 78..87, the same elements in the same order.
inline constexpr int kOptionWindowSizes = 68;
inline constexpr int kOptionPrinterSizes = 78;
inline constexpr int kOptionWindowHeaderSize = kOptionWindowSizes + 0;        // 68
inline constexpr int kOptionWindowCuspDegreeSize = kOptionWindowSizes + 1;    // 69
inline constexpr int kOptionWindowCuspSignSize = kOptionWindowSizes + 2;      // 70
inline constexpr int kOptionWindowCuspMinuteSize = kOptionWindowSizes + 3;    // 71
inline constexpr int kOptionWindowBodyGlyphSize = kOptionWindowSizes + 4;     // 72
inline constexpr int kOptionWindowBodyDegreeSize = kOptionWindowSizes + 5;    // 73
inline constexpr int kOptionWindowBodySignSize = kOptionWindowSizes + 6;      // 74
inline constexpr int kOptionWindowBodyMinuteSize = kOptionWindowSizes + 7;    // 75
inline constexpr int kOptionWindowRetroSize = kOptionWindowSizes + 8;         // 76
inline constexpr int kOptionWindowAspectGlyphSize = kOptionWindowSizes + 9;   // 77
inline constexpr int kOptionPrinterHeaderSize = kOptionPrinterSizes + 0;      // 78
inline constexpr int kOptionPrinterCuspDegreeSize = kOptionPrinterSizes + 1;  // 79
inline constexpr int kOptionPrinterCuspSignSize = kOptionPrinterSizes + 2;    // 80
inline constexpr int kOptionPrinterCuspMinuteSize = kOptionPrinterSizes + 3;  // 81
inline constexpr int kOptionPrinterBodyGlyphSize = kOptionPrinterSizes + 4;   // 82
inline constexpr int kOptionPrinterBodyDegreeSize = kOptionPrinterSizes + 5;  // 83
inline constexpr int kOptionPrinterBodySignSize = kOptionPrinterSizes + 6;    // 84
inline constexpr int kOptionPrinterBodyMinuteSize = kOptionPrinterSizes + 7;  // 85
inline constexpr int kOptionPrinterRetroSize = kOptionPrinterSizes + 8;       // 86
inline constexpr int kOptionPrinterAspectGlyphSize = kOptionPrinterSizes + 9; // 87

// Colours of the wheel and dial pictures: the window's 88..102 and the
// printer's 103..116, the same elements in the same order up to the rings
// and spokes; only the window has a background.
inline constexpr int kOptionWindowColours = 88;
inline constexpr int kOptionPrinterColours = 103;
inline constexpr int kOptionWindowHeaderColour = kOptionWindowColours + 0;              // 88
inline constexpr int kOptionWindowCuspDegreeColour = kOptionWindowColours + 1;          // 89
inline constexpr int kOptionWindowCuspSignColour = kOptionWindowColours + 2;            // 90
inline constexpr int kOptionWindowCuspMinuteColour = kOptionWindowColours + 3;          // 91
inline constexpr int kOptionWindowBodyGlyphColour = kOptionWindowColours + 4;           // 92
inline constexpr int kOptionWindowBodyDegreeColour = kOptionWindowColours + 5;          // 93
inline constexpr int kOptionWindowBodySignColour = kOptionWindowColours + 6;            // 94
inline constexpr int kOptionWindowBodyMinuteColour = kOptionWindowColours + 7;          // 95
inline constexpr int kOptionWindowRetroColour = kOptionWindowColours + 8;               // 96
inline constexpr int kOptionWindowSextileTrineColour = kOptionWindowColours + 9;        // 97
inline constexpr int kOptionWindowSquareOppositionColour = kOptionWindowColours + 10;   // 98
inline constexpr int kOptionWindowQuincunxColour = kOptionWindowColours + 11;           // 99
inline constexpr int kOptionWindowBackground = kOptionWindowColours + 12;               // 100
inline constexpr int kOptionWindowRingColour = kOptionWindowColours + 13;               // 101
inline constexpr int kOptionWindowSpokeColour = kOptionWindowColours + 14;              // 102
inline constexpr int kOptionPrinterHeaderColour = kOptionPrinterColours + 0;            // 103
inline constexpr int kOptionPrinterCuspDegreeColour = kOptionPrinterColours + 1;        // 104
inline constexpr int kOptionPrinterCuspSignColour = kOptionPrinterColours + 2;          // 105
inline constexpr int kOptionPrinterCuspMinuteColour = kOptionPrinterColours + 3;        // 106
inline constexpr int kOptionPrinterBodyGlyphColour = kOptionPrinterColours + 4;         // 107
inline constexpr int kOptionPrinterBodyDegreeColour = kOptionPrinterColours + 5;        // 108
inline constexpr int kOptionPrinterBodySignColour = kOptionPrinterColours + 6;          // 109
inline constexpr int kOptionPrinterBodyMinuteColour = kOptionPrinterColours + 7;        // 110
inline constexpr int kOptionPrinterRetroColour = kOptionPrinterColours + 8;             // 111
inline constexpr int kOptionPrinterSextileTrineColour = kOptionPrinterColours + 9;      // 112
inline constexpr int kOptionPrinterSquareOppositionColour = kOptionPrinterColours + 10; // 113
inline constexpr int kOptionPrinterQuincunxColour = kOptionPrinterColours + 11;         // 114
inline constexpr int kOptionPrinterRingColour = kOptionPrinterColours + 12;             // 115
inline constexpr int kOptionPrinterSpokeColour = kOptionPrinterColours + 13;            // 116

// A printed text file prints at 10 points when a line is longer than the
// first, at 8 points when one is longer than the second.
inline constexpr int kOptionPrintLongLine = 117;
inline constexpr int kOptionPrintLongerLine = 118;

// The dial window.
inline constexpr int kOptionDialMajorTickColour = 122; // the printer uses its spoke colour
// The tick labels' size; the printer uses the window's cusp degree size.
inline constexpr int kOptionDialTickLabelSize = 123;
inline constexpr int kOptionDialGlyphSize = 124;       // in place of the body glyph size
inline constexpr int kOptionDialLateGlyphOffset = 125; // radius offset of entries beyond 48

// The page layout of the printed and saved reports: a page body holds
// ReportPageLines - ReportFootLines counted lines, every page after the
// first begins with ReportTopLines empty lines.
inline constexpr int kOptionReportFootLines = 129;
inline constexpr int kOptionReportPageLines = 131;
inline constexpr int kOptionReportTopLines = 132;

// The natal interpretation report.
inline constexpr int kOptionTrineSextileWords = 140;   // not 0: "trine", "sextile"
inline constexpr int kOptionSquareOppositeWords = 141; // not 0: "square", "opposite"
// Not 0: the aspects of the nodes, point 13, the Ascendant and the Midheaven
// too, otherwise the Sun to Pluto with each other and with the Ascendant.
inline constexpr int kOptionAllNatalAspects = 145;

// The two-strip diagram.
inline constexpr int kOptionStripNameSize = 151;
inline constexpr int kOptionStripBodySize = 153;
inline constexpr int kOptionStripRetroSize = 154;
inline constexpr int kOptionStripNameColour = 155;
inline constexpr int kOptionStripBodyColour = 157;
inline constexpr int kOptionStripRetroColour = 158;
inline constexpr int kOptionStripBackground = 159;
inline constexpr int kOptionStripAxisColour = 160; // the axis and the sign boundaries
inline constexpr int kOptionStripTenDegreeColour = 161;
inline constexpr int kOptionStripFiveDegreeColour = 162;
inline constexpr int kOptionStripSignSize = 164;
inline constexpr int kOptionStripSignColour = 165;

// Solstice points: 0 mirrored on the Cancer/Capricorn axis, otherwise on the
// Aries/Libra axis.
inline constexpr int kOptionSolsticeAriesAxis = 167;

// The personal lines (PERSONAL.NAM) of a printed wheel or dial.
inline constexpr int kOptionPrintPersonal = 174; // not 0: printed
inline constexpr int kOptionPersonalSize = 175;
inline constexpr int kOptionPersonalColour = 176;
inline constexpr int kOptionPersonalRightOffset = 177; // from the right edge

// The aspect grid of a full-page printed wheel.
inline constexpr int kOptionPrintAspectGrid = 178; // not 0: printed
inline constexpr int kOptionGridRightOffset = 179; // from the right edge
inline constexpr int kOptionGridSize = 180;        // single wheel
inline constexpr int kOptionGridConjunctionColour = 181;
inline constexpr int kOptionGridSextileTrineColour = 182;
inline constexpr int kOptionGridSquareOppositionColour = 183;
inline constexpr int kOptionGridQuincunxColour = 184;
inline constexpr int kOptionGridSemiSesquisquareColour = 185;
inline constexpr int kOptionGridQuintileColour = 186; // quintile and bi-quintile
inline constexpr int kOptionGridMinorColour = 187;    // every other kind
inline constexpr int kOptionGridRows = 188;           // base line, rows above half the height
inline constexpr int kOptionDualGridRows = 189;       // the same on the dual wheel
inline constexpr int kOptionDualGridSize = 190;

// The second header block of a printed wheel or dial begins this many of
// its lines above half the page's logical height.
inline constexpr int kOptionPrintHeader2Lines = 191;

// The digit step of a reversed column is made smaller by the correction when
// the body minute size is at least the threshold: the window's pair and the
// printer's.
inline constexpr int kOptionWindowDigitStepThreshold = 193;
inline constexpr int kOptionWindowDigitStepCorrection = 194;
inline constexpr int kOptionPrinterDigitStepThreshold = 195;
inline constexpr int kOptionPrinterDigitStepCorrection = 196;

// Not 0: the dual wheel draws its aspect lines (flipped by the wheel
// window's "Toggle Option #230").
inline constexpr int kOptionDualWheelAspectLines = 230;
// Not 0: the dual wheel's aspect lines reach the outer chart's bodies at the
// rim, otherwise both ends lie on the inner ring.
inline constexpr int kOptionAspectLinesToRim = 231;

// Printed wheel and dial: how far below the top edge the first header block
// and the personal lines begin.
inline constexpr int kOptionPrintHeaderTop = 243;
inline constexpr int kOptionPersonalTop = 244;

} // namespace zen
