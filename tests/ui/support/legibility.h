#pragma once

#include <QColor>
#include <QPalette>

#include "ui/shared/legibility.h"

class QWidget;

namespace quorvane::ui::test {

using quorvane::ui::contrastRatio;
using quorvane::ui::relativeLuminance;

// The smallest ratio that a text must keep against its background.
inline constexpr double minimumContrast = quorvane::ui::legibleContrast;

// A dark system palette: light text on dark windows.
[[nodiscard]] QPalette darkPalette();

// A dark palette of closer greys: windows #323232, fields #242424.
[[nodiscard]] QPalette greyPalette();

// A high-contrast palette: white text on black, a cyan highlight, the bevel
// colours white and light grey.
[[nodiscard]] QPalette highContrastPalette();

// The text and background colours that a widget paints with, as its palette
// resolves them for its foreground and background roles.
[[nodiscard]] QColor textColour(const QWidget& widget);
[[nodiscard]] QColor backgroundColour(const QWidget& widget);

}  // namespace quorvane::ui::test
