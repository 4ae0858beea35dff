#pragma once

#include <string_view>

namespace quorvane::test {

// The settings card of solid wire on 1/8 steel plate with "AR 98% / CO2 2%"
// and ".035" wire, a dual row, in inches per minute: what the core, the driver
// and the window must all give for it.
inline constexpr std::string_view dualRowCard =
    "Solid Wire, Steel, 1/8, AR 98% / CO2 2%, .035\n"
    "                      Short circuit  Spray\n"
    "Volts                 21 - 22        23 - 24\n"
    "Amps                  160 - 170      160 - 170\n"
    "W.F.S. (in/min)       280 - 300      320 - 340\n"
    "W.F.S. (m/min)        7.1 - 7.6      8.1 - 8.6\n"
    "Deposition (lbs/hr)   4.81-5.13      5.46-5.79\n"
    "Deposition (kg/h)     2.18-2.33      2.48-2.63\n"
    "Travel speed (I / M)  26\n";
// The line that the window's and the driver's card add under it: the polarity.
inline constexpr std::string_view solidWirePolarityLine = "Polarity: DCEP (electrode positive)\n";

}  // namespace quorvane::test
