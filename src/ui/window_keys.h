#pragma once

class QMenuBar;
class QWidget;

namespace quorvane::ui {

// Ctrl+W closes the window, as its Close button or close box does; with
// closesOnEscape, so does Escape. The keys work wherever the focus is in the
// window, and add nothing to its menus.
void addCloseKeys(QWidget& window, bool closesOnEscape);

// F10 opens the first menu of the menu bar with its first item current, as
// on GNOME and KDE; from there the arrow keys move through the menus and
// Escape leaves them.
void addMenuBarKey(QMenuBar& bar);

}  // namespace quorvane::ui
