#pragma once

class QMenuBar;

namespace quorvane::ui {

// What a screen reader hears of the menus beyond what Qt tells it.
//
// An item with a shortcut key reports the key as an accelerator, so that the
// screen reader says it with the item ("Print Ctrl+P"): Qt's bridge sends a
// menu item's key bindings joined by ";", which Orca reads as "mnemonic;full
// path;accelerator", and Qt's own items give only the bare key, which lands
// in the path and is never spoken. An item of a menu that opens a submenu
// ("Wire Type") is expandable, collapsed while its submenu is closed and
// expanded while it is open, a cue that it opens. The titles of the menu
// bar, check items and items without a shortcut stay Qt's.
//
// Installed once, after the QApplication: interfaces are made the first time
// assistive technology asks for an item, and kept.
void installMenuInterfaces();

// Right and Left in an open menu of the bar open the neighbouring menu with no
// item current, as F10 opens the first one, so that a screen reader speaks
// the menu's title (it passes over a title whose first item takes the focus
// at once); Down reaches the first item. Right on an item with a submenu
// still opens the submenu. When Left or Escape closes a submenu, its item in
// the menu below is reported focused again, so that the screen reader says
// where the keyboard is.
void addMenuTitleKeys(QMenuBar& bar);

}  // namespace quorvane::ui
