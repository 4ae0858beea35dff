#pragma once

#include <QRect>
#include <QtGlobal>

class QWidget;

namespace quorvane::ui {

// The window layouts are given in twips: 1/1440 inch, 15 twips to a logical
// pixel at 96 dots per inch. A logical pixel is twips × logical DPI ÷ 1440;
// Qt's device-pixel ratio then takes care of high-DPI screens.
inline constexpr int twipsPerInch = 1440;

[[nodiscard]] int twipsToPixels(int twips, qreal logicalDpi);
[[nodiscard]] QRect twipsToPixels(QRect twips, qreal logicalDpi);

// The dots per inch at which a widget's layout is drawn: the logical DPI of
// its screen, times the program's zoom.
[[nodiscard]] qreal layoutDpi(const QWidget& widget);

// The same, at the layout DPI of the widget.
[[nodiscard]] int twipsToPixels(const QWidget& widget, int twips);
[[nodiscard]] QRect twipsToPixels(const QWidget& widget, int left, int top, int width, int height);
[[nodiscard]] QRect twipsToPixels(const QWidget& widget, QRect twips);

}  // namespace quorvane::ui
