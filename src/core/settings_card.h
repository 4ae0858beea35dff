#pragma once

#include <cstdint>
#include <string>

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
// "\n" and none with a blank.
[[nodiscard]] std::string settingsCard(const MainWindowPort& window, std::int16_t wireType);

}  // namespace quorvane
