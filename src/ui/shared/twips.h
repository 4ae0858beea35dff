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

// The same, at the logical DPI of the screen the widget is on.
[[nodiscard]] int twipsToPixels(const QWidget& widget, int twips);
[[nodiscard]] QRect twipsToPixels(const QWidget& widget, int left, int top, int width, int height);

}  // namespace quorvane::ui
