#pragma once
// The program's own glyph fonts, registered with the font system from their
// first use for as long as the program runs (font files of the program folder).

#include <QList>
#include <QString>
#include <QStringList>

namespace zen {

class GlyphFonts {
public:
    // Registers the font file at `path`. A missing or unusable file is
    // passed over: the program runs on without that font.
    void Register(const QString& path);
    // The font files that the first Ensure registers.
    void SetFiles(const QStringList& paths) { files_ = paths; }
    // Registers the files given to SetFiles, in their order, the first time
    // it is called (after UnregisterAll, never again).
    void Ensure();
    // Removes the registered fonts, the last registered first.
    void UnregisterAll();
    // The font families that the registrations made available.
    QStringList Families() const;
    int Count() const { return int(ids_.size()); }

private:
    QList<int> ids_;
    QStringList files_;
};

} // namespace zen
