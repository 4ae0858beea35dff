// clang-format off
#include "tables/sections.h"
#include "tables/metric_sizes.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the flux list rebuild installs, in order.
constexpr std::array<std::string_view, 1> materials{QUORVANE_KEY("Box items", "Steel")};
constexpr std::array<std::string_view, 7> thicknesses{"3/32", "1/8", "3/16", "1/4", "3/8", "1/2", "5/8"};
constexpr std::array<std::string_view, 3> gases{QUORVANE_KEY("Box items", "None"), "CO2", "AR 75% / CO2 25%"};
constexpr std::array<std::string_view, 3> electrodes{".045", ".063", ".094"};

// The metric plate sizes that a welder buys, in tenths of a millimetre, and the thickness whose
// settings each takes: the nearest of the list. A size that lies far from every thickness (8 mm,
// between 1/4 and 3/8) takes none.
constexpr std::array<PlateSize, 8> plateSizes{{{25, "3/32"}, {30, "1/8"}, {50, "3/16"}, {60, "1/4"}, {100, "3/8"}, {120, "1/2"}, {150, "5/8"}, {160, "5/8"}}};

// Flux-cored wire: 84 keys of thickness, gas and electrode; the material is not part of the key.
// ".125" is a key that no list offers.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr). The feed pairs and the kind of a row
// follow from its texts.
constexpr std::array<ParameterRow, 84> fluxRows{{
    // Live rows.
    {"3/32", "None", ".045", "20 - 22", "110 - 125", "175 - 185", na, na, na, 36, 2745, 0},
    {"1/8", "None", ".045", "21 - 23", "140 - 155", "210 - 235", na, na, na, 36, 2745, 0},
    {"3/16", "None", ".045", "21 - 24", "150 - 160", "240 - 255", na, na, na, 36, 2745, 0},
    {"3/16", "None", ".063", "25 - 27", "190 - 220", "180 - 200", na, na, na, 36, 1440, 0},
    {"1/4", "None", ".045", "25 - 26", "170 - 190", "255 - 280", na, na, na, 36, 2745, 0},
    {"1/4", "None", ".063", "29 - 30", "270 - 290", "300 - 325", na, na, na, 36, 1440, 0},
    {"3/8", "None", ".063", "29 - 31", "330 - 375", "350 - 400", na, na, na, 36, 1440, 0},
    {"3/8", "None", ".094", "29 - 30", "340 - 360", "340 - 360", na, na, na, 36, 645, 0},
    {"1/2", "None", ".063", "30 - 32", "430 - 470", "180 - 210", na, na, na, 36, 1440, 0},
    {"1/2", "None", ".094", "29 - 30", "450 - 500", "100 - 110", na, na, na, 36, 645, 0},
    {"5/8", "None", ".063", "31 - 33", "490 - 525", "230 - 250", na, na, na, 36, 1440, 0},
    {"5/8", "None", ".094", "29 - 30", "550 - 600", "140 - 160", na, na, na, 36, 645, 0},
    {"3/32", "CO2", ".045", "19 - 21", "110 - 125", "175 - 185", na, na, na, 36, 2745, 0},
    {"1/8", "CO2", ".045", "20 - 21", "140 - 155", "210 - 235", na, na, na, 36, 2745, 0},
    {"3/16", "CO2", ".045", "21 - 24", "150 - 160", "240 - 255", na, na, na, 36, 2745, 0},
    {"3/16", "CO2", ".063", "25 - 26", "190 - 220", "180 - 200", na, na, na, 36, 1440, 0},
    {"1/4", "CO2", ".045", "24 - 25", "170 - 190", "255 - 280", na, na, na, 36, 2745, 0},
    {"1/4", "CO2", ".063", "28 - 29", "270 - 290", "300 - 325", na, na, na, 36, 1440, 0},
    {"3/8", "CO2", ".063", "29 - 30", "330 - 375", "350 - 400", na, na, na, 36, 1440, 0},
    {"3/8", "CO2", ".094", "29 - 30", "340 - 360", "340 - 360", na, na, na, 36, 645, 0},
    {"1/2", "CO2", ".063", "30 - 31", "430 - 470", "180 - 210", na, na, na, 36, 1440, 0},
    {"1/2", "CO2", ".094", "29 - 30", "450 - 500", "100 - 110", na, na, na, 36, 645, 0},
    {"5/8", "CO2", ".063", "31 - 32", "490 - 525", "230 - 250", na, na, na, 36, 1440, 0},
    {"5/8", "CO2", ".094", "29 - 30", "550 - 600", "140 - 160", na, na, na, 36, 645, 0},
    {"3/32", "AR 75% / CO2 25%", ".045", "18 - 20", "110 - 125", "175 - 185", na, na, na, 36, 2745, 0},
    {"1/8", "AR 75% / CO2 25%", ".045", "20 - 22", "140 - 155", "210 - 235", na, na, na, 36, 2745, 0},
    {"3/16", "AR 75% / CO2 25%", ".045", "20 - 23", "150 - 160", "240 - 255", na, na, na, 36, 2745, 0},
    {"3/16", "AR 75% / CO2 25%", ".063", "24 - 25", "190 - 220", "180 - 200", na, na, na, 36, 1440, 0},
    {"1/4", "AR 75% / CO2 25%", ".045", "23 - 24", "170 - 190", "255 - 280", na, na, na, 36, 2745, 0},
    {"1/4", "AR 75% / CO2 25%", ".063", "26 - 28", "270 - 290", "300 - 325", na, na, na, 36, 1440, 0},
    {"3/8", "AR 75% / CO2 25%", ".063", "27 - 29", "330 - 375", "350 - 400", na, na, na, 36, 1440, 0},
    {"3/8", "AR 75% / CO2 25%", ".094", "28 - 29", "340 - 360", "340 - 360", na, na, na, 36, 645, 0},
    {"1/2", "AR 75% / CO2 25%", ".063", "29 - 30", "430 - 470", "180 - 210", na, na, na, 36, 1440, 0},
    {"1/2", "AR 75% / CO2 25%", ".094", "29 - 30", "450 - 500", "100 - 110", na, na, na, 36, 645, 0},
    {"5/8", "AR 75% / CO2 25%", ".063", "30 - 31", "490 - 525", "230 - 250", na, na, na, 36, 1440, 0},
    {"5/8", "AR 75% / CO2 25%", ".094", "29 - 30", "550 - 600", "140 - 160", na, na, na, 36, 645, 0},
    // Every other key.
    // ".045" with "3/8", "1/2", "5/8", each gas
    naRow("3/8", "None", ".045", 0),
    naRow("1/2", "None", ".045", 0),
    naRow("5/8", "None", ".045", 0),
    naRow("3/8", "CO2", ".045", 0),
    naRow("1/2", "CO2", ".045", 0),
    naRow("5/8", "CO2", ".045", 0),
    naRow("3/8", "AR 75% / CO2 25%", ".045", 0),
    naRow("1/2", "AR 75% / CO2 25%", ".045", 0),
    naRow("5/8", "AR 75% / CO2 25%", ".045", 0),
    // ".063" with "3/32", "1/8", each gas
    naRow("3/32", "None", ".063", 0),
    naRow("1/8", "None", ".063", 0),
    naRow("3/32", "CO2", ".063", 0),
    naRow("1/8", "CO2", ".063", 0),
    naRow("3/32", "AR 75% / CO2 25%", ".063", 0),
    naRow("1/8", "AR 75% / CO2 25%", ".063", 0),
    // ".094" with "3/32", "1/8", "3/16", "1/4", each gas
    naRow("3/32", "None", ".094", 0),
    naRow("1/8", "None", ".094", 0),
    naRow("3/16", "None", ".094", 0),
    naRow("1/4", "None", ".094", 0),
    naRow("3/32", "CO2", ".094", 0),
    naRow("1/8", "CO2", ".094", 0),
    naRow("3/16", "CO2", ".094", 0),
    naRow("1/4", "CO2", ".094", 0),
    naRow("3/32", "AR 75% / CO2 25%", ".094", 0),
    naRow("1/8", "AR 75% / CO2 25%", ".094", 0),
    naRow("3/16", "AR 75% / CO2 25%", ".094", 0),
    naRow("1/4", "AR 75% / CO2 25%", ".094", 0),
    // ".125" with all seven thicknesses, each gas
    naRow("3/32", "None", ".125", 0),
    naRow("1/8", "None", ".125", 0),
    naRow("3/16", "None", ".125", 0),
    naRow("1/4", "None", ".125", 0),
    naRow("3/8", "None", ".125", 0),
    naRow("1/2", "None", ".125", 0),
    naRow("5/8", "None", ".125", 0),
    naRow("3/32", "CO2", ".125", 0),
    naRow("1/8", "CO2", ".125", 0),
    naRow("3/16", "CO2", ".125", 0),
    naRow("1/4", "CO2", ".125", 0),
    naRow("3/8", "CO2", ".125", 0),
    naRow("1/2", "CO2", ".125", 0),
    naRow("5/8", "CO2", ".125", 0),
    naRow("3/32", "AR 75% / CO2 25%", ".125", 0),
    naRow("1/8", "AR 75% / CO2 25%", ".125", 0),
    naRow("3/16", "AR 75% / CO2 25%", ".125", 0),
    naRow("1/4", "AR 75% / CO2 25%", ".125", 0),
    naRow("3/8", "AR 75% / CO2 25%", ".125", 0),
    naRow("1/2", "AR 75% / CO2 25%", ".125", 0),
    naRow("5/8", "AR 75% / CO2 25%", ".125", 0),
}};

// Self-shielded wire mostly runs electrode negative, gas-shielded wire
// electrode positive; the wire's own label has the last word.
constexpr std::array<GasPolarity, 3> polarities{{
    {"None", QUORVANE_PHRASE("Polarity",
                             "DCEN (electrode negative) for most self-shielded wire; check the "
                             "wire's label")},
    {"CO2", QUORVANE_PHRASE("Polarity",
                            "DCEP (electrode positive) for most gas-shielded wire; check the "
                            "wire's label")},
    {"AR 75% / CO2 25%", QUORVANE_PHRASE("Polarity",
                                         "DCEP (electrode positive) for most gas-shielded wire; "
                                         "check the wire's label")},
}};

}  // namespace

const Section& fluxSection() {
    static constexpr Section section{
        .name = QUORVANE_KEY("Sections", "flux-cored wire"),
        .tick = Tick::Timer2,
        .materialBox = MaterialBox::OwnItems,
        .materialItems = materials,
        .thicknessItems = thicknesses,
        .gasItems = gases,
        .electrodeItems = electrodes,
        .keyHasGas = true,
        .rows = fluxRows,
        .gasPolarities = polarities,
        .wireSizes = nominalWireSizes,
        .gasDesignations = gasDesignations,
        .plateSizes = plateSizes,
        .flag = &LookupState::comb2flux,
        .flagName = "comb2flux",
    };
    return section;
}

}  // namespace quorvane
