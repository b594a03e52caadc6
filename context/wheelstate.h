#pragma once
// Cells of the chart-wheel subsystem that the chart driver and the entry
// windows also use: the update record of the wheel's stepping, the header
// lines and the ring work arrays.

#include "chart/state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zen {

// Cells of the ring glyph-placement engine (wheels/placement.h) for the ring
// being placed: its slot layout, its entries sorted by longitude, the house
// occupancy and slot cells, and what the engine hands the body drawing
// routine for each placed entry. The wheel keeps one set in WheelState; the
// dial runs the same engine on the same kind of cells.
struct RingPlacement {
    // Slot layout of the ring being placed: slots per house, degrees from one
    // slot to the next, and per house number 1..12 the angle of slot 0 and the
    // glyph radius (logical units).
    int SlotsPerHouse = 7;
    double SlotPitch = 4.0;
    std::array<int, 13> RingSlotStartAngles{}, RingSlotRadii{};

    // The ring's entries, 1..RingCount, sorted largest longitude first (then
    // rotated so that a house spanning 0 Aries is walked in zodiacal order):
    // longitude, body code (chart point, or the dial's list entry number) and
    // house number. An entry without a house (a point that was not computed)
    // is left out of the lists.
    std::vector<double> RingLon, RingBody, RingHouse;
    int RingCount = 0;

    // Entries per house number 1..12; cusps and house sizes in degrees,
    // Midheaven-first 1..12.
    std::array<double, 13> HouseCount{};
    CuspArray HouseCusp{}, HouseSize{};
    // 1 where a slot is taken: cell (h - 1) * SlotsPerHouse + s is slot s of house h.
    std::array<int, 201> SlotTaken{};

    // The entry being placed and where its glyph goes (degrees, logical units).
    double CurrentHouse = 0;
    int HouseOrdinal = 0;
    double CuspOffset = 0;
    double CurrentSlot = 0;
    int PulledSlot = 0;
    double LoopIndex = 0;
    double GlyphAngle = 0, GlyphRadius = 0;

    // By body code: the display angle of each body for the aspect lines
    // (kept from an earlier pass for a body this pass did not place), and 1
    // for each body the last pass placed and drew, 0 for every other.
    std::vector<double> BodyAngle = std::vector<double>(kPointCount + 1, 0.0);
    std::vector<int> BodyPlaced = std::vector<int>(kPointCount + 1, 0);
};

struct WheelState : RingPlacement {
    // (The update-mode cells of the wheel's stepping are chart input: ChartState.)

    // The seven header lines (1..7) of the outer or only chart and of the inner chart.
    QStringList ChartHeader1, ChartHeader2;
    int WheelSwitched = 0;

    // Kind of wheel: 1 single, 2 dual; rings drawn: 0 one, 1 two; 1 while the
    // outer (or only) ring is placed, 0 during the inner ring; 1 during a
    // full-page print.
    int WheelKind = 1;
    int WheelMode = 0;
    int OuterRingPass = 1;
    int PrintingWheel = 0;
    // The wheel window's copies of the outer (or only) chart, made when it
    // loads: longitudes and retrograde flags by chart point, cusps
    // Midheaven-first 1..12.
    PointArray OuterRingLon{};
    QString OuterRingRetro;
    CuspArray WheelCusps{};

    // The cusp-label table (HCDATA.DAT, entries 0..120: five (x, y) points per
    // cusp) and the outer ring's glyph radius at each whole degree (RADIUS.DAT,
    // entries 0..360), read once at start-up.
    std::vector<int> CuspLabelPos = std::vector<int>(121, 0);
    std::vector<int> RadiusByDegree = std::vector<int>(361, 0);

    // The wheel window's radius value; recomputed by the window on every resize.
    int WheelStartScale = 287;
    // Chart type: 0 "&American", 1 "&European".
    int ChartStyle = 0;
    // The wheel window's place and size in twips (16-bit signed values).
    int WheelWindowTop = 620, WheelWindowLeft = 0, WheelWindowHeight = 9360,
        WheelWindowWidth = 12000;

    // 1 while the wheel window loads (its resize computes but does not
    // draw); 1 while the window is redrawn for a half-page print (white
    // background and hub, black spokes and lines).
    int FormLoading = 0;
    int HalfPagePrint = 0;
    // The orbs of the wheel's aspects (1..16), read from OrbFilePath right
    // before each use.
    std::array<float, 17> WheelOrbs{};
    // Display angle of each body of the outer and the inner ring after the
    // last drawing (the aspect lines draw between them).
    PointArray OuterRingAngle{}, InnerRingAngle{};
    // By chart point: 1 where the last drawing placed the body's glyph on the
    // outer and on the inner ring (copied from BodyPlaced after each pass, as
    // the angles are); a body without a glyph gets no aspect lines.
    std::array<int, kPointCount + 1> OuterRingPlaced{}, InnerRingPlaced{};
    // The chart on a single wheel: 0 the natal chart, 1 the transit (or
    // second person's) chart. The aspect side window takes its declinations.
    int WheelChart = 0;
    // Steps of the inward text stack beside each body, set by the drawing
    // routine before each ring pass.
    int GlyphStepX = 0, GlyphStepY = 0, DigitStepX = 0, DigitStepY = 0;
    // The text cursor of the body figures and cusp labels (logical units, y
    // upward) and the whole number (0..59) whose digits the digit writers write.
    double TextX = 0, TextY = 0;
    double DigitValue = 0;
    // Check marks of the window's Options entries "3 Degree Orbs for Wheel
    // Aspect Lines" and "Display sextiles"; unchecked at every load.
    bool AspectLinesChecked = false, DisplaySextilesChecked = false;
};

} // namespace zen
