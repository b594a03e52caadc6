#pragma once
// Cells of the text-output subsystem: the data window's font and placement,
// kept from one run to the next through the settings file.

#include <QString>

namespace zen {

struct TextState {
    // The data window's text font: name, size in points, bold and italic as
    // 0 (off) or -1 (on).
    QString DataFontName = QStringLiteral("COURIER NEW");
    double DataFontSize = 8.5;
    double DataFontBold = 0;
    double DataFontItalic = 0;
    // The data window's place and size in twips (16-bit signed values).
    int DataWindowTop = 675;
    int DataWindowLeft = 0;
    int DataWindowHeight = 8250;
    int DataWindowWidth = 9600;
};

} // namespace zen
