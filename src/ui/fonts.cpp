/*
 * Gives two font families the same ordered fallback list in Qt; repeating the call adds no
 * duplicates.
 */
#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace quorvane::ui {

void installFontSubstitutions() {
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

}  // namespace quorvane::ui
