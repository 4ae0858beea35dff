#pragma once

class QStyle;

namespace quorvane::ui {

// Whether the user chose a widget style for this run: "-style NAME" or
// "-style=NAME" on the command line (one or two leading dashes, as Qt takes
// them), or a non-empty QT_STYLE_OVERRIDE. Call it with main's arguments
// before the QApplication is made, which removes the arguments it takes.
[[nodiscard]] bool styleChosenByUser(int argc, const char* const* argv);

// The program's own style: Fusion, with every mark that identifies a control
// drawn plain to see on whatever palette it is given. The radio buttons' rings
// and dots and the edges of the choice boxes keep Fusion's colours where these
// reach visibleContrast against what they are drawn on (highContrastRatio
// under the program's high-contrast palette, see markContrast), and otherwise
// take the nearest shade that does; the focused control is framed two pixels
// wide in the highlight colour, or its nearest shade that reaches it.
// Its base style is Fusion, whose name it reports through baseStyle(). The
// caller owns it (QApplication::setStyle takes it over). None if Fusion is
// not available.
[[nodiscard]] QStyle* makeProgramStyle();

// The program's widget style: its own style over Fusion (makeProgramStyle),
// unless the user chose one, which is then left as it is. The window layouts
// are drawn for a compact style (the choice boxes are 21 pixels high), and
// Fusion draws every control from the palette, so the desktop's light or
// dark colours reach every control. The desktop's palette is kept. Call
// once, after the QApplication is made and before any window is built.
void useProgramStyle(bool chosenByUser);

}  // namespace quorvane::ui
