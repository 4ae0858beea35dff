#pragma once

#include "core/user_steps.h"

namespace quorvane::ui {

class Form1;
class SteppedTicks;

// The user's steps on the real main window, for the tools and benchmarks that
// drive it: typing into its boxes, its wire-type menu, and ticks stepped by
// hand. The window must tick on a SteppedTicks source.
class Form1Steps final : public UserSteps {
public:
    explicit Form1Steps(Form1& form);

    ChoiceBox& box(Box which) override;
    // Picks the item of the Wire Type menu, as a click on it does.
    void switchWireType(int index) override;
    // A Timer1 tick, then a Timer2 tick.
    void ticks() override;

private:
    Form1& m_form;
    SteppedTicks& m_ticks;
};

}  // namespace quorvane::ui
