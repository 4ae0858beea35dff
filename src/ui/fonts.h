#pragma once

namespace quorvane::ui {

// The window layouts name "MS Sans Serif" and Arial, which Linux does not
// have. Maps them to metric-compatible faces (Liberation Sans, the Arial
// metric) so that every caption fits the box it was laid out for. Call once,
// after the application object exists and before any window is built.
void installFontSubstitutions();

}  // namespace quorvane::ui
