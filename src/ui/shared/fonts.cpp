/*
 * Requests fonts by family name and registers substitutes under that same name, so the string must
 * match in both functions.
 */
#include "ui/shared/fonts.h"

#include <QFont>
#include <QStringList>

namespace quorvane::ui {

QFont layoutFont(qreal points, bool bold, bool underline) {
    QFont font(QStringLiteral("MS Sans Serif"));
    // Guides Qt's choice where neither the family nor a substitute is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void installFontSubstitutions() {
    // In order of preference: Arimo serves only where Liberation Sans is missing.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

}  // namespace quorvane::ui
