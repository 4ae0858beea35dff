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

// The top-left corner that keeps a window's frame, put at `frame`, on the
// screen area: across and down separately, the whole frame inside where it
// fits, and its left or top edge on the area's where it is wider or higher
// than the area. A frame already inside stays where it is.
[[nodiscard]] QPoint keptInside(const QRect& frame, const QRect& screenArea);

// The outer size of a top-level window: its frame size once the window
// system has framed it; before that, its size with the frame estimated from
// the style's figures for a title bar and a border.
[[nodiscard]] QSize outerSizeOf(const QWidget& window);

// Places a top-level window that has not yet been shown on the available
// area of its screen: by placementFor its outer size (see outerSizeOf), then
// kept inside the area. Its maximum size becomes the area's size less its
// frame, so that the window with its frame fits the area, and follows the
// available area of whichever screen it is on, and the frame, from then on. A window
// whose content scrolls and that the area cuts in one direction is given the
// room of the scroll bar across the other, where the area has it.
void placeWindow(QWidget& window);

// Moves a shown window, frame included, back inside its screen's available
// area where it has left it, keeping its top-left corner where it can.
void keepOnScreen(QWidget& window);

}  // namespace quorvane::ui
