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

// The outer size of a top-level window: its frame size once the window
// system has framed it; before that, its size with the frame estimated from
// the style's figures for a title bar and a border.
[[nodiscard]] QSize outerSizeOf(const QWidget& window);

// Places a top-level window that has not yet been shown, from its outer size
// (see outerSizeOf) and the available area of its screen.
void placeWindow(QWidget& window);

}  // namespace quorvane::ui
