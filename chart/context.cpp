/*
 * Joins file names to the program folder and forwards message boxes to the prompt, if one is set.
 */
#include "chart/context.h"

#include "platform/files.h"

namespace zen {

QString ChartContext::AppFile(const QString& name) const {
    QString n = name;
    // All leading separators go, so "\NAME" and "NAME" both give AppPath/NAME.
    while (n.startsWith(u'\\') || n.startsWith(u'/'))
        n.remove(0, 1);
    return ResolvePath(AppPath + u'/' + n);
}

int ChartContext::MsgBox(const QString& text, int style, const QString& title) const {
    if (!prompt)
        return Prompt::Ok;
    return prompt->MsgBox(text, style, title);
}

} // namespace zen
