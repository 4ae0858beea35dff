#pragma once

#include <QObject>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <functional>

class QFont;
class QWidget;

namespace quorvane::ui {

// The program's text size: one zoom for all its windows, in steps. Every
// window lays out its controls at the zoomed twip scale (twipsToPixels), and
// the fonts and the style's marks grow by the same factor.
inline constexpr std::array<int, 7> zoomSteps{100, 125, 150, 175, 200, 250, 300};

[[nodiscard]] int zoomPercent();
[[nodiscard]] qreal zoomFactor();

// Sets the zoom to the nearest step at or below `percent` (100 below the
// first), then lays every window out again. Returns the step taken.
int setZoomPercent(int percent);
void zoomIn();
void zoomOut();
void zoomToActualSize();

// Calls `relayout` after each zoom change for as long as `context` lives.
void followZoom(QObject& context, std::function<void()> relayout);

// The font of a layout control at the zoom, remembered so that each zoom
// step sets it again: `points` is its size at 100 %.
void setZoomedFont(QWidget& widget, const QFont& font);

// The geometry of a control in twips, at the zoom, set again at each step.
void placeInTwips(QWidget& widget, QRect twips);

// A window's content area of `designTwips`, resized at each step; the window
// grows or shrinks by as much.
void sizeContentInTwips(QWidget& content, QSize designTwips);

// The window's own font (for its parts without a font of their own: the menu
// bar, the message line, tables) at the zoom.
void zoomWindowFont(QWidget& window);

// Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 in a window without a menu that
// carries them.
void addZoomKeys(QWidget& window);

// The keys, for the menu items that carry them.
[[nodiscard]] QList<QKeySequence> zoomInKeys();
[[nodiscard]] QKeySequence zoomOutKey();
[[nodiscard]] QKeySequence actualSizeKey();

}  // namespace quorvane::ui
