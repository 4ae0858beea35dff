#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace quorvane::ui::test {

// The WCAG relative luminance of a colour and the contrast ratio of two.
[[nodiscard]] double relativeLuminance(const QColor& colour);
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The smallest ratio that a text must keep against its background.
inline constexpr double minimumContrast = 4.5;

// A dark system palette: light text on dark windows.
[[nodiscard]] QPalette darkPalette();

// The text and background colours that a widget paints with, as its palette
// resolves them for its foreground and background roles.
[[nodiscard]] QColor textColour(const QWidget& widget);
[[nodiscard]] QColor backgroundColour(const QWidget& widget);

}  // namespace quorvane::ui::test
