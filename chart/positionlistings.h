#pragma once
// The position listings of the data window: the title lines that head every
// data page (chart name, natal data line, transit or second-person data line,
// diurnal date), the house-cusp block and the position list (longitude, name,
// retrograde mark, house, declination, solstice point). Each routine builds a
// line in OutLine and appends it to the data line buffer; the caller opens
// and shows the page.
//
// The second-person state comes from the transit entry window's check box
// chk2ndPerson: ticked is Value("chk2ndPerson"), its caption (the second
// person's name, else "2nd Person") is Text("chk2ndPerson").

#include <QString>

namespace zen {
struct ChartContext;

// Page titles.
void WriteNatalTitle(ChartContext& c);                // blank, chart name, natal data line
void WriteNatalTitleWithDiurnalDate(ChartContext& c); // the same and the diurnal-date line
void WriteDiurnalDataLine(ChartContext& c);           // the transit (diurnal) data line
void BeginNatalPage(ChartContext& c);                 // NewDataPage, WriteNatalTitle
void BeginNatalDiurnalPage(ChartContext& c);          // NewDataPage, WriteNatalTitleWithDiurnalDate
void BeginSynastryPage(ChartContext& c);              // natal title, second person's data line

// Make the natal or the transit chart the working set: longitudes and
// declinations of points 1 to PointCount, cusps, house text and retrograde marks.
void CopyNatalIntoWork(ChartContext& c);
void CopyTransitIntoWork(ChartContext& c);

// Listings of the natal set (ChartKind 0) and of the transit set (ChartKind 3).
void ListNatalData(ChartContext& c);
void ListTransitData(ChartContext& c);
void ListHouseCusps(ChartContext& c);     // from WorkCusps
void ListNatalPositions(ChartContext& c); // declinations and solstice points of the natal set
void ListWorkPositions(ChartContext& c);  // all from the working set

// One position line, for point ListIndex.
void AppendPositionText(ChartContext& c);      // columns 1-50 into OutLine (working set)
void FinishNatalPositionLine(ChartContext& c); // declination, solstice point; footer after the last
void FinishWorkPositionLine(ChartContext& c);  // the same from the working set, no footer

// Whether the transit entry window's "2nd Person" box is ticked, and its
// caption ("2nd Person" when there is no such window).
bool SecondPersonTicked(const ChartContext& c);
QString SecondPersonCaption(const ChartContext& c);

} // namespace zen
