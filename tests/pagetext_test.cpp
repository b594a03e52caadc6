// The data page's bytes and the text the data window is handed for them: the
// text must be what reading the written file back gives, line for line.

#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zen;

namespace {

// What ReadTextLines gives for a file holding `bytes`, each line ended by LF.
QString ReadBack(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("PAGE.TXT"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return QStringLiteral("<not written>");
    f.close();
    QStringList lines;
    if (!ReadTextLines(path, lines))
        return QStringLiteral("<not read>");
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

} // namespace

TEST(PageText, TextAsReadIsTheFileReadBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray cases[] = {
        "",
        "\r\n",
        "SUN\r\nMOON\r\n",
        "SUN\r\n\r\n\r\n",
        "no line end",
        "lone\rcarriage\rreturns",
        "line\nfeeds\n\n",
        "mixed\r\n\rand\n\r\n",
        "\r",
        "ends with CR\r",
        "Z\xfcrich\r\n",                                        // Latin-1
        "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0\r\n", // UTF-8
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(TextAsRead(bytes), ReadBack(dir, bytes)) << bytes.toStdString();
}

TEST(PageText, OneLineBeyondLatinOneMakesTheWholePageUtf8) {
    const QString lines[] = {QString::fromLatin1("Z\xfcrich"), QStringLiteral("SUN"),
                             QString::fromUtf8("\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0")};
    EXPECT_EQ(TextLineBytes(lines),
              QByteArray("Z\xc3\xbcrich\r\nSUN\r\n"
                         "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0\r\n"));
    EXPECT_EQ(TextLineBytes({lines, 2}), QByteArray("Z\xfcrich\r\nSUN\r\n"));
}
