// clang-format off
#include "tables/sections.h"
#include "tables/metric_sizes.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the aluminum list rebuild installs, in order; the material box is left as it is.
constexpr std::array<std::string_view, 7> thicknesses{"1/8", "3/16", "1/4", "5/16", "3/8", "7/16", QUORVANE_KEY("Box items", "1/2 up")};
constexpr std::array<std::string_view, 1> gases{QUORVANE_KEY("Box items", "ARGON")};
constexpr std::array<std::string_view, 3> electrodes{".035", ".052", ".063"};

// The metric plate sizes that a welder buys, in tenths of a millimetre, and the thickness whose
// settings each takes: the nearest of the list, and every size from 12 mm up for "1/2 up". A size
// that lies as near one thickness as the next (4 mm) takes none.
constexpr std::array<PlateSize, 14> plateSizes{{{30, "1/8"}, {50, "3/16"}, {60, "1/4"}, {80, "5/16"}, {100, "3/8"}, {110, "7/16"}, {120, thicknesses.back()}, {150, thicknesses.back()}, {160, thicknesses.back()}, {200, thicknesses.back()}, {250, thicknesses.back()}, {300, thicknesses.back()}, {400, thicknesses.back()}, {500, thicknesses.back()}}};

// Solid wire on aluminum: 28 keys of thickness and electrode; the gas is not part of the key.
// ".030" is a key that no list offers.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr). The feed pairs and the kind of a row
// follow from its texts.
constexpr std::array<ParameterRow, 28> aluminumRows{{
    // Live rows.
    {"1/8", anyGas, ".035", na, na, na, "21 - 22", "110 - 130", "350 - 400", 26, 10596, 0},
    // The ".052" rows reckon 6408 inches per pound, the sheet's figure for 3/64 aluminum wire,
    // as the data gives it.
    {"1/8", anyGas, ".052", na, na, na, "22 - 23", "120 - 140", "240 - 270", 26, 6408, 0},
    {"3/16", anyGas, ".035", na, na, na, "21 - 22", "120 - 140", "425 - 450", 26, 10596, 0},
    {"3/16", anyGas, ".052", na, na, na, "23 - 24", "140 - 150", "300 - 320", 26, 6408, 0},
    {"1/4", anyGas, ".052", na, na, na, "24 - 25", "150 - 170", "350 - 375", 26, 6408, 0},
    {"1/4", anyGas, ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", 26, 3372, 0},
    {"5/16", anyGas, ".052", na, na, na, "25 - 26", "180 - 220", "400 - 425", 26, 6408, 0},
    {"5/16", anyGas, ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", 26, 3372, 0},
    {"3/8", anyGas, ".052", na, na, na, "26 - 27", "200 - 230", "450 - 485", 26, 6408, 0},
    {"3/8", anyGas, ".063", na, na, na, "26 - 28", "220 - 250", "220 - 230", 26, 3372, 0},
    {"7/16", anyGas, ".052", na, na, na, "27 - 28", "220 - 250", "460 - 480", 26, 6408, 0},
    {"7/16", anyGas, ".063", na, na, na, "28 - 29", "280 - 290", "240 - 270", 26, 3372, 0},
    {QUORVANE_KEY("Box items", "1/2 up"), anyGas, ".063", na, na, na, "29 - 30", "280 - 300", "290 - 300", 0, 3372, 0},
    // Every other key.
    // ".030" with "1/8", "3/16", "1/4", "5/16", "3/8", "7/16", QUORVANE_KEY("Box items", "1/2 up")
    naRow("1/8", anyGas, ".030", 0),
    naRow("3/16", anyGas, ".030", 0),
    naRow("1/4", anyGas, ".030", 0),
    naRow("5/16", anyGas, ".030", 0),
    naRow("3/8", anyGas, ".030", 0),
    naRow("7/16", anyGas, ".030", 26),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), anyGas, ".030", 0),
    // ".035" with "1/4", "5/16", "3/8", "7/16", QUORVANE_KEY("Box items", "1/2 up")
    naRow("1/4", anyGas, ".035", 0),
    naRow("5/16", anyGas, ".035", 0),
    naRow("3/8", anyGas, ".035", 0),
    naRow("7/16", anyGas, ".035", 26),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), anyGas, ".035", 0),
    // ".052" with QUORVANE_KEY("Box items", "1/2 up")
    naRow(QUORVANE_KEY("Box items", "1/2 up"), anyGas, ".052", 0),
    // ".063" with "1/8", "3/16"
    naRow("1/8", anyGas, ".063", 0),
    naRow("3/16", anyGas, ".063", 26),
}};

}  // namespace

const Section& aluminumSection() {
    static constexpr Section section{
        .name = QUORVANE_KEY("Sections", "solid wire on aluminum"),
        .tick = Tick::Timer2,
        .material = QUORVANE_KEY("Box items", "Aluminum"),
        .materialBox = MaterialBox::Kept,
        .thicknessItems = thicknesses,
        .gasItems = gases,
        .electrodeItems = electrodes,
        .rows = aluminumRows,
        .polarity = QUORVANE_PHRASE("Polarity", "DCEP (electrode positive)"),
        .wireSizes = nominalWireSizes,
        .gasDesignations = gasDesignations,
        .plateSizes = plateSizes,
        .flag = &LookupState::comb2alum,
        .flagName = "comb2alum",
    };
    return section;
}

}  // namespace quorvane
