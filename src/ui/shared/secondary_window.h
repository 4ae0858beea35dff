#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/shared/control_design.h"
#include "ui/shared/placement.h"

class QLabel;
class QPushButton;

namespace quorvane::ui {

// A plain-text label at its place on the window's content surface, as its
// row of the window's table describes it, with its text in the language on
// screen (the window's tr() of the row's text) at the top of its box.
// Unless it is selectable, it takes no focus and does nothing when clicked; a
// selectable one (its text can be selected with the mouse and the keyboard,
// and copied) takes the focus by Tab and by a click, does nothing beyond
// selecting its text, and frames its text while it has the focus.
QLabel* addTextLabel(QWidget& content, const ControlDesign& design, const QString& text);

// Presents the window to assistive technology as a dialog, named by its
// title: screen readers then read its title and its texts as it opens, where
// a plain window is a mere filler. Call it first in the window's
// constructor, before anything asks for the window's interface; the
// description (describeWindow) follows once its first text exists.
void presentAsDialog(QWidget& window);

// Gives the window its first text as its description to assistive
// technology.
void describeWindow(QWidget& window, const QLabel& firstText);
// Gives the window a description of its own: one short sentence that none of
// its texts repeats, for a window whose first text is long (a screen reader
// reads the description and then the texts).
void describeWindow(QWidget& window, const QString& description);

// The window's "&Close" button (Command1) at its place on the window's
// content surface, closing the window; Escape and Ctrl+W close it too.
QPushButton* addCloseButton(QWidget& content, const TwipsRect& twips);

// The one window of a kind: shows the open one in front, where it is, or
// makes, places and shows a new one when none is open. A window that was
// closed and waits for deletion counts as gone.
template <typename Window>
Window* openSingleInstance(QPointer<Window>& instance) {
    if (instance != nullptr && instance->isVisible()) {
        instance->setWindowState(instance->windowState() & ~Qt::WindowMinimized);
        instance->raise();
        instance->activateWindow();
        return instance;
    }
    auto* window = new Window;
    instance = window;
    placeWindow(*window);
    window->show();
    return window;
}

}  // namespace quorvane::ui
