#pragma once

#include <cstdint>
#include <string>

#include "settings_chart.h"
#include "window_port.h"

namespace quorvane {

// The name of a PDF file that a page of the choice on screen is suggested to
// be printed into: the box texts as they stand, "Steel 1-8 AR 98 CO2 2
// .035.pdf" (no material for flux-cored wire, which starts "Flux"). A text
// that is not yet chosen (a box at "Please Specify", or empty) makes the
// name say so: "Steel 1-8 gas not chosen .035.pdf". The name is safe in a
// file name on Linux, Windows and macOS (see safeFileName) and ends in
// ".pdf", which is its only extension.
[[nodiscard]] std::string settingsFileName(const MainWindowPort& window, std::int16_t wireType);

// The same for the settings chart: "Chart Steel AR 98 CO2 2.pdf", or
// "Chart Aluminum.pdf" where the rows take any gas.
[[nodiscard]] std::string chartFileName(const SettingsChart& chart, std::string_view material);

// A text made into a file name with ".pdf" after it: a "/" between blanks
// goes with them, any other "/" becomes "-"; "\\", ":", "*", "?", "\"",
// "<", ">", "|", "%" and control characters are left out; runs of blanks
// become one, none at either end; at most 100 characters with the ".pdf",
// cut at a whole character; "Quorvane" where nothing is left. A "." stays
// (".035"): ".pdf" after it is what a print dialog takes for the extension.
[[nodiscard]] std::string safeFileName(std::string_view text);

}  // namespace quorvane
