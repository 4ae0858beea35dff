#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/control_design.h"
#include "ui/placement.h"

class QLabel;
class QPushButton;

namespace quorvane::ui {

// A plain-text label at its place in the window, as its row of the window's
// table describes it, its text at the top of its box. Unless it is
// selectable, it takes no focus and does nothing when clicked; a selectable
// one (its text can be selected with the mouse and the keyboard, and copied)
// takes the focus by Tab and by a click and does nothing beyond selecting its
// text.
QLabel* addTextLabel(QWidget& window, const ControlDesign& design);
// The same with a text that the window fills in, for a row without one.
QLabel* addTextLabel(QWidget& window, const ControlDesign& design, const QString& text);

// The window's "&Close" button (Command1) at its place, closing the window;
// Escape and Ctrl+W close it too.
QPushButton* addCloseButton(QWidget& window, const TwipsRect& twips);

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
