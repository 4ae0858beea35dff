#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "lookup_state.h"
#include "parameter_table.h"
#include "phrase.h"
#include "window_port.h"

namespace quorvane {

// What a box reads before anything is chosen in it; a box item like the
// others, shown translated.
inline constexpr std::string_view pleaseSpecify = QUORVANE_KEY("Box items", "Please Specify");

// How often each of the two ticks runs in the program: its two timers,
// Timer1 and Timer2, fire at this interval while the main window is open.
inline constexpr std::chrono::milliseconds tickInterval{100};

// The lookup behind the main window: the selection state and the two refresh
// ticks that turn the current choices into the shown settings. It owns no
// widgets; it works through the window's port. No operation can fail: any
// text at all is accepted. A choice that has no row (an incomplete one, a
// typed near miss, a material that selects no section) shows "n/a" and a
// travel speed of 0, so no setting of another choice stays on screen.
class Lookup {
public:
    Lookup(MainWindowPort& window, const ParameterTable& table);

    // Once, when the window loads, after it has placed itself.
    void startUp();
    // The Timer1 sections that the choice selects (steel), "n/a" for a
    // material text that selects no section, then the travel-speed display.
    void timer1Tick();
    // The Timer2 sections that the choice selects (stainless, aluminum,
    // flux-cored).
    void timer2Tick();
    // The wire-type menu: 1 "Solid Wire", 2 "Flux Core". Lists, flags and
    // outputs follow at the next tick. Any other index changes nothing.
    void switchWireType(int index);

    [[nodiscard]] const LookupState& state() const { return m_state; }
    // The recommendations it looks up.
    [[nodiscard]] const ParameterTable& table() const { return m_table; }

private:
    // Each section of the tick that the wire type and material text select,
    // in the order of the table. Returns the material text as it is after.
    std::string_view lookUpSections(Tick tick);
    void evaluate(const Section& section);
    void rebuildLists(const Section& section);
    void applyRow(const ParameterRow& row);
    // What an n/a row with travel speed 0 shows: every setting and deposition
    // text "n/a". The stored live values stay.
    void clearSettings();
    // The deposition totals of both transfers, short circuit and spray, from
    // the last live row's feed pairs (the name is the design's).
    void rateSC();
    void showTravelSpeed();
    void setOutput(OutputField field, std::string_view text) {
        m_window.setOutputText(field, text);
    }
    [[nodiscard]] std::string_view text(Box box) const { return m_window.choiceBox(box).text(); }

    MainWindowPort& m_window;
    const ParameterTable& m_table;
    LookupState m_state;
};

}  // namespace quorvane
