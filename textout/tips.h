#pragma once
// The tips of the tip-of-the-day window and the rules for stepping through
// them, without the window: the tip file is read one tip a line, Next walks
// through every tip and wraps to the first, Go Back wraps from the first tip
// to tip 19 (the count the Next button's caption names).

#include <QString>
#include <QStringList>

namespace zen {

// The tip count that the Next button's caption "&Next Tip of 19" names.
constexpr int kNamedTipCount = 19;

// The tip file's name in the program folder.
inline const char* const kTipFileName = "TIPOFDAY.TXT";

// State of one loaded tip window.
struct TipState {
    QStringList TipList; // one entry per line of the tip file, empty lines too
    int TipIndex = 0;    // 1-based number of the tip shown; 0 before the first
};

// Starts afresh and reads the tip file at `path` (a path written with "\" or
// "/", resolved without regard to letter case) into TipList, then steps to
// the first tip. False, with TipList empty and TipIndex 0, when the path is
// empty or the file does not exist or cannot be read.
bool LoadTips(TipState& s, const QString& path);

// ShowNextTip's step: one tip on, wrapping past the last tip to tip 1.
void StepNextTip(TipState& s);

// GoBackTip's step: one tip back; from tip 1 to tip 19, and where the file
// has fewer than 19 tips, to its last tip.
void StepBackTip(TipState& s);

// The tip to show for TipIndex; false when there are no tips to show.
bool CurrentTip(const TipState& s, QString& tip);

// The text shown when the tip file was not found; it continues the label
// "Did you know..." above it.
QString TipFileMissingText();

} // namespace zen
