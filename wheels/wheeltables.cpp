#include "wheels/wheeltables.h"

#include "chart/basic.h"
#include "context/context.h"
#include "platform/files.h"

namespace zen {

namespace {

// Whole numbers of a table file into `table` from entry 0 on. False when the
// file cannot be read or holds a number outside -32768..32767.
bool ReadTable(const QString& path, std::vector<int>& table) {
    QStringList lines;
    if (!ReadTextLines(path, lines))
        return false;
    size_t k = 0;
    for (const QString& line : lines) {
        // The items are the runs of characters between commas and spaces.
        const qsizetype n = line.size();
        qsizetype i = 0;
        while (i < n) {
            while (i < n && (line[i] == u',' || line[i].isSpace()))
                ++i;
            const qsizetype start = i;
            while (i < n && !(line[i] == u',' || line[i].isSpace()))
                ++i;
            if (i == start)
                break;
            if (k >= table.size())
                return true;
            const double x = CInt(Val(line.mid(start, i - start)));
            if (!(x >= -32768 && x <= 32767))
                return false;
            table[k++] = int(x);
        }
    }
    return true;
}

} // namespace

QStringList LoadWheelTables(Context& c) {
    QStringList failed;
    const struct {
        const char* file;
        std::vector<int>* table;
    } tables[] = {{"HCDATA.DAT", &c.wheel.CuspLabelPos}, {"RADIUS.DAT", &c.wheel.RadiusByDegree}};
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.file);
        if (!ReadTable(c.AppFile(u'\\' + name), *t.table))
            failed << name;
    }
    return failed;
}

} // namespace zen
