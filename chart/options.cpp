/*
 * Fills OptionValues from the options file, then rebuilds the name tables, after a failed read
 * too, because point 13's name depends on an option.
 */
#include "chart/options.h"

#include "chart/basic.h"
#include "chart/context.h"
#include "chart/optionnumbers.h"
#include "chart/sharedtables.h"
#include "platform/files.h"

namespace zen {

bool LoadOptions(Context& c) {
    QStringList lines;
    if (!ReadTextLines(c.AppFile("\\OPTIONS.OPT"), lines)) {
        BuildNameTables(c);
        return false;
    }
    int k = 0;
    for (const QString& line : lines) {
        if (line.isEmpty() || k == kOptionCount)
            break;
        // Raised before use, so the first line fills OptionValues[1].
        ++k;
        c.chart.OptionValues[k] = float(Val(Left(line, 7)));
    }
    BuildNameTables(c);
    return true;
}

} // namespace zen
