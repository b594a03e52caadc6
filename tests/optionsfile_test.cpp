#include "chart/basic.h"
#include "chart/options.h"
#include "context/context.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zen;

namespace {

QByteArray ReadSourceFile(const char* name) {
    QFile f(QStringLiteral(ZEN_SOURCE_DIR "/app/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

TEST(OptionsFile, ShippedFileHas244LabelledLinesAndEqualsPristineCopy) {
    const QByteArray opt = ReadSourceFile("OPTIONS.OPT");
    ASSERT_FALSE(opt.isEmpty());
    EXPECT_EQ(opt, ReadSourceFile("OPTIONS.MST"));

    // CR LF after every line, no other line ends.
    ASSERT_TRUE(opt.endsWith("\r\n"));
    EXPECT_EQ(opt.count("\r\n"), 244);
    EXPECT_EQ(opt.count('\n'), 244);
    EXPECT_EQ(opt.count('\r'), 244);

    const QList<QByteArray> lines = opt.left(opt.size() - 2).split('\n');
    ASSERT_EQ(lines.size(), 244);
    const QRegularExpression value(QStringLiteral("^-?[0-9]+(\\.[0-9]+)? *$"));
    for (int k = 0; k < lines.size(); ++k) {
        const QString line = QString::fromLatin1(lines[k]).chopped(1); // the CR
        ASSERT_GT(line.size(), 7) << "line " << k + 1;
        EXPECT_TRUE(value.match(line.left(7)).hasMatch())
            << "line " << k + 1 << ": " << qPrintable(line);
        EXPECT_FALSE(Trim(line.mid(7)).isEmpty()) << "line " << k + 1;
    }
}

TEST(OptionsFile, ShippedValuesLoad) {
    Context c;
    c.AppPath = QStringLiteral(ZEN_SOURCE_DIR "/app");
    ASSERT_TRUE(LoadOptions(c));
    EXPECT_EQ(c.chart.Option(kOptionBlackMoon), 0); // Part of Fortune
    // Greenwich: zone 0, 0 deg 00 min West, 51 deg 29 min North.
    EXPECT_EQ(c.chart.Option(kOptionHomeZone), 0);
    EXPECT_EQ(c.chart.Option(kOptionHomeLatitudeDeg), 51);
    EXPECT_EQ(c.chart.Option(kOptionHomeLatitudeMin), 29);
    EXPECT_EQ(c.chart.Option(kOptionHomeSouth), 0);
    EXPECT_EQ(c.chart.Option(kOptionStartHouseSystem), 1);  // Placidus
    EXPECT_EQ(c.chart.Option(kOptionTipAtStartup), 1);      // tip of the day
    EXPECT_EQ(c.chart.Option(kOptionTrueNode), 0);          // mean node
    EXPECT_EQ(c.chart.Option(kOptionPeregrine), -5);        // peregrine
    EXPECT_EQ(c.chart.Option(kOptionRetroNotes), 1);        // retrograde notes in the daily listing
    EXPECT_EQ(c.chart.Option(kOptionTrineSextileWords), 1); // natal aspects named: sextile, trine
    EXPECT_EQ(c.chart.Option(kOptionSquareOppositeWords), 1); // square, opposite
    // The last line: how far below the top edge a printed PERSONAL.NAM begins.
    EXPECT_EQ(c.chart.Option(kOptionPersonalTop), 5);
}
