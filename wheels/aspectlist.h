#pragma once
// The text of the aspect side window: the aspects of the wheel on show as
// short glyph lines, the longitude aspects of all fifteen kinds first, then
// the parallels and contraparallels of declination.
//
// The text is an empty line, one line per longitude aspect, an empty line,
// one line per parallel; every line ends with CR LF. A line is two blanks,
// the first point's glyph, a blank, the aspect glyph, a blank and the second
// point's glyph. Both loops run over the points in traditional order. The
// single wheel pairs every two different points of its chart, both ways
// round; the dual wheel pairs every inner point (first) with every outer
// point (second). Parallels leave out the nodes and point 13.

#include <QString>

namespace zen {
struct Context;

// Which declinations the parallels of the wheel on show compare: the single
// wheel's own chart (WheelChart: the natal or the transit chart), on the
// dual wheel the transit (or second person's) chart first and the natal
// chart second.
enum class ParallelCharts { NatalBoth, TransitBoth, TransitThenNatal };
ParallelCharts ParallelChartsOf(const Context& c);

// BuildAspectList's text for the wheel on show, with the orbs in WheelOrbs
// (the caller has reread them). Leaves the last line built in OutLine and
// the last pair's separation and code in AspectSep and AspectCode.
QString BuildAspectListText(Context& c);

} // namespace zen
