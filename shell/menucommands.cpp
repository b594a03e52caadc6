/*
 * Runs listing commands that fill one data page through the shared Context. A page is begun first,
 * the listing routines then add their lines, and ShowDataPage comes last. Headings written here go
 * through OutLine, which must be set before each AddDataLine. Two further functions reset input
 * state and start the help viewer.
 */
#include "shell/menucommands.h"

#include "chart/cosmicstate.h"
#include "chart/databuffer.h"
#include "chart/natalgrid.h"
#include "chart/positionlistings.h"
#include "chart/synastry.h"
#include "chart/transitaspects.h"
#include "context/context.h"
#include "shell/editors.h"
#include "shell/helpviewer.h"

namespace zen {

void ListNatalDataPage(Context& c) {
    BeginNatalPage(c);
    ListNatalData(c);
    ShowDataPage(c);
}

void ListNatalAspectsPage(Context& c) {
    // ListNatalAspects works on the working set, which the transit listing below fills with
    // another chart, so the natal chart must be copied in first.
    CopyNatalIntoWork(c);
    BeginNatalPage(c);
    ListNatalAspects(c);
    ShowDataPage(c);
}

void ListCosmicStatePage(Context& c) {
    BeginNatalPage(c);
    BuildCosmicState(c);
    ShowDataPage(c);
}

void ListTransitDataPage(Context& c) {
    NewDataPage(c);
    ListTransitData(c);
    // The listing leaves the transit chart's kind; the command sets it back.
    c.chart.ChartKind = 0;
    ShowDataPage(c);
}

void ListTransitAspectsToNatalPage(Context& c) {
    ChartState& s = c.chart;
    if (SecondPersonTicked(c)) {
        BeginSynastryPage(c);
        AddBlankDataLine(c);
        s.OutLine =
            QStringLiteral("  ") + s.ChartName + QStringLiteral("'s NATAL PLANET ASPECTS TO");
        AddDataLine(c);
        s.OutLine =
            QStringLiteral("  ") + SecondPersonCaption(c) + QStringLiteral("'s NATAL PLANETS");
        AddDataLine(c);
        ListSynastryAspects(c);
        AddBlankDataLine(c);
        ListSynastryGrid(c);
        ListSynastryParallels(c);
    } else {
        BeginNatalDiurnalPage(c);
        ListTransitToNatalAspects(c);
    }
    ShowDataPage(c);
}

void ListTransitAspectsToTransitsPage(Context& c) {
    ChartState& s = c.chart;
    // Must precede the ListNatalAspects call below, which would otherwise list whatever chart the
    // working set last held.
    CopyTransitIntoWork(c);
    if (SecondPersonTicked(c)) {
        NewDataPage(c);
        AddBlankDataLine(c);
        s.OutLine = QStringLiteral("  ") + SecondPersonCaption(c);
        AddDataLine(c);
        WriteDiurnalDataLine(c);
        AddBlankDataLine(c);
        // The second person's chart is the working set now.
        ListNatalAspects(c);
    } else {
        BeginNatalDiurnalPage(c);
        ListTransitAspects(c);
    }
    ShowDataPage(c);
}

void ListTransitInterpretationsPage(Context& c) {
    // Lives until the function returns, so it also covers ShowDataPage.
    HourglassGuard hourglass(c);
    NewDataPage(c);
    // With no callback set, the new page is shown without interpretations.
    if (c.listTransitInterpsDay)
        c.listTransitInterpsDay(c);
    ShowDataPage(c);
}

void ResetInputCells(Context& c) {
    c.chart.UpdateMode = 0;
    c.chart.DataLineCount = 0;
    // The comparison is exact, so "now" or "NOW" still clears the flag.
    if (c.chart.ChartName != QLatin1String("Now"))
        c.shell.SkipLockedReselect = 0;
    c.shell.SaveFileName.clear();
    if (!SecondPersonTicked(c))
        c.wheel.WheelSwitched = 0;
}

void ShowHelpText(Context& c, const QString& fileName) {
    // ShowHelpFile takes the name from this field, so it must be set before the call.
    c.shell.HelpFileName = fileName;
    ShowHelpFile(c);
}

} // namespace zen
