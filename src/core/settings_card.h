#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parameter_table.h"
#include "window_port.h"

namespace quorvane {

// A plain-text card of the choice on screen and its settings, to paste into a
// weld record or a message:
//
//   Solid Wire, Steel, 1/8, AR 98% / CO2 2%, .035
//                         Short circuit  Spray
//   Volts                 21 - 22        23 - 24
//   ...
//   Travel speed (I / M)  26
//
// The first line names the wire type and the box texts exactly as the boxes
// hold them (no material for flux-cored wire). Below it, a table of the
// output texts as shown, with the metric equivalents of the wire feed speeds
// and deposition rates, and the travel speed in the chosen unit. Columns are
// aligned with blanks, at least two between columns; every line ends with
// "\n" and none with a blank. Where the choice has no recommendation, a last
// line gives `reason`, why not (see noRecommendationReason), if not empty.
// Below the table, a line "Polarity: ..." gives `polarity` (see
// polarityText), if not empty.
//
// In the metric view the box texts are those the boxes show for the lists of
// `section` (see shownItem), and the metric lines come before the lines in
// inches and pounds.
[[nodiscard]] std::string settingsCard(const MainWindowPort& window, std::int16_t wireType,
                                       std::string_view reason = {}, std::string_view polarity = {},
                                       const Section* section = nullptr);

// One line of the card's table: its name and the texts of its two columns.
struct SettingsLine {
    std::string label;
    std::string shortCircuit;
    std::optional<std::string> spray;  // none on the travel speed line
};

// The card as data, for the card itself and the printed page: the choice
// line, then the table, its first line the column heading ("", "Short
// circuit", "Spray").
struct SettingsSheet {
    std::string choiceLine;
    std::vector<SettingsLine> lines;
};
[[nodiscard]] SettingsSheet settingsSheet(const MainWindowPort& window, std::int16_t wireType,
                                          const Section* section = nullptr);

// Whether the window shows any setting of the choice on screen: false where
// every volts, amps, wire feed and deposition text reads "n/a".
[[nodiscard]] bool hasRecommendation(const MainWindowPort& window);

}  // namespace quorvane
