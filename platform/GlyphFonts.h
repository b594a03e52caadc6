#pragma once
// The program's own glyph fonts, registered with the font system for as long
// as the program runs (font files of the program folder).

#include <QList>
#include <QString>

namespace zen {

class GlyphFonts {
public:
    // Registers the font file at `path`. A missing or unusable file is
    // passed over: the program runs on without that font.
    void Register(const QString& path);
    // Removes the registered fonts, the last registered first.
    void UnregisterAll();
    // The font families that the registrations made available.
    QStringList Families() const;
    int Count() const { return int(ids_.size()); }

private:
    QList<int> ids_;
};

} // namespace zen
