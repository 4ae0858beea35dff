#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/placement.h"

class QLabel;
class QPushButton;

namespace quorvane::ui {

// The colours of the deposition rate and About windows. Their red and blue
// texts were chosen for the light grey window of a classic desktop and are
// unreadable on a dark one, so these windows keep that light grey window with
// black text (and a matching button, base and selection) whatever the
// desktop's palette is.
[[nodiscard]] QPalette secondaryWindowPalette();

struct TextLabelDesign {
    QString name;
    QRect twips;  // left, top, width and height in twips
    QString text;
    QFont font;
    std::optional<QColor> colour;  // none: the window's text colour
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
};

// A plain-text label at its place in the window, its text at the top of its
// box. It takes no focus and does nothing when clicked.
QLabel* addTextLabel(QWidget& window, const TextLabelDesign& design);

// The window's "&Close" button (Command1) at its place, closing the window.
QPushButton* addCloseButton(QWidget& window, const QRect& twips);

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
