#pragma once

#include <QColor>
#include <initializer_list>

namespace quorvane::ui {

// The relative luminance of a colour, 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from their relative luminance: 1 for
// equal colours up to 21 for black on white.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The smallest contrast at which a text of this window's sizes stays legible.
inline constexpr double legibleContrast = 4.5;

// The first of the candidates that is legible on the background, or, when
// none is, the one of highest contrast.
[[nodiscard]] QColor legibleColour(std::initializer_list<QColor> candidates,
                                   const QColor& background);

}  // namespace quorvane::ui
