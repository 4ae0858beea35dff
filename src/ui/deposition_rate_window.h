#pragma once

#include <QWidget>

namespace quorvane::ui {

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
