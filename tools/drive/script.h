#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/lookup.h"
#include "core/memory_window.h"
#include "core/metric_view.h"

namespace quorvane::drive {

// The whole state of a lookup and its in-memory window as one line of JSON,
// as `show` prints it, with why the choice has no recommendation (over the
// program's recommendation tables).
[[nodiscard]] std::string stateJson(const MemoryWindow& window, const LookupState& state);

// The lookup with an in-memory window, driven by script commands:
//
//   tick            a Timer1 tick, then a Timer2 tick
//   tick1, tick2    one tick of that timer
//   wire N          the wire-type switch, N 1 (solid) or 2 (flux-cored)
//   unit N          choose travel unit N: 1 I / M, 2 CM / M, 3 MM / S
//   set N TEXT      the current text of ComboN (N 1 to 4) becomes TEXT, kept exactly
//   show            print the whole state as one JSON object on one line
//   card            print the settings card of the choice, then an empty line
//   view V          the card in the metric or the inch view, V "metric" or "inch";
//                   "metric" also chooses CM / M, as the window's Metric Units does
//
// Empty lines and lines starting with '#' are ignored; a line that starts
// with a blank is refused, and so is a "set" whose text ends in a carriage
// return.
class Script {
public:
    // Start-up is done on construction.
    Script();

    // Runs one line. Returns an empty text when the line is good, otherwise
    // what is wrong with it (and nothing has been done), printable as it is.
    [[nodiscard]] std::string run(std::string_view line, std::ostream& out);

    // The whole state as one line of JSON.
    [[nodiscard]] std::string show() const;

    // The same state as it stands: the lookup's values and its window.
    [[nodiscard]] const LookupState& state() const { return m_lookup.state(); }
    [[nodiscard]] const MemoryWindow& window() const { return m_window; }

private:
    // The commands without an argument: tick, tick1, tick2, show and card.
    void runPlain(std::string_view command, std::ostream& out);
    [[nodiscard]] std::string runWire(std::optional<std::string_view> argument);
    [[nodiscard]] std::string runUnit(std::optional<std::string_view> argument);
    [[nodiscard]] std::string runSet(std::optional<std::string_view> argument);
    [[nodiscard]] std::string runView(std::optional<std::string_view> argument);

    MemoryWindow m_window;
    Lookup m_lookup;
    UnitView m_view = UnitView::Inch;
};

// The longest line a script may have, without its line feed: 1 MiB.
inline constexpr std::size_t lineLimit = std::size_t{1} << 20;

// Runs a whole script from `in`, holding one line of at most lineLimit bytes
// at a time. Returns the exit status: 0 when every line was good and all
// output written; 2 at the first bad line or the first longer than
// lineLimit, after writing one line naming it to `err` (words of the line
// quoted with control characters escaped, and a hint when the line ends in a
// carriage return); 1 when reading `in` or writing `out` fails, or memory
// runs out, after one line naming that.
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorvane::drive
