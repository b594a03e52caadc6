#include "platform/GuiSetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace zen {

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("COURIER NEW"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // DejaVu Sans: a wide sans face of proportions close to Verdana's.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

FontDatabaseLoad::FontDatabaseLoad()
    : loading_([] { QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")); }) {}

FontDatabaseLoad::~FontDatabaseLoad() { loading_.join(); }

QFont DesignFont(const QString& face, double points, bool bold, bool italic) {
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(false);
    f.setStrikeOut(false);
    if (face.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

Qt::WindowFlags FixedWindowFlags(Qt::WindowType type) {
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void SetUpFixedWindow(QWidget* w, const QString& name, const QString& caption, QSize size) {
    InstallFontSubstitutions();
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setFixedSize(size);
}

Hourglass::Hourglass() { SetHourglass(true); }

Hourglass::~Hourglass() { Restore(); }

void Hourglass::Restore() {
    if (on_)
        SetHourglass(false);
    on_ = false;
}

void SetHourglass(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zen
