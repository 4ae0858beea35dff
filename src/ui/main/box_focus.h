#pragma once

class QComboBox;

namespace quorvane::ui {

// Keeps what a choice box's text field shows across a trip of the focus
// elsewhere: when the focus comes back to the box from the menu bar or one
// of its menus, from another window of the program or from another
// application, the text's caret and selection are as they were when it left
// (Qt drops the selection when the menu bar takes the focus). A box that
// reads "Please Specify" gets the focus with its whole text selected by any
// route but a click of the mouse, so that what the user types replaces it.
void keepSelectionAcrossFocus(QComboBox& box);

}  // namespace quorvane::ui
