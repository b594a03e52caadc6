#include "platform/GuiSetup.h"

#include <QFont>
#include <QStringList>

namespace zen {

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("COURIER NEW"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"),
                                           QStringLiteral("DejaVu Sans")});
    // DejaVu Sans: a wide sans face of proportions close to Verdana's.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace zen
