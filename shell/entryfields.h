#pragma once
// The field rules the two entry windows share: which characters a box admits,
// the folding of the 12-hour clock box, the re-signing of the zone box by the
// East/West choice, the splitting of the atlas's place texts and the
// afternoon test of the present-moment fill. No widgets: the windows apply
// the results to their controls.

#include <QDateTime>
#include <QString>
#include <optional>

namespace zen {

// Characters a filtered numeric box admits besides the digits and Backspace.
inline const QString kDigitsOnly;
inline const QString kDigitsMinus = QStringLiteral("-");
inline const QString kDigitsPoint = QStringLiteral(".");
inline const QString kDigitsMinusPoint = QStringLiteral("-.");

// Whether a filtered box takes the typed character ch: a digit 0-9,
// Backspace (8) or one of extra. Every other character, control characters
// included, is refused.
bool KeyAdmitted(const QString& extra, QChar ch);

// Whether the text is one number as a whole (blanks around it allowed), such
// as "12", "-5.5" or ".5"; its value in *value. "", "-", "." and "1x" are not.
bool HoldsNumber(const QString& text, double* value = nullptr);

// What the hour box does with its new text.
struct HourFolding {
    enum Kind {
        Empty,    // ask for a value
        NoNumber, // "typing too fast": the text is selected for retyping
        Keep,     // 1..12 and the like: nothing to do
        Rewrite   // the box becomes `text` (and PM is selected first when `pm`)
    } kind = Keep;
    QString text;
    bool pm = false;
};
// One folding step: 0 becomes 12 (AM/PM untouched), a number above 12 becomes
// the number minus 12 with PM. The rewritten text is folded again by the box's
// change handler, so 25 ends as 1.
HourFolding FoldHour(const QString& text);

// The zone box's text after East (east = true) or West was selected: minus or
// plus the absolute value, in plain decimal form. Nothing when the box holds
// no number (empty, "-", "."): the box stays as it is.
std::optional<QString> ResignZone(const QString& text, bool east);

// One place text of the atlas (such as 075W10 or 39N45): degrees before the
// direction letter, the two-digit minutes after it, and whether the letter is
// the first of the two (W, N). The letters count in capitals only.
struct AtlasCoordinate {
    QString degrees, minutes;
    bool first = false;
};
// Nothing when the text holds neither letter; when it holds both, the first
// one found decides.
std::optional<AtlasCoordinate> SplitAtlasCoordinate(const QString& text, QChar first, QChar second);

// Whether the present moment counts as afternoon for the AM/PM choice: its
// clock hour is 12 or more.
bool IsAfternoon(const QDateTime& now);

} // namespace zen
