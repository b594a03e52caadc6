#include "textout/tips.h"

#include "platform/files.h"

#include <QFileInfo>

namespace zen {

bool LoadTips(TipState& s, const QString& path) {
    s = TipState();
    if (path.isEmpty())
        return false;
    const QString resolved = ResolvePath(path);
    if (!QFileInfo(resolved).isFile())
        return false;
    QStringList lines;
    if (!ReadTextLines(resolved, lines))
        return false;
    s.TipList = lines;
    StepNextTip(s);
    return true;
}

void StepNextTip(TipState& s) {
    s.TipIndex += 1;
    if (s.TipIndex > s.TipList.size())
        s.TipIndex = 1;
}

void StepBackTip(TipState& s) {
    s.TipIndex -= 1;
    if (s.TipIndex <= 0)
        s.TipIndex = kNamedTipCount;
    // A file of fewer tips has no tip 19: stay on its last tip, so that the
    // index always names a tip that exists.
    if (!s.TipList.isEmpty() && s.TipIndex > s.TipList.size())
        s.TipIndex = int(s.TipList.size());
}

bool CurrentTip(const TipState& s, QString& tip) {
    if (s.TipList.isEmpty() || s.TipIndex < 1 || s.TipIndex > s.TipList.size())
        return false;
    tip = s.TipList.at(s.TipIndex - 1);
    return true;
}

QString TipFileMissingText() {
    return QStringLiteral("that the ") + QString::fromLatin1(kTipFileName) +
           QStringLiteral(" file was not found?");
}

} // namespace zen
