#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvane::ui::test {

// One text as it is painted: where it is, the colour that most pixels of its
// rectangle have (what it is drawn on) and the pixel of highest contrast
// against that (its ink).
struct PaintedText {
    QString what;
    QColor background;
    QColor ink;
    double contrast = 0.0;
};

// Grabs the window (or menu) as it is painted and samples every visible text
// in it: labels, button captions, the text fields of choice boxes, the menu
// bar's titles, a menu's items and the cells of the inches-per-pound sheet,
// each in the rectangle its text takes. A selected text and a menu's current
// item are left out: they are drawn in the desktop's own selection colours.
[[nodiscard]] QList<PaintedText> paintedTexts(QWidget& window);

// The painted texts whose ink keeps less than minimumContrast against what
// it is drawn on, or that show no ink at all, one line each.
[[nodiscard]] QStringList paintedContrastProblems(QWidget& window);

}  // namespace quorvane::ui::test
