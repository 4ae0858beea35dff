/*
 * Converts layout measures in twips to whole pixels; the widget overloads take their scale from
 * layoutDpi(), the one place where the zoom enters.
 */
#include "ui/shared/twips.h"

#include <QWidget>
#include <QtMath>

#include "ui/shared/zoom.h"

namespace quorvane::ui {

int twipsToPixels(int twips, qreal logicalDpi) {
    // Rounded once, after the division: 100 twips at 96 dpi are 6.67, so 7.
    return qRound(twips * logicalDpi / twipsPerInch);
}

QRect twipsToPixels(QRect twips, qreal logicalDpi) {
    // Convert the edges rather than the sizes, so that boxes that meet in
    // twips still meet in pixels.
    const int left = twipsToPixels(twips.left(), logicalDpi);
    const int top = twipsToPixels(twips.top(), logicalDpi);
    // QRect::right() is one less than left plus width, hence the sum. At 96 dpi, left 20 and width
    // 20 give edges 1 and 3.
    const int right = twipsToPixels(twips.left() + twips.width(), logicalDpi);
    const int bottom = twipsToPixels(twips.top() + twips.height(), logicalDpi);
    return {left, top, right - left, bottom - top};
}

qreal layoutDpi(const QWidget& widget) {
    // The horizontal DPI serves both axes; 96 at 150 % gives 144.
    return widget.logicalDpiX() * zoomFactor();
}

int twipsToPixels(const QWidget& widget, int twips) {
    return twipsToPixels(twips, layoutDpi(widget));
}

QRect twipsToPixels(const QWidget& widget, int left, int top, int width, int height) {
    return twipsToPixels(QRect(left, top, width, height), layoutDpi(widget));
}

QRect twipsToPixels(const QWidget& widget, QRect twips) {
    return twipsToPixels(twips, layoutDpi(widget));
}

}  // namespace quorvane::ui
