#pragma once
// The figure the wheel shows of each placed body: its glyph at the slot's
// polar position, then, stepping along the radius toward the centre, one
// character at a time, its position within the sign (two bold degree digits,
// the sign glyph, two minute digits) and, for a retrograde planet, the
// retrograde mark. On the part of the wheel where the column would read
// upside down it is written in the reverse order, so that read from the
// centre outward it still gives degrees, sign, minutes.
//
// Also here: the single-character writers (body glyph, sign glyph, tens and
// units digit and their bold forms) and the two cursor steps, which the cusp
// labels and the dial use as well.
//
// Every routine draws on the Surface it is given, in the wheel's logical
// scale (y upward), with the glyph face Quorvexa already selected. The cells
// come from Context: the entry being drawn (LoopIndex, GlyphAngle,
// GlyphRadius, CurrentHouse, CurrentSlot of the placement engine), the text
// cursor TextX/TextY, the steps GlyphStepX/Y and DigitStepX/Y, DigitValue,
// and SignIndex/SignDegree/SignMinute of the chart cells.

#include <QString>

namespace zen {
struct Context;
struct RingPlacement;
class Surface;

// What differs between the window and the printer: the options for sizes,
// colours and step additions, and the printer's factors.
struct BodyTarget {
    int glyphSize, degreeSize, signSize, minuteSize, retroSize;           // font sizes
    int glyphColour, degreeColour, signColour, minuteColour, retroColour; // palette indices
    int digitAddX, digitAddY; // added to the width / height of "0" for the digit step
    int signAddX, signAddY;   // added to the sign glyph's width / height (outward order)
    bool printer;             // radius x 0.9875, printer digit-step correction
};
// Window: sizes 72..76, colours 92..96, additions 61/63 and 60/62.
extern const BodyTarget kWindowBodies;
// Printer: sizes 82..86, colours 107..111, additions 65/67 and 64/66.
extern const BodyTarget kPrinterBodies;

// The whole figure of ring entry LoopIndex on the given target. A body the
// placement engine has not placed (BodyPlaced 0) gets nothing.
void DrawBodyFigure(Context& c, Surface& s, const BodyTarget& t);
void DrawBody(Context& c, Surface& s);  // the window
void PrintBody(Context& c, Surface& s); // the printer

// Whether the column of the entry being drawn is written in reversed order:
// on the single true-cusp wheel for glyph angles below 75 or from 255 on,
// elsewhere for houses 4..9 (3..8 when option 28 is 1).
bool ReversedColumn(const Context& c);
// The house rule alone: houses (or dial sectors) 4..9, 3..8 when option 28
// is 1.
bool ReversedInHouse(const Context& c, double house);

// The pieces of the figure after the glyph, shared with the dial. The
// column (degrees, sign glyph, minutes) from the glyph at the cursor inward,
// in outward or reversed order, on target t; every step runs along `angle`
// with the printer's vertical factor when `printing`.
void WriteBodyColumn(Context& c, Surface& s, const BodyTarget& t, bool reversed, double angle,
                     bool printing);
// The retrograde mark at the cursor in target t's size and colour; the
// colour in force before comes back afterwards.
void WriteRetrogradeMark(Context& c, Surface& s, const BodyTarget& t);
// Inner ring: GlyphRadius moved across the house toward the next house's
// slot radius by CurrentSlot / SlotsPerHouse.
void MoveInnerRingRadius(RingPlacement& e);

// The character writers, each writing one character at the surface's
// current point in the current size and colour. The Print* twins are the
// same writers on the printer surface.
// Body glyph of RingBody(LoopIndex): character code + 223; the letter "B"
// for point 13 when option 15 is not 0 (the Black Moon).
void DrawBodyGlyph(Context& c, Surface& s);
void PrintBodyGlyph(Context& c, Surface& s);
// Sign glyph of SignIndex: character SignIndex + 191.
void DrawSignGlyph(Context& c, Surface& s);
void PrintSignGlyph(Context& c, Surface& s);
// Tens digit of DigitValue (always written, "0" below 10) and units digit.
void DrawTensDigit(Context& c, Surface& s);
void PrintTensDigit(Context& c, Surface& s);
void DrawUnitsDigit(Context& c, Surface& s);
void PrintUnitsDigit(Context& c, Surface& s);
// Bold on, the plain writer, bold off.
void DrawBoldTensDigit(Context& c, Surface& s);
void PrintBoldTensDigit(Context& c, Surface& s);
void DrawBoldUnitsDigit(Context& c, Surface& s);
void PrintBoldUnitsDigit(Context& c, Surface& s);

// The character of a body glyph for chart point `code`; `blackMoon` is the
// value of the Black Moon option (point 13 is drawn as the Black Moon when
// it is not 0).
// Empty for a code outside 1..16.
QString BodyGlyphText(int code, double blackMoon);

// One step inward along the glyph's radius at angle `angleDegrees`: TextX
// less cos(angle) x sx, TextY less sin(angle) x sy / (640 / 480) on the
// window or sy / 1.25 when `printing` (single precision); the surface's
// current point follows.
void StepInward(Context& c, Surface& s, double angleDegrees, int sx, int sy, bool printing);
// The same with PrintingWheel choosing the factor.
void StepInward(Context& c, Surface& s, double angleDegrees, int sx, int sy);
// The same at GlyphAngle with the glyph step (GlyphStepX, GlyphStepY) and the
// digit step (DigitStepX, DigitStepY); PrintingWheel chooses the factor.
void StepGlyphInward(Context& c, Surface& s);
void StepDigitInward(Context& c, Surface& s);

// The reversed order's digit-step corrections. Window: DigitStepY less
// option 194 when option 75 >= option 193. Printer: only for GlyphAngle <= 75
// or >= 310, DigitStepY less option 196 when option 85 >= option 195.
void AdjustDigitStep(Context& c);
void AdjustDigitStepPrinter(Context& c);
// The printer's correction for a glyph at `angleDegrees`.
void AdjustDigitStepPrinter(Context& c, double angleDegrees);

} // namespace zen
