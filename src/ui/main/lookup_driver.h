#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/lookup.h"
#include "core/parameter_table.h"
#include "ui/shared/choice_on_screen.h"

namespace quorvane::ui {

class MainPanel;
class TickSource;

// Runs the lookup over the main window's panel: the ticks of the tick
// source, the tick pair after each input, and the guard that keeps what the
// lookup writes from being taken as input.
class LookupDriver final : public ChoiceOnScreen {
    Q_OBJECT

public:
    LookupDriver(MainPanel& panel, const ParameterTable& table, TickSource& ticks);

    [[nodiscard]] const Lookup& lookup() const { return m_lookup; }
    // Why the choice on screen has no recommendation; empty while it has one.
    [[nodiscard]] std::string reasonText() const;
    // The polarity to set for the choice on screen (see polarityText).
    [[nodiscard]] std::string polarityText() const;
    // Called after every step of the lookup, once the boxes' lists are
    // finished: at start-up, at each tick and after each input.
    void followEachStep(std::function<void()> follow) { m_follow = std::move(follow); }

    // Start-up and one tick pair, so that the first frame shows every output.
    void startUp();
    // From now on the tick source's ticks run the lookup; it starts ticking.
    void start();
    void stop();

    // Something the user did may have changed the choice: runs a Timer2 tick
    // and then a Timer1 tick at once, which settles the outputs for the choice
    // on screen, and then raises inputSettled(). Ignored while the lookup
    // runs, so that what the lookup writes never starts another lookup.
    void inputHappened();
    // A pick of a Wire Type item: the lookup switches the wire type, then the
    // input settles.
    void switchWireType(int index);

    // The choice on screen.
    [[nodiscard]] std::string_view boxText(Box box) const override;
    [[nodiscard]] std::int16_t wireType() const override;
    [[nodiscard]] const ParameterTable& table() const override;
    void putChoice(std::span<const BoxText> texts) override;

signals:
    // After the tick pair of each input, with the outputs of the new choice on
    // screen.
    void inputSettled();
    // After putChoice has settled the choice it put.
    void choicePut();

private:
    // Runs one step of the lookup; the boxes' signals that its writes raise
    // are not taken as input meanwhile.
    template <typename Step>
    void runLookup(Step step);

    MainPanel& m_panel;
    TickSource& m_ticks;
    Lookup m_lookup;
    std::function<void()> m_follow;
    bool m_lookupRunning = false;
};

}  // namespace quorvane::ui
