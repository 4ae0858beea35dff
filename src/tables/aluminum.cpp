// clang-format off
#include "tables/sections.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the aluminum list rebuild installs, in order; the material box is left as it is.
constexpr std::array<std::string_view, 7> thicknesses{"1/8", "3/16", "1/4", "5/16", "3/8", "7/16", "1/2 up"};
constexpr std::array<std::string_view, 1> gases{"ARGON"};
constexpr std::array<std::string_view, 3> electrodes{".035", ".052", ".063"};

// Solid wire on aluminum: 28 keys of thickness and electrode; the gas is not part of the key.
// ".030" is a key that no list offers.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr), S.C. feed, spray feed, kind.
constexpr std::array<ParameterRow, 28> aluminumRows{{
    // Live rows.
    {"1/8", anyGas, ".035", na, na, na, "21 - 22", "110 - 130", "350 - 400", 26, 10596, 0, noFeed, {350, 400}, spray},
    // The ".052" rows reckon 6408 inches per pound, the sheet's figure for 3/64 aluminum wire,
    // as the data gives it.
    {"1/8", anyGas, ".052", na, na, na, "22 - 23", "120 - 140", "240 - 270", 26, 6408, 0, noFeed, {240, 270}, spray},
    {"3/16", anyGas, ".035", na, na, na, "21 - 22", "120 - 140", "425 - 450", 26, 10596, 0, noFeed, {425, 450}, spray},
    {"3/16", anyGas, ".052", na, na, na, "23 - 24", "140 - 150", "300 - 320", 26, 6408, 0, noFeed, {300, 320}, spray},
    {"1/4", anyGas, ".052", na, na, na, "24 - 25", "150 - 170", "350 - 375", 26, 6408, 0, noFeed, {350, 375}, spray},
    {"1/4", anyGas, ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", 26, 3372, 0, noFeed, {170, 185}, spray},
    {"5/16", anyGas, ".052", na, na, na, "25 - 26", "180 - 220", "400 - 425", 26, 6408, 0, noFeed, {400, 425}, spray},
    {"5/16", anyGas, ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", 26, 3372, 0, noFeed, {170, 185}, spray},
    {"3/8", anyGas, ".052", na, na, na, "26 - 27", "200 - 230", "450 - 485", 26, 6408, 0, noFeed, {450, 485}, spray},
    {"3/8", anyGas, ".063", na, na, na, "26 - 28", "220 - 250", "220 - 230", 26, 3372, 0, noFeed, {220, 230}, spray},
    {"7/16", anyGas, ".052", na, na, na, "27 - 28", "220 - 250", "460 - 480", 26, 6408, 0, noFeed, {460, 480}, spray},
    {"7/16", anyGas, ".063", na, na, na, "28 - 29", "280 - 290", "240 - 270", 26, 3372, 0, noFeed, {240, 270}, spray},
    {"1/2 up", anyGas, ".063", na, na, na, "29 - 30", "280 - 300", "290 - 300", 0, 3372, 0, noFeed, {290, 300}, spray},
    // Every other key.
    // ".030" with "1/8", "3/16", "1/4", "5/16", "3/8", "7/16", "1/2 up"
    naRow("1/8", anyGas, ".030", 0),
    naRow("3/16", anyGas, ".030", 0),
    naRow("1/4", anyGas, ".030", 0),
    naRow("5/16", anyGas, ".030", 0),
    naRow("3/8", anyGas, ".030", 0),
    naRow("7/16", anyGas, ".030", 26),
    naRow("1/2 up", anyGas, ".030", 0),
    // ".035" with "1/4", "5/16", "3/8", "7/16", "1/2 up"
    naRow("1/4", anyGas, ".035", 0),
    naRow("5/16", anyGas, ".035", 0),
    naRow("3/8", anyGas, ".035", 0),
    naRow("7/16", anyGas, ".035", 26),
    naRow("1/2 up", anyGas, ".035", 0),
    // ".052" with "1/2 up"
    naRow("1/2 up", anyGas, ".052", 0),
    // ".063" with "1/8", "3/16"
    naRow("1/8", anyGas, ".063", 0),
    naRow("3/16", anyGas, ".063", 26),
}};

}  // namespace

const Section& aluminumSection() {
    static constexpr Section section{
        "solid wire on aluminum", "Aluminum", false, {}, thicknesses, gases, electrodes, false, aluminumRows, {}};
    return section;
}

}  // namespace quorvane
