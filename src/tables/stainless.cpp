// clang-format off
#include "tables/sections.h"
#include "tables/metric_sizes.h"
#include "tables/gas_alternatives.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the stainless list rebuild installs, in order; the material box is left as it is.
constexpr std::array<std::string_view, 9> thicknesses{"18 ga", "16 ga", "14 ga", "3/16", "1/4", "5/16", "3/8", "7/16", QUORVANE_KEY("Box items", "1/2 up")};
constexpr std::array<std::string_view, 2> gases{"HE + AR + CO2", "AR 98% / CO2 2%"};
constexpr std::array<std::string_view, 4> electrodes{".030", ".035", ".045", ".063"};

// The metric plate sizes that a welder buys, in tenths of a millimetre, and the thickness whose
// settings each takes: the nearest of the list, and every size from 12 mm up for "1/2 up". A size
// that lies as near one thickness as the next (4 mm) takes none.
constexpr std::array<PlateSize, 13> plateSizes{{{50, "3/16"}, {60, "1/4"}, {80, "5/16"}, {100, "3/8"}, {110, "7/16"}, {120, thicknesses.back()}, {150, thicknesses.back()}, {160, thicknesses.back()}, {200, thicknesses.back()}, {250, thicknesses.back()}, {300, thicknesses.back()}, {400, thicknesses.back()}, {500, thicknesses.back()}}};

// Solid wire on stainless steel: 64 keys. The gauges have rows for "HE + AR + CO2" only, and
// "12 ga" is a key that no list offers.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr). The feed pairs and the kind of a row
// follow from its texts.
constexpr std::array<ParameterRow, 64> stainlessRows{{
    // Live rows.
    {"18 ga", "HE + AR + CO2", ".035", "19 - 20", "70 - 80", "120 - 150", na, na, na, 26, 3588, 0},
    {"16 ga", "HE + AR + CO2", ".035", "19 - 20", "90 - 110", "180 - 205", na, na, na, 26, 3588, 0},
    {"14 ga", "HE + AR + CO2", ".035", "20 - 21", "120 - 130", "230 - 275", na, na, na, 26, 3588, 0},
    {"12 ga", "HE + AR + CO2", ".035", "20 - 21", "120 - 130", "300 - 325", na, na, na, 26, 3588, 0},
    {"3/16", "HE + AR + CO2", ".035", "21 - 22", "140 - 150", "350 - 375", na, na, na, 26, 3588, 0},
    {"3/16", "AR 98% / CO2 2%", ".035", na, na, na, "23 - 24", "160 - 170", "400 - 425", 26, 3588, 0},
    {"1/4", "HE + AR + CO2", ".035", "21 - 22", "160 - 170", "400 - 425", na, na, na, 26, 3588, 0},
    {"1/4", "AR 98% / CO2 2%", ".035", na, na, na, "24 - 25", "180 - 190", "450 - 475", 26, 3588, 0},
    {"5/16", "HE + AR + CO2", ".035", "21 - 22", "180 - 190", "450 - 475", na, na, na, 26, 3588, 0},
    // The ".045" rows reckon 2160 inches per pound, where the Deposition Rate window's sheet
    // gives 2196 for stainless; their deposition rates are reckoned with 2160, as given.
    {"5/16", "AR 98% / CO2 2%", ".045", na, na, na, "24 - 25", "200 - 210", "350 - 375", 26, 2160, 0},
    {"3/8", "HE + AR + CO2", ".035", "21 - 22", "180 - 190", "450 - 475", na, na, na, 26, 3588, 0},
    {"3/8", "AR 98% / CO2 2%", ".045", na, na, na, "24 - 25", "200 - 210", "250 - 275", 26, 2160, 0},
    {"7/16", "AR 98% / CO2 2%", ".063", na, na, na, "26 - 27", "290 - 310", "250 - 275", 26, 1140, 0},
    {QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".063", na, na, na, "27 - 32", "300 - 350", "250 - 375", 26, 1140, 0},
    // Every other key.
    // "HE + AR + CO2" with "18 ga", "16 ga", "14 ga", "12 ga", "3/16", "1/4", "5/16", "3/8": ".030", ".045", ".063"
    naRow("18 ga", "HE + AR + CO2", ".030", 0),
    naRow("18 ga", "HE + AR + CO2", ".045", 0),
    naRow("18 ga", "HE + AR + CO2", ".063", 0),
    naRow("16 ga", "HE + AR + CO2", ".030", 0),
    naRow("16 ga", "HE + AR + CO2", ".045", 0),
    naRow("16 ga", "HE + AR + CO2", ".063", 0),
    naRow("14 ga", "HE + AR + CO2", ".030", 0),
    naRow("14 ga", "HE + AR + CO2", ".045", 0),
    naRow("14 ga", "HE + AR + CO2", ".063", 0),
    naRow("12 ga", "HE + AR + CO2", ".030", 0),
    naRow("12 ga", "HE + AR + CO2", ".045", 0),
    naRow("12 ga", "HE + AR + CO2", ".063", 0),
    naRow("3/16", "HE + AR + CO2", ".030", 0),
    naRow("3/16", "HE + AR + CO2", ".045", 0),
    naRow("3/16", "HE + AR + CO2", ".063", 0),
    naRow("1/4", "HE + AR + CO2", ".030", 0),
    naRow("1/4", "HE + AR + CO2", ".045", 0),
    naRow("1/4", "HE + AR + CO2", ".063", 0),
    naRow("5/16", "HE + AR + CO2", ".030", 0),
    naRow("5/16", "HE + AR + CO2", ".045", 0),
    naRow("5/16", "HE + AR + CO2", ".063", 0),
    naRow("3/8", "HE + AR + CO2", ".030", 0),
    naRow("3/8", "HE + AR + CO2", ".045", 0),
    naRow("3/8", "HE + AR + CO2", ".063", 0),
    // "HE + AR + CO2" with "7/16", QUORVANE_KEY("Box items", "1/2 up"): ".030", ".035", ".045", ".063"
    naRow("7/16", "HE + AR + CO2", ".030", 0),
    naRow("7/16", "HE + AR + CO2", ".035", 0),
    naRow("7/16", "HE + AR + CO2", ".045", 0),
    naRow("7/16", "HE + AR + CO2", ".063", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "HE + AR + CO2", ".030", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "HE + AR + CO2", ".035", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "HE + AR + CO2", ".045", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "HE + AR + CO2", ".063", 0),
    // "AR 98% / CO2 2%" with "3/16", "1/4": ".030", ".045", ".063"
    naRow("3/16", "AR 98% / CO2 2%", ".030", 0),
    naRow("3/16", "AR 98% / CO2 2%", ".045", 0),
    naRow("3/16", "AR 98% / CO2 2%", ".063", 0),
    naRow("1/4", "AR 98% / CO2 2%", ".030", 0),
    naRow("1/4", "AR 98% / CO2 2%", ".045", 0),
    naRow("1/4", "AR 98% / CO2 2%", ".063", 0),
    // "AR 98% / CO2 2%" with "5/16", "3/8": ".030", ".035", ".063"
    naRow("5/16", "AR 98% / CO2 2%", ".030", 0),
    naRow("5/16", "AR 98% / CO2 2%", ".035", 0),
    naRow("5/16", "AR 98% / CO2 2%", ".063", 0),
    naRow("3/8", "AR 98% / CO2 2%", ".030", 0),
    naRow("3/8", "AR 98% / CO2 2%", ".035", 0),
    naRow("3/8", "AR 98% / CO2 2%", ".063", 0),
    // "AR 98% / CO2 2%" with "7/16", QUORVANE_KEY("Box items", "1/2 up"): ".030", ".035", ".045"
    naRow("7/16", "AR 98% / CO2 2%", ".030", 0),
    naRow("7/16", "AR 98% / CO2 2%", ".035", 0),
    naRow("7/16", "AR 98% / CO2 2%", ".045", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".030", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".035", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".045", 0),
}};

}  // namespace

const Section& stainlessSection() {
    static constexpr Section section{
        .name = QUORVANE_KEY("Sections", "solid wire on stainless"),
        .tick = Tick::Timer2,
        .material = QUORVANE_KEY("Box items", "Stainless"),
        .materialBox = MaterialBox::Kept,
        .thicknessItems = thicknesses,
        .gasItems = gases,
        .electrodeItems = electrodes,
        .keyHasGas = true,
        .rows = stainlessRows,
        .gasAlternatives = mixedGasAlternatives,
        .polarity = QUORVANE_PHRASE("Polarity", "DCEP (electrode positive)"),
        .sheetGauges = stainlessGauges,
        .wireSizes = nominalWireSizes,
        .gasDesignations = gasDesignations,
        .plateSizes = plateSizes,
        .flag = &LookupState::Comb2CountSS,
        .flagName = "Comb2CountSS",
    };
    return section;
}

}  // namespace quorvane
