#pragma once

#include <string_view>

#include "lookup.h"
#include "memory_window.h"
#include "parameter_table.h"
#include "window_port.h"

namespace quorvane {

// The steps a user takes at the main window to reach a section and choose one
// of its rows. The tests, the worked examples, the benchmarks and the
// screenshot tool all drive a lookup through these, over the in-memory window
// or the real one, so that none of them spells the steps out again.
class UserSteps {
public:
    UserSteps() = default;
    UserSteps(const UserSteps&) = delete;
    UserSteps& operator=(const UserSteps&) = delete;
    virtual ~UserSteps() = default;

    virtual ChoiceBox& box(Box box) = 0;
    // The wire-type menu.
    virtual void switchWireType(int index) = 0;
    // One tick of each timer, in the order of this side's clock.
    virtual void ticks() = 0;

    void type(Box which, std::string_view text) { box(which).setText(text); }
    // Chooses the wire type and the material that select the section and lets
    // its list rebuild run. The flux-cored section is selected by the wire
    // type alone and its rebuild sets the material box to "Please Specify".
    void openSection(const Section& section);
    // Types the row's key into the boxes that the section matches.
    void enterKey(const Section& section, const ParameterRow& row);
};

// A started lookup over an in-memory window.
class MemoryDesk final : public UserSteps {
public:
    explicit MemoryDesk(const ParameterTable& table) : m_lookup(m_window, table) {
        m_lookup.startUp();
    }

    ChoiceBox& box(Box which) override { return m_window.box(which); }
    void switchWireType(int index) override { m_lookup.switchWireType(index); }
    // A Timer2 tick, then a Timer1 tick: a travel speed that a Timer2 row sets
    // is on screen when the pair is done.
    void ticks() override {
        m_lookup.timer2Tick();
        m_lookup.timer1Tick();
    }

    [[nodiscard]] MemoryWindow& window() { return m_window; }
    [[nodiscard]] const MemoryWindow& window() const { return m_window; }
    [[nodiscard]] Lookup& lookup() { return m_lookup; }
    [[nodiscard]] const Lookup& lookup() const { return m_lookup; }

private:
    MemoryWindow m_window;
    Lookup m_lookup;
};

}  // namespace quorvane
