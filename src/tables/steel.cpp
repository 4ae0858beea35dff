// clang-format off
#include "tables/sections.h"
#include "tables/metric_sizes.h"
#include "tables/gas_alternatives.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the steel list rebuild installs, in order, after the materials of every solid-wire
// section.
constexpr std::array<std::string_view, 11> thicknesses{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga", "1/8", "3/16", "1/4", "5/16", "3/8", QUORVANE_KEY("Box items", "1/2 up")};
// The 132 rows are the full product of the lists: 11 thicknesses by 3 gases by 4 electrodes. A
// fourth gas would therefore need 44 more rows to keep one row for each key. The texts here are
// spelled exactly as in the rows, in gasDesignations and in the target of mixedGasAlternatives, so
// a change of wording has to be made in all of them together. "AR 2% / CO2 98%" is left out on
// purpose: it is accepted as an alternative text but not offered. Spray figures stand only in rows
// that pair "AR 98% / CO2 2%" with "1/8" or thicker.
constexpr std::array<std::string_view, 3> gases{"CO2", "AR 75% / CO2 25%", "AR 98% / CO2 2%"};
// Each size offered here has a row with every thickness and gas, but not always a live one. ".030"
// is live only on the sheet gauges, ".045" only from "16 ga" up, and ".063" has nothing but naRow
// entries. ".035" is live throughout except for "1/2 up" with "CO2". In live rows the wire in/lb
// follows from the size alone: 4956 for ".030", 3648 for ".035" and 2196 for ".045", so a new live
// row should repeat its size's figure. All four sizes also appear in nominalWireSizes, which gives
// their metric sizes; ".045", for example, pairs with 12.
constexpr std::array<std::string_view, 4> electrodes{".030", ".035", ".045", ".063"};

// The metric plate sizes that a welder buys, in tenths of a millimetre, and the thickness whose
// settings each takes: the nearest of the list, and every size from 12 mm up for "1/2 up". A size
// that lies as near one thickness as the next (4 mm) takes none.
constexpr std::array<PlateSize, 13> plateSizes{{{30, "1/8"}, {50, "3/16"}, {60, "1/4"}, {80, "5/16"}, {100, "3/8"}, {120, thicknesses.back()}, {150, thicknesses.back()}, {160, thicknesses.back()}, {200, thicknesses.back()}, {250, thicknesses.back()}, {300, thicknesses.back()}, {400, thicknesses.back()}, {500, thicknesses.back()}}};

// Solid wire on steel: one row for each of the 132 keys.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr). The feed pairs and the kind of a row
// follow from its texts.
constexpr std::array<ParameterRow, 132> steelRows{{
    // Sheet gauges, live rows.
    {"22 ga", "CO2", ".030", "16 - 17", "40 - 50", "90 - 100", na, na, na, 26, 4956, 0},
    {"22 ga", "CO2", ".035", "16 - 17", "40 - 55", "120 - 130", na, na, na, 26, 3648, 0},
    {"22 ga", "AR 75% / CO2 25%", ".030", "15 - 16", "40 - 55", "120 - 135", na, na, na, 26, 4956, 0.1},
    {"22 ga", "AR 75% / CO2 25%", ".035", "16 - 17", "50 - 60", "90 - 120", na, na, na, 26, 3648, 0.1},
    {"22 ga", "AR 98% / CO2 2%", ".030", "15 - 16", "40 - 55", "90 - 100", na, na, na, 26, 4956, 0.2},
    {"22 ga", "AR 98% / CO2 2%", ".035", "16 - 17", "40 - 50", "105 - 115", na, na, na, 26, 3648, 0.2},
    {"20 ga", "CO2", ".030", "17 - 18", "50 - 60", "120 - 135", na, na, na, 26, 4956, 0},
    {"20 ga", "CO2", ".035", "17 - 18", "50 - 60", "105 - 115", na, na, na, 26, 3648, 0},
    {"20 ga", "AR 75% / CO2 25%", ".030", "15 - 16", "50 - 60", "120 - 135", na, na, na, 26, 4956, 0.1},
    {"20 ga", "AR 75% / CO2 25%", ".035", "15 - 16", "50 - 60", "105 - 115", na, na, na, 26, 3648, 0.1},
    {"20 ga", "AR 98% / CO2 2%", ".030", "15 - 16", "80 - 90", "130 - 145", na, na, na, 26, 4956, 0.2},
    {"20 ga", "AR 98% / CO2 2%", ".035", "16 - 17", "80 - 100", "105 - 115", na, na, na, 26, 3648, 0.2},
    {"18 ga", "CO2", ".030", "19 - 20", "100 - 125", "150 - 175", na, na, na, 26, 4956, 0},
    // Amps written high to low, as the data gives them; shown as written.
    {"18 ga", "CO2", ".035", "19 - 20", "150 - 130", "140 - 160", na, na, na, 26, 3648, 0},
    {"18 ga", "AR 75% / CO2 25%", ".030", "16 - 17", "90 - 110", "150 - 175", na, na, na, 26, 4956, 0.1},
    {"18 ga", "AR 75% / CO2 25%", ".035", "16 - 17", "90 - 100", "140 - 160", na, na, na, 26, 3648, 0.1},
    // Amps written high to low, as the data gives them; shown as written.
    {"18 ga", "AR 98% / CO2 2%", ".030", "17 - 18", "190 - 120", "145 - 175", na, na, na, 26, 4956, 0.2},
    {"18 ga", "AR 98% / CO2 2%", ".035", "18 - 19", "110 - 120", "120 - 140", na, na, na, 26, 3648, 0.2},
    {"16 ga", "CO2", ".030", "19 - 20", "100 - 125", "220 - 250", na, na, na, 26, 4956, 0},
    {"16 ga", "CO2", ".035", "19 - 20", "100 - 125", "180 - 220", na, na, na, 26, 3648, 0},
    {"16 ga", "CO2", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.1},
    {"16 ga", "AR 75% / CO2 25%", ".030", "19 - 20", "90 - 110", "150 - 175", na, na, na, 26, 4956, 0.1},
    {"16 ga", "AR 75% / CO2 25%", ".035", "18 - 20", "90 - 110", "140 - 160", na, na, na, 26, 3648, 0.1},
    {"16 ga", "AR 75% / CO2 25%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.1},
    {"16 ga", "AR 98% / CO2 2%", ".030", "17 - 18", "100 - 110", "220 - 250", na, na, na, 26, 4956, 0.2},
    {"16 ga", "AR 98% / CO2 2%", ".035", "19 - 20", "110 - 125", "140 - 160", na, na, na, 26, 3648, 0.2},
    {"16 ga", "AR 98% / CO2 2%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 0, 2196, 0.2},
    {"14 ga", "CO2", ".030", "20 - 21", "130 - 145", "250 - 340", na, na, na, 26, 4956, 0},
    {"14 ga", "CO2", ".035", "20 - 21", "140 - 150", "240 - 260", na, na, na, 26, 3648, 0},
    {"14 ga", "CO2", ".045", "20 - 22", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1},
    {"14 ga", "AR 75% / CO2 25%", ".030", "18 - 19", "120 - 130", "250 - 340", na, na, na, 26, 4956, 0.1},
    {"14 ga", "AR 75% / CO2 25%", ".035", "17 - 18", "120 - 130", "240 - 260", na, na, na, 26, 3648, 0.1},
    {"14 ga", "AR 75% / CO2 25%", ".045", "17 - 18", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1},
    {"14 ga", "AR 98% / CO2 2%", ".030", "18 - 19", "100 - 110", "150 - 175", na, na, na, 26, 4956, 0.2},
    {"14 ga", "AR 98% / CO2 2%", ".035", "19 - 20", "110 - 125", "140 - 160", na, na, na, 26, 3648, 0.2},
    {"14 ga", "AR 98% / CO2 2%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.2},
    // Sheet gauges, every other key.
    // "22 ga", "20 ga" and "18 ga": ".045" and ".063" with each gas
    naRow("22 ga", "CO2", ".045", 0),
    naRow("22 ga", "CO2", ".063", 0),
    naRow("22 ga", "AR 75% / CO2 25%", ".045", 26),
    naRow("22 ga", "AR 75% / CO2 25%", ".063", 26),
    naRow("22 ga", "AR 98% / CO2 2%", ".045", 0),
    naRow("22 ga", "AR 98% / CO2 2%", ".063", 0),
    naRow("20 ga", "CO2", ".045", 0),
    naRow("20 ga", "CO2", ".063", 0),
    naRow("20 ga", "AR 75% / CO2 25%", ".045", 26),
    naRow("20 ga", "AR 75% / CO2 25%", ".063", 26),
    naRow("20 ga", "AR 98% / CO2 2%", ".045", 26),
    naRow("20 ga", "AR 98% / CO2 2%", ".063", 0),
    naRow("18 ga", "CO2", ".045", 0),
    naRow("18 ga", "CO2", ".063", 0),
    naRow("18 ga", "AR 75% / CO2 25%", ".045", 0),
    naRow("18 ga", "AR 75% / CO2 25%", ".063", 0),
    naRow("18 ga", "AR 98% / CO2 2%", ".045", 0),
    naRow("18 ga", "AR 98% / CO2 2%", ".063", 0),
    // "16 ga" and "14 ga": ".063" with each gas
    naRow("16 ga", "CO2", ".063", 0),
    naRow("16 ga", "AR 75% / CO2 25%", ".063", 0),
    naRow("16 ga", "AR 98% / CO2 2%", ".063", 0),
    naRow("14 ga", "CO2", ".063", 0),
    naRow("14 ga", "AR 75% / CO2 25%", ".063", 0),
    naRow("14 ga", "AR 98% / CO2 2%", ".063", 0),
    // Plate, live rows.
    {"1/8", "CO2", ".035", "21 - 22", "160 - 170", "280 - 300", na, na, na, 26, 3648, 0},
    {"1/8", "CO2", ".045", "21 - 22", "160 - 170", "140 - 150", na, na, na, 26, 2196, 0.1},
    {"1/8", "AR 75% / CO2 25%", ".035", "17 - 18", "120 - 130", "240 - 260", na, na, na, 26, 3648, 0.1},
    {"1/8", "AR 75% / CO2 25%", ".045", "17 - 18", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1},
    {"1/8", "AR 98% / CO2 2%", ".035", "21 - 22", "160 - 170", "280 - 300", "23 - 24", "160 - 170", "320 - 340", 26, 3648, 0.2},
    {"1/8", "AR 98% / CO2 2%", ".045", "21 - 22", "160 - 170", "140 - 150", "23 - 24", "165 - 170", "160 - 175", 26, 2196, 0.2},
    {"3/16", "CO2", ".035", "21 - 22", "160 - 170", "320 - 340", na, na, na, 26, 3648, 0},
    {"3/16", "CO2", ".045", "21 - 22", "160 - 170", "180 - 190", na, na, na, 26, 2196, 0.1},
    {"3/16", "AR 75% / CO2 25%", ".035", "18 - 19", "160 - 170", "320 - 340", na, na, na, 26, 3648, 0.1},
    {"3/16", "AR 75% / CO2 25%", ".045", "18 - 19", "160 - 170", "180 - 190", na, na, na, 26, 2196, 0.1},
    {"3/16", "AR 98% / CO2 2%", ".035", "21 - 22", "160 - 170", "320 - 340", "24 - 25", "180 - 190", "360 - 380", 26, 3648, 0.2},
    {"3/16", "AR 98% / CO2 2%", ".045", "21 - 22", "160 - 170", "160 - 175", "24 - 25", "180 - 190", "185 - 195", 26, 2196, 0.2},
    {"1/4", "CO2", ".035", "23 - 24", "180 - 190", "360 - 380", na, na, na, 26, 3648, 0},
    {"1/4", "CO2", ".045", "23 - 25", "180 - 190", "185 - 195", na, na, na, 26, 2196, 0.1},
    {"1/4", "AR 75% / CO2 25%", ".035", "21 - 22", "180 - 190", "360 - 380", na, na, na, 0, 3648, 0.1},
    {"1/4", "AR 75% / CO2 25%", ".045", "21 - 22", "180 - 190", "185 - 195", na, na, na, 26, 2196, 0.1},
    {"1/4", "AR 98% / CO2 2%", ".035", "23 - 24", "180 - 190", "360 - 380", "24 - 25", "200 - 210", "400 - 410", 26, 3648, 0.2},
    {"1/4", "AR 98% / CO2 2%", ".045", "22 - 24", "180 - 190", "185 - 195", "24 - 25", "200 - 210", "210 - 220", 26, 2196, 0.2},
    {"5/16", "CO2", ".035", "23 - 24", "200 - 210", "400 - 420", na, na, na, 26, 3648, 0},
    {"5/16", "CO2", ".045", "23 - 24", "200 - 210", "210 - 220", na, na, na, 26, 2196, 0.1},
    {"5/16", "AR 75% / CO2 25%", ".035", "21 - 22", "200 - 210", "400 - 420", na, na, na, 26, 3648, 0.1},
    {"5/16", "AR 75% / CO2 25%", ".045", "21 - 22", "200 - 210", "210 - 220", na, na, na, 26, 2196, 0.1},
    {"5/16", "AR 98% / CO2 2%", ".035", "23 - 24", "200 - 210", "400 - 420", "25 - 26", "220 - 250", "420 - 520", 26, 3648, 0.2},
    {"5/16", "AR 98% / CO2 2%", ".045", "23 - 24", "200 - 210", "210 - 220", "25 - 26", "220 - 250", "220 - 270", 26, 2196, 0.2},
    {"3/8", "CO2", ".035", "24 - 25", "220 - 250", "420 - 520", na, na, na, 26, 3648, 0},
    {"3/8", "CO2", ".045", "24 - 25", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1},
    {"3/8", "AR 75% / CO2 25%", ".035", "23 - 24", "220 - 250", "400 - 420", na, na, na, 26, 3648, 0.1},
    {"3/8", "AR 75% / CO2 25%", ".045", "23 - 24", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1},
    {"3/8", "AR 98% / CO2 2%", ".035", "24 - 25", "260 - 280", "400 - 420", "26 - 27", "300 - 310", "420 - 520", 26, 3648, 0.2},
    {"3/8", "AR 98% / CO2 2%", ".045", "24 - 25", "220 - 250", "220 - 270", "26 - 27", "300 - 320", "375 - 395", 26, 2196, 0.2},
    {QUORVANE_KEY("Box items", "1/2 up"), "CO2", ".045", "24 - 25", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1},
    {QUORVANE_KEY("Box items", "1/2 up"), "AR 75% / CO2 25%", ".035", "23 - 24", "220 - 250", "400 - 420", na, na, na, 26, 3648, 0.1},
    {QUORVANE_KEY("Box items", "1/2 up"), "AR 75% / CO2 25%", ".045", "23 - 24", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1},
    {QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".035", "24 - 25", "260 - 280", "400 - 420", "26 - 27", "300 - 310", "420 - 520", 26, 3648, 0.2},
    {QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".045", "24 - 25", "220 - 250", "220 - 270", "26 - 27", "300 - 320", "375 - 395", 26, 2196, 0.2},
    // Plate, every other key.
    // every plate thickness: ".030" and ".063" with each gas
    naRow("1/8", "CO2", ".030", 0),
    naRow("1/8", "CO2", ".063", 0),
    naRow("1/8", "AR 75% / CO2 25%", ".030", 0),
    naRow("1/8", "AR 75% / CO2 25%", ".063", 0),
    naRow("1/8", "AR 98% / CO2 2%", ".030", 0),
    naRow("1/8", "AR 98% / CO2 2%", ".063", 0),
    naRow("3/16", "CO2", ".030", 0),
    naRow("3/16", "CO2", ".063", 0),
    naRow("3/16", "AR 75% / CO2 25%", ".030", 0),
    naRow("3/16", "AR 75% / CO2 25%", ".063", 0),
    naRow("3/16", "AR 98% / CO2 2%", ".030", 0),
    naRow("3/16", "AR 98% / CO2 2%", ".063", 0),
    naRow("1/4", "CO2", ".030", 0),
    naRow("1/4", "CO2", ".063", 0),
    naRow("1/4", "AR 75% / CO2 25%", ".030", 0),
    naRow("1/4", "AR 75% / CO2 25%", ".063", 0),
    naRow("1/4", "AR 98% / CO2 2%", ".030", 0),
    naRow("1/4", "AR 98% / CO2 2%", ".063", 0),
    naRow("5/16", "CO2", ".030", 0),
    naRow("5/16", "CO2", ".063", 0),
    naRow("5/16", "AR 75% / CO2 25%", ".030", 0),
    naRow("5/16", "AR 75% / CO2 25%", ".063", 26),
    naRow("5/16", "AR 98% / CO2 2%", ".030", 0),
    naRow("5/16", "AR 98% / CO2 2%", ".063", 0),
    naRow("3/8", "CO2", ".030", 0),
    naRow("3/8", "CO2", ".063", 0),
    naRow("3/8", "AR 75% / CO2 25%", ".030", 0),
    naRow("3/8", "AR 75% / CO2 25%", ".063", 0),
    naRow("3/8", "AR 98% / CO2 2%", ".030", 0),
    naRow("3/8", "AR 98% / CO2 2%", ".063", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "CO2", ".030", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "CO2", ".063", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 75% / CO2 25%", ".030", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 75% / CO2 25%", ".063", 26),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".030", 0),
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "AR 98% / CO2 2%", ".063", 0),
    // QUORVANE_KEY("Box items", "1/2 up") with "CO2" and ".035"
    naRow(QUORVANE_KEY("Box items", "1/2 up"), "CO2", ".035", 0),
}};

}  // namespace

// Hands out the one steel section, the same object on each call. parameterTable() puts its address
// first in a static array and later reads its material into the list of solid-wire materials, so
// that list begins with "Steel" and the steel section comes before the others. As an example of
// how the tables join, a 12 mm plate is 120 in plateSizes and takes "1/2 up"; with "CO2" and
// ".045" that key has 24 - 25 volts, 220 - 250 amps and a wire feed of 220 - 270, with no spray
// figures. With ".035" instead, the key is a naRow.
const Section& steelSection() {
    // Designated initializers must follow the order in which Section declares its members, so a
    // new entry can't go just anywhere, and a member left out keeps its default. Two are left out
    // here that the flux section sets: materialItems, because MaterialBox::Materials goes with the
    // materials of every solid-wire section, and gasPolarities, because one polarity holds for all
    // three gases. The member in flag and the text in flagName name the same thing; the compiler
    // checks the first but not the second, so rename them together. steelGauges also holds "12
    // ga", which has no steel row and isn't in the thickness list.
    static constexpr Section section{
        .name = QUORVANE_KEY("Sections", "solid wire on steel"),
        .tick = Tick::Timer1,
        .material = QUORVANE_KEY("Box items", "Steel"),
        .materialBox = MaterialBox::Materials,
        .thicknessItems = thicknesses,
        .gasItems = gases,
        .electrodeItems = electrodes,
        .keyHasGas = true,
        .rows = steelRows,
        .gasAlternatives = mixedGasAlternatives,
        .polarity = QUORVANE_PHRASE("Polarity", "DCEP (electrode positive)"),
        .sheetGauges = steelGauges,
        .wireSizes = nominalWireSizes,
        .gasDesignations = gasDesignations,
        .plateSizes = plateSizes,
        .flag = &LookupState::Comb2CountSteel,
        .flagName = "Comb2CountSteel",
    };
    // The reference stays valid until the program ends because the section is static; without that
    // keyword it would refer to a dead local, and the pointer kept by parameterTable() would
    // dangle. The arrays named in the section are at namespace scope and live as long. Since the
    // section is constexpr, it is built at compile time and can't be changed through this
    // reference, so calls from several threads, or from another source's static initializers, find
    // it complete and need no lock or earlier setup call.
    return section;
}

}  // namespace quorvane
