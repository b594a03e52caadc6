/*
 * Keeps the ids of the registered application fonts, so that they can be listed and later removed.
 */
#include "platform/GlyphFonts.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <utility>

namespace zen {

void GlyphFonts::Register(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    const int id = QFontDatabase::addApplicationFont(path);
    // addApplicationFont returns -1 for a file it cannot use.
    if (id >= 0)
        ids_ << id;
}

void GlyphFonts::Ensure() {
    // Emptied before the loop, so a second call finds nothing to register.
    const QStringList files = std::exchange(files_, {});
    for (const QString& path : files)
        Register(path);
}

void GlyphFonts::UnregisterAll() {
    files_.clear();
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
