/*
 * Judges and converts entry-box texts without touching a control. HoldsNumber is the gate for
 * FoldHour and ResignZone, which use a value only once the full text has matched. No call depends
 * on an earlier one.
 */
#include "shell/entryfields.h"

#include "chart/basic.h"

#include <QRegularExpression>
#include <cmath>

namespace zen {

bool KeyAdmitted(const QString& extra, QChar ch) {
    if (ch >= u'0' && ch <= u'9')
        return true;
    if (ch == QChar(8))
        return true;
    return extra.contains(ch);
}

bool HoldsNumber(const QString& text, double* value) {
    static const QRegularExpression whole(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!whole.match(text).hasMatch())
        return false;
    if (value)
        *value = Val(text);
    return true;
}

HourFolding FoldHour(const QString& text) {
    HourFolding f;
    double v = 0;
    if (text.isEmpty()) {
        f.kind = HourFolding::Empty;
    } else if (!HoldsNumber(text, &v)) {
        f.kind = HourFolding::NoNumber;
    } else if (v == 0) {
        f.kind = HourFolding::Rewrite;
        f.text = QStringLiteral("12");
    } else if (v > 12) {
        f.kind = HourFolding::Rewrite;
        f.text = CStr(v - 12);
        f.pm = true;
    }
    // Numbers above 0 up to 12, and negative ones, arrive here as Keep with an empty text.
    return f;
}

std::optional<QString> ResignZone(const QString& text, bool east) {
    double v = 0;
    if (!HoldsNumber(text, &v))
        return std::nullopt;
    v = std::fabs(v);
    // Zero is left alone because negating it would give a negative zero; 5 and -5 both become -5
    // for east.
    if (east && v != 0)
        v = -v;
    return CStr(v);
}

std::optional<AtlasCoordinate> SplitAtlasCoordinate(const QString& text, QChar first,
                                                    QChar second) {
    int p = -1;
    for (int i = 0; i < text.size() && p < 0; ++i)
        if (text[i] == first || text[i] == second)
            p = i;
    if (p < 0)
        return std::nullopt;
    AtlasCoordinate a;
    // For 075W10 p is 3: the left part gives degrees 75, the two characters after the letter
    // minutes 10.
    a.degrees = CStr(Val(text.left(p)));
    a.minutes = CStr(Val(text.mid(p + 1, 2)));
    a.first = text[p] == first;
    return a;
}

bool IsAfternoon(const QDateTime& now) { return now.time().hour() >= 12; }

} // namespace zen
