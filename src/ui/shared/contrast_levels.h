#pragma once

namespace quorvane::ui {

// The contrast ratios that the windows keep, from their colours' relative
// luminance (1 for equal colours up to 21 for black on white).

// The smallest contrast at which a text of these windows' sizes stays
// legible.
inline constexpr double legibleContrast = 4.5;

// The smallest contrast at which what identifies a control, its edges, its
// state marks and the focus frame, stays plain to see against what it is
// drawn on.
inline constexpr double visibleContrast = 3.0;

// The smallest contrast of every text, control mark and focus frame in the
// program's high-contrast palette.
inline constexpr double highContrastRatio = 7.0;

}  // namespace quorvane::ui
