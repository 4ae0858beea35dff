#pragma once

class QMenuBar;
class QWidget;

namespace quorvane::ui {

// Ctrl+W closes the window, as its Close button or close box does; with
// closesOnEscape, so does Escape. The keys work wherever the focus is in the
// window, and add nothing to its menus.
void addCloseKeys(QWidget& window, bool closesOnEscape);

// F10 opens the first menu of the menu bar; from there the arrow keys move
// through the menus and Escape leaves them, giving the focus back. Where the
// style lets Alt enter the menu bar, F10 enters it the same way, so that the
// menu bar has the focus while the menus are used, and opens the first menu
// with no item current, so that a screen reader speaks the menu's title; Down
// reaches the first item. Otherwise the first item is current. Each menu is
// named after its title for assistive technology.
void addMenuBarKey(QMenuBar& bar);

}  // namespace quorvane::ui
