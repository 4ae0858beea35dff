#pragma once

namespace quorvane::ui {

// Whether the user chose a widget style for this run: "-style NAME" or
// "-style=NAME" on the command line (one or two leading dashes, as Qt takes
// them), or a non-empty QT_STYLE_OVERRIDE. Call it with main's arguments
// before the QApplication is made, which removes the arguments it takes.
[[nodiscard]] bool styleChosenByUser(int argc, const char* const* argv);

// The program's widget style: Fusion, unless the user chose one. The window
// layouts are drawn for a compact style (the choice boxes are 21 pixels
// high), and Fusion draws every control from the palette, so the desktop's
// light or dark colours reach every control. The desktop's palette is kept.
// Call once, after the QApplication is made and before any window is built.
void useProgramStyle(bool chosenByUser);

}  // namespace quorvane::ui
