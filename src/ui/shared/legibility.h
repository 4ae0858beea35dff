#pragma once

#include <QColor>
#include <QPalette>

#include "ui/shared/contrast_levels.h"

class QWidget;

namespace quorvane::ui {

// The relative luminance of a colour, 0 for black to 1 for white (sRGB
// channels made linear, weighted 0.2126, 0.7152 and 0.0722).
[[nodiscard]] double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from their relative luminance: 1 for
// equal colours up to 21 for black on white.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// The one rule for every colour the windows draw a text in: the designed
// colour wherever it keeps legibleContrast against the background; otherwise
// its nearest legible variant, the colour of the same hue and saturation
// whose lightness is closest to the designed one among those that do (so dark
// red on a dark window becomes a light red). Always an opaque colour of whole
// 8-bit channels, as it will be painted. Under the program's high contrast
// (useHighContrast), the same at highContrastRatio.
[[nodiscard]] QColor legibleColour(const QColor& designed, const QColor& background);

// The rule of legibleColour for any smallest contrast: the designed colour
// where it keeps `minimum` against the background, otherwise the variant of
// the same hue and saturation of nearest lightness that does (or black or
// white, whichever contrasts more, where none does).
[[nodiscard]] QColor contrastingColour(const QColor& designed, const QColor& background,
                                       double minimum);

// Keeps the designed colours of a window (see setDesignedColour) legible
// from now on: they are worked out again whenever the window's palette
// changes. Everything else in the window is drawn in the desktop's palette as
// it is. Call it once from the window's constructor.
void keepTextsLegible(QWidget& window);

// Gives a widget a designed colour for a role of its palette: its text colour
// (QPalette::WindowText) or, for a widget that fills itself, such as a rule,
// its fill (QPalette::Window). The widget shows legibleColour(designed, the
// colour of the surface it is drawn on), now and after every palette change
// of its window; keepTextsLegible is set up for the window if it was not.
void setDesignedColour(QWidget& widget, QPalette::ColorRole role, const QColor& designed);

}  // namespace quorvane::ui
