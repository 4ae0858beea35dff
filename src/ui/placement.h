#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvane::ui {

// Where a window of the given outer size (frame, title bar and menu bar
// included) goes on a screen area: centred across it, a quarter of the free
// height above it and three quarters below.
[[nodiscard]] QPoint placementFor(QSize outerSize, const QRect& screenArea);

// Places a top-level window that has not yet been shown, from its outer size
// and the available area of its screen. The frame of a window that was never
// shown is not known yet, so it is estimated from the platform's usual frame.
void placeWindow(QWidget& window);

}  // namespace quorvane::ui
