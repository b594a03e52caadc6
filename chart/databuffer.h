#pragma once
// The data line buffer: every text the data window shows is built in OutLine
// and appended between NewDataPage and ShowDataPage.

namespace zen {
struct Context;

void NewDataPage(Context& c);
void AddDataLine(Context& c);
void AddBlankDataLine(Context& c);
// Writes REPORTS\LASTPAGE.TXT and has the data window show it.
void ShowDataPage(Context& c);
void ClearDataBuffer(Context& c);

} // namespace zen
