#include "chart/context.h"

#include "platform/files.h"

namespace zen {

int TraditionalPoint(int t) {
    if (t == 1)
        return kSun;
    if (t == 2)
        return kMoon;
    if (t >= 3 && t <= 10)
        return t - 1;
    return t;
}

QString Context::AppFile(const QString& name) const {
    QString n = name;
    while (n.startsWith(u'\\') || n.startsWith(u'/'))
        n.remove(0, 1);
    return ResolvePath(shell.AppPath + u'/' + n);
}

int Context::MsgBox(const QString& text, int style, const QString& title) const {
    if (!prompt)
        return Prompt::Ok;
    return prompt->MsgBox(text, style, title);
}

} // namespace zen
