#pragma once
// The main window's commands as far as they need no widgets: the listings of
// the Data menu (each builds one page in the data line buffer and shows it in
// the data window), the cells the Input command resets, the help entries and
// the file check of the dial's planet-list editor.
//
// "2nd Person ticked" is the state of the transit entry window's check box
// chk2ndPerson (SecondPersonTicked); its caption is the second person's name
// once one was picked, "2nd Person" before.

#include <QString>

namespace zen {
struct Context;

// Data > "&Natal Data": the natal title, house cusps and positions.
void ListNatalDataPage(Context& c);
// Data > "Natal &Aspects": the natal aspect grid of the natal chart.
void ListNatalAspectsPage(Context& c);
// Data > "Cosmic State": the dignity table of the natal chart.
void ListCosmicStatePage(Context& c);
// Data > "T&ransit Data": the transit (or second person's) positions.
void ListTransitDataPage(Context& c);
// Data > "Transit A&spects to Natal": ticked, the two-person aspects, grid and
// parallels; otherwise the transit-to-natal aspects.
void ListTransitAspectsToNatalPage(Context& c);
// Data > "Transit Aspects to &Transits": the transit chart into the working
// set; ticked, the natal aspect grid of the second person under that person's
// name and data line; otherwise the aspects among the transit points.
void ListTransitAspectsToTransitsPage(Context& c);
// Data > "Transit &Interpretations": the interpretations of the day that
// TransitDayNumber names (which advances it by one), under the hourglass.
void ListTransitInterpretationsPage(Context& c);

// Steps 1 to 4 of the Input command: UpdateMode = 0 and DataLineCount = 0;
// SkipLockedReselect = 0 unless ChartName is exactly "Now"; SaveFileName
// emptied; WheelSwitched = 0 unless "2nd Person" is ticked.
void ResetInputCells(Context& c);

// A help entry: HelpFileName = fileName ("\NAMES.HLP"), then ShowHelpFile.
void ShowHelpText(Context& c, const QString& fileName);

} // namespace zen
