#pragma once
// The data line buffer: every text the data window shows is built in OutLine
// and appended between NewDataPage and ShowDataPage.

namespace zen {
struct ChartContext;

void NewDataPage(ChartContext& c);
// Appends OutLine (unchanged) to the collected lines and the page lines. When
// either holds DataLineLimit lines already, warns and drops the line.
void AddDataLine(ChartContext& c);
void AddBlankDataLine(ChartContext& c);
// Writes REPORTS\LASTPAGE.TXT and has the data window show its text. Does nothing
// while the data window is minimized or nothing is collected; when the file
// cannot be written the user is told and no page is shown.
void ShowDataPage(ChartContext& c);
void ClearDataBuffer(ChartContext& c);

} // namespace zen
