#pragma once

#include <cstdint>

namespace quorvane {

// The values of WireType, as the wire-type menu sets them.
inline constexpr std::int16_t solidWire = 1;      // "Solid Wire"
inline constexpr std::int16_t fluxCoredWire = 2;  // "Flux Core"

// The values of a list-population flag.
inline constexpr std::int16_t listsNotInstalled = 0;
inline constexpr std::int16_t listsInstalled = 1;

// The variables behind the main window, one set for the life of the window.
// Every field starts at 0, which is also how an unset value behaves.
struct LookupState {
    std::int16_t WireType = 0;  // solidWire or fluxCoredWire once started

    // List-population flags: listsInstalled while the installed lists are
    // those of the section.
    std::int16_t Comb2CountSteel = 0;
    std::int16_t Comb2CountSS = 0;
    std::int16_t comb2flux = 0;
    std::int16_t comb2alum = 0;

    // Values of the last live row.
    double GasIndex = 0;            // rate add, pounds per hour
    std::int16_t DepRateCon = 0;    // inches of wire per pound
    std::int16_t DepRatelowSC = 0;  // wire feed speeds, inches per minute
    std::int16_t DepRatehighSC = 0;
    std::int16_t DepRatelowSP = 0;
    std::int16_t DepRatehighSP = 0;

    // Deposition totals in pounds per hour, whole hundredths.
    double DepRateLowSCtotal = 0;
    double DepRatehighSCtotal = 0;
    double DepRatelowSPtotal = 0;
    double DepRatehighSPtotal = 0;

    std::int16_t TravelSpeed = 0;  // inches per minute
};

}  // namespace quorvane
