#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace quorvane::ui {

// What the window is, in one sentence, as assistive technology is told it.
[[nodiscard]] inline QString depositionRateDescription() {
    return QCoreApplication::translate(
        "quorvane::ui::DepositionRateWindow",
        "How the deposition rate is worked out, and how many inches of wire "
        "make a pound.");
}

// Form2: how the deposition rate is obtained, as an equation, and the sheet
// of inches of wire per pound. Fixed content; reads nothing from the lookup.
class DepositionRateWindow final : public QWidget {
    Q_OBJECT

public:
    // Shows the one deposition rate window: brings an open one to the front
    // where it is, or makes one, places it and shows it without blocking. It
    // has no owner and is released when closed.
    static DepositionRateWindow* open();

    DepositionRateWindow();
};

}  // namespace quorvane::ui
