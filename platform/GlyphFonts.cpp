#include "platform/GlyphFonts.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace zen {

void GlyphFonts::Register(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0)
        ids_ << id;
}

void GlyphFonts::UnregisterAll() {
    while (!ids_.isEmpty())
        QFontDatabase::removeApplicationFont(ids_.takeLast());
}

QStringList GlyphFonts::Families() const {
    QStringList families;
    for (int id : ids_)
        families << QFontDatabase::applicationFontFamilies(id);
    return families;
}

} // namespace zen
