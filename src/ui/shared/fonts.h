#pragma once

#include <QFont>

namespace quorvane::ui {

// A font of the window layouts: "MS Sans Serif", as substituted below, at a
// size in points and a style.
[[nodiscard]] QFont layoutFont(qreal points, bool bold = false, bool underline = false);

// The window layouts name "MS Sans Serif" and Arial, which Linux does not
// have. Maps them to metric-compatible faces (Liberation Sans, the Arial
// metric) so that every caption fits the box it was laid out for. Call once,
// after the application object exists and before any window is built.
void installFontSubstitutions();

}  // namespace quorvane::ui
