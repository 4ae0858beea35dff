// clang-format off
#include "tables/sections.h"
#include "tables/gas_alternatives.h"

#include <array>
#include <string_view>

namespace quorvane {

namespace {

using namespace rows;

// The lists that the steel list rebuild installs, in order.
constexpr std::array<std::string_view, 3> materials{"Steel", "Stainless", "Aluminum"};
constexpr std::array<std::string_view, 11> thicknesses{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga", "1/8", "3/16", "1/4", "5/16", "3/8", "1/2 up"};
constexpr std::array<std::string_view, 3> gases{"CO2", "AR 75% / CO2 25%", "AR 98% / CO2 2%"};
constexpr std::array<std::string_view, 4> electrodes{".030", ".035", ".045", ".063"};

// Solid wire on steel: one row for each of the 132 keys.
// Columns: thickness, gas, electrode, volts S.C., amps S.C., W.F.S. S.C., volts spray, amps spray,
// W.F.S. spray, travel (in/min), wire in/lb, rate add (lbs/hr), S.C. feed, spray feed, kind.
constexpr std::array<ParameterRow, 132> steelRows{{
    // Sheet gauges, live rows.
    {"22 ga", "CO2", ".030", "16 - 17", "40 - 50", "90 - 100", na, na, na, 26, 4956, 0, {90, 100}, noFeed, shortCircuit},
    {"22 ga", "CO2", ".035", "16 - 17", "40 - 55", "120 - 130", na, na, na, 26, 3648, 0, {120, 130}, noFeed, shortCircuit},
    {"22 ga", "AR 75% / CO2 25%", ".030", "15 - 16", "40 - 55", "120 - 135", na, na, na, 26, 4956, 0.1, {120, 135}, noFeed, shortCircuit},
    {"22 ga", "AR 75% / CO2 25%", ".035", "16 - 17", "50 - 60", "90 - 120", na, na, na, 26, 3648, 0.1, {90, 120}, noFeed, shortCircuit},
    {"22 ga", "AR 98% / CO2 2%", ".030", "15 - 16", "40 - 55", "90 - 100", na, na, na, 26, 4956, 0.2, {90, 100}, noFeed, shortCircuit},
    {"22 ga", "AR 98% / CO2 2%", ".035", "16 - 17", "40 - 50", "105 - 115", na, na, na, 26, 3648, 0.2, {105, 115}, noFeed, shortCircuit},
    {"20 ga", "CO2", ".030", "17 - 18", "50 - 60", "120 - 135", na, na, na, 26, 4956, 0, {120, 135}, noFeed, shortCircuit},
    {"20 ga", "CO2", ".035", "17 - 18", "50 - 60", "105 - 115", na, na, na, 26, 3648, 0, {105, 115}, noFeed, shortCircuit},
    {"20 ga", "AR 75% / CO2 25%", ".030", "15 - 16", "50 - 60", "120 - 135", na, na, na, 26, 4956, 0.1, {120, 135}, noFeed, shortCircuit},
    {"20 ga", "AR 75% / CO2 25%", ".035", "15 - 16", "50 - 60", "105 - 115", na, na, na, 26, 3648, 0.1, {105, 115}, noFeed, shortCircuit},
    {"20 ga", "AR 98% / CO2 2%", ".030", "15 - 16", "80 - 90", "130 - 145", na, na, na, 26, 4956, 0.2, {130, 145}, noFeed, shortCircuit},
    {"20 ga", "AR 98% / CO2 2%", ".035", "16 - 17", "80 - 100", "105 - 115", na, na, na, 26, 3648, 0.2, {105, 115}, noFeed, shortCircuit},
    {"18 ga", "CO2", ".030", "19 - 20", "100 - 125", "150 - 175", na, na, na, 26, 4956, 0, {150, 175}, noFeed, shortCircuit},
    // Amps written high to low, as the data gives them; shown as written.
    {"18 ga", "CO2", ".035", "19 - 20", "150 - 130", "140 - 160", na, na, na, 26, 3648, 0, {140, 160}, noFeed, shortCircuit},
    {"18 ga", "AR 75% / CO2 25%", ".030", "16 - 17", "90 - 110", "150 - 175", na, na, na, 26, 4956, 0.1, {150, 175}, noFeed, shortCircuit},
    {"18 ga", "AR 75% / CO2 25%", ".035", "16 - 17", "90 - 100", "140 - 160", na, na, na, 26, 3648, 0.1, {140, 160}, noFeed, shortCircuit},
    // Amps written high to low, as the data gives them; shown as written.
    {"18 ga", "AR 98% / CO2 2%", ".030", "17 - 18", "190 - 120", "145 - 175", na, na, na, 26, 4956, 0.2, {145, 175}, noFeed, shortCircuit},
    {"18 ga", "AR 98% / CO2 2%", ".035", "18 - 19", "110 - 120", "120 - 140", na, na, na, 26, 3648, 0.2, {120, 140}, noFeed, shortCircuit},
    {"16 ga", "CO2", ".030", "19 - 20", "100 - 125", "220 - 250", na, na, na, 26, 4956, 0, {220, 250}, noFeed, shortCircuit},
    {"16 ga", "CO2", ".035", "19 - 20", "100 - 125", "180 - 220", na, na, na, 26, 3648, 0, {180, 220}, noFeed, shortCircuit},
    {"16 ga", "CO2", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.1, {90, 110}, noFeed, shortCircuit},
    {"16 ga", "AR 75% / CO2 25%", ".030", "19 - 20", "90 - 110", "150 - 175", na, na, na, 26, 4956, 0.1, {150, 175}, noFeed, shortCircuit},
    {"16 ga", "AR 75% / CO2 25%", ".035", "18 - 20", "90 - 110", "140 - 160", na, na, na, 26, 3648, 0.1, {140, 160}, noFeed, shortCircuit},
    {"16 ga", "AR 75% / CO2 25%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.1, {90, 110}, noFeed, shortCircuit},
    {"16 ga", "AR 98% / CO2 2%", ".030", "17 - 18", "100 - 110", "220 - 250", na, na, na, 26, 4956, 0.2, {220, 250}, noFeed, shortCircuit},
    {"16 ga", "AR 98% / CO2 2%", ".035", "19 - 20", "110 - 125", "140 - 160", na, na, na, 26, 3648, 0.2, {140, 160}, noFeed, shortCircuit},
    {"16 ga", "AR 98% / CO2 2%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 0, 2196, 0.2, {90, 110}, noFeed, shortCircuit},
    {"14 ga", "CO2", ".030", "20 - 21", "130 - 145", "250 - 340", na, na, na, 26, 4956, 0, {250, 340}, noFeed, shortCircuit},
    {"14 ga", "CO2", ".035", "20 - 21", "140 - 150", "240 - 260", na, na, na, 26, 3648, 0, {240, 260}, noFeed, shortCircuit},
    {"14 ga", "CO2", ".045", "20 - 22", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1, {120, 130}, noFeed, shortCircuit},
    {"14 ga", "AR 75% / CO2 25%", ".030", "18 - 19", "120 - 130", "250 - 340", na, na, na, 26, 4956, 0.1, {250, 340}, noFeed, shortCircuit},
    {"14 ga", "AR 75% / CO2 25%", ".035", "17 - 18", "120 - 130", "240 - 260", na, na, na, 26, 3648, 0.1, {240, 260}, noFeed, shortCircuit},
    {"14 ga", "AR 75% / CO2 25%", ".045", "17 - 18", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1, {120, 130}, noFeed, shortCircuit},
    {"14 ga", "AR 98% / CO2 2%", ".030", "18 - 19", "100 - 110", "150 - 175", na, na, na, 26, 4956, 0.2, {150, 175}, noFeed, shortCircuit},
    {"14 ga", "AR 98% / CO2 2%", ".035", "19 - 20", "110 - 125", "140 - 160", na, na, na, 26, 3648, 0.2, {140, 160}, noFeed, shortCircuit},
    {"14 ga", "AR 98% / CO2 2%", ".045", "19 - 20", "115 - 130", "90 - 110", na, na, na, 26, 2196, 0.2, {90, 110}, noFeed, shortCircuit},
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
    {"1/8", "CO2", ".035", "21 - 22", "160 - 170", "280 - 300", na, na, na, 26, 3648, 0, {280, 300}, noFeed, shortCircuit},
    {"1/8", "CO2", ".045", "21 - 22", "160 - 170", "140 - 150", na, na, na, 26, 2196, 0.1, {140, 150}, noFeed, shortCircuit},
    {"1/8", "AR 75% / CO2 25%", ".035", "17 - 18", "120 - 130", "240 - 260", na, na, na, 26, 3648, 0.1, {240, 260}, noFeed, shortCircuit},
    {"1/8", "AR 75% / CO2 25%", ".045", "17 - 18", "150 - 160", "120 - 130", na, na, na, 26, 2196, 0.1, {120, 130}, noFeed, shortCircuit},
    {"1/8", "AR 98% / CO2 2%", ".035", "21 - 22", "160 - 170", "280 - 300", "23 - 24", "160 - 170", "320 - 340", 26, 3648, 0.2, {280, 300}, {320, 340}, dual},
    {"1/8", "AR 98% / CO2 2%", ".045", "21 - 22", "160 - 170", "140 - 150", "23 - 24", "165 - 170", "160 - 175", 26, 2196, 0.2, {140, 150}, {160, 175}, dual},
    {"3/16", "CO2", ".035", "21 - 22", "160 - 170", "320 - 340", na, na, na, 26, 3648, 0, {320, 340}, noFeed, shortCircuit},
    {"3/16", "CO2", ".045", "21 - 22", "160 - 170", "180 - 190", na, na, na, 26, 2196, 0.1, {180, 190}, noFeed, shortCircuit},
    {"3/16", "AR 75% / CO2 25%", ".035", "18 - 19", "160 - 170", "320 - 340", na, na, na, 26, 3648, 0.1, {320, 340}, noFeed, shortCircuit},
    {"3/16", "AR 75% / CO2 25%", ".045", "18 - 19", "160 - 170", "180 - 190", na, na, na, 26, 2196, 0.1, {180, 190}, noFeed, shortCircuit},
    {"3/16", "AR 98% / CO2 2%", ".035", "21 - 22", "160 - 170", "320 - 340", "24 - 25", "180 - 190", "360 - 380", 26, 3648, 0.2, {320, 340}, {360, 380}, dual},
    {"3/16", "AR 98% / CO2 2%", ".045", "21 - 22", "160 - 170", "160 - 175", "24 - 25", "180 - 190", "185 - 195", 26, 2196, 0.2, {160, 175}, {185, 195}, dual},
    {"1/4", "CO2", ".035", "23 - 24", "180 - 190", "360 - 380", na, na, na, 26, 3648, 0, {360, 380}, noFeed, shortCircuit},
    {"1/4", "CO2", ".045", "23 - 25", "180 - 190", "185 - 195", na, na, na, 26, 2196, 0.1, {185, 195}, noFeed, shortCircuit},
    {"1/4", "AR 75% / CO2 25%", ".035", "21 - 22", "180 - 190", "360 - 380", na, na, na, 0, 3648, 0.1, {360, 380}, noFeed, shortCircuit},
    {"1/4", "AR 75% / CO2 25%", ".045", "21 - 22", "180 - 190", "185 - 195", na, na, na, 26, 2196, 0.1, {185, 195}, noFeed, shortCircuit},
    {"1/4", "AR 98% / CO2 2%", ".035", "23 - 24", "180 - 190", "360 - 380", "24 - 25", "200 - 210", "400 - 410", 26, 3648, 0.2, {360, 380}, {400, 410}, dual},
    {"1/4", "AR 98% / CO2 2%", ".045", "22 - 24", "180 - 190", "185 - 195", "24 - 25", "200 - 210", "210 - 220", 26, 2196, 0.2, {185, 195}, {210, 220}, dual},
    {"5/16", "CO2", ".035", "23 - 24", "200 - 210", "400 - 420", na, na, na, 26, 3648, 0, {400, 420}, noFeed, shortCircuit},
    {"5/16", "CO2", ".045", "23 - 24", "200 - 210", "210 - 220", na, na, na, 26, 2196, 0.1, {210, 220}, noFeed, shortCircuit},
    {"5/16", "AR 75% / CO2 25%", ".035", "21 - 22", "200 - 210", "400 - 420", na, na, na, 26, 3648, 0.1, {400, 420}, noFeed, shortCircuit},
    {"5/16", "AR 75% / CO2 25%", ".045", "21 - 22", "200 - 210", "210 - 220", na, na, na, 26, 2196, 0.1, {210, 220}, noFeed, shortCircuit},
    {"5/16", "AR 98% / CO2 2%", ".035", "23 - 24", "200 - 210", "400 - 420", "25 - 26", "220 - 250", "420 - 520", 26, 3648, 0.2, {400, 420}, {420, 520}, dual},
    {"5/16", "AR 98% / CO2 2%", ".045", "23 - 24", "200 - 210", "210 - 220", "25 - 26", "220 - 250", "220 - 270", 26, 2196, 0.2, {210, 220}, {220, 270}, dual},
    {"3/8", "CO2", ".035", "24 - 25", "220 - 250", "420 - 520", na, na, na, 26, 3648, 0, {420, 520}, noFeed, shortCircuit},
    {"3/8", "CO2", ".045", "24 - 25", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1, {220, 270}, noFeed, shortCircuit},
    {"3/8", "AR 75% / CO2 25%", ".035", "23 - 24", "220 - 250", "400 - 420", na, na, na, 26, 3648, 0.1, {400, 420}, noFeed, shortCircuit},
    {"3/8", "AR 75% / CO2 25%", ".045", "23 - 24", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1, {220, 270}, noFeed, shortCircuit},
    {"3/8", "AR 98% / CO2 2%", ".035", "24 - 25", "260 - 280", "400 - 420", "26 - 27", "300 - 310", "420 - 520", 26, 3648, 0.2, {400, 420}, {420, 520}, dual},
    {"3/8", "AR 98% / CO2 2%", ".045", "24 - 25", "220 - 250", "220 - 270", "26 - 27", "300 - 320", "375 - 395", 26, 2196, 0.2, {220, 270}, {375, 395}, dual},
    {"1/2 up", "CO2", ".045", "24 - 25", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1, {220, 270}, noFeed, shortCircuit},
    {"1/2 up", "AR 75% / CO2 25%", ".035", "23 - 24", "220 - 250", "400 - 420", na, na, na, 26, 3648, 0.1, {400, 420}, noFeed, shortCircuit},
    {"1/2 up", "AR 75% / CO2 25%", ".045", "23 - 24", "220 - 250", "220 - 270", na, na, na, 26, 2196, 0.1, {220, 270}, noFeed, shortCircuit},
    {"1/2 up", "AR 98% / CO2 2%", ".035", "24 - 25", "260 - 280", "400 - 420", "26 - 27", "300 - 310", "420 - 520", 26, 3648, 0.2, {400, 420}, {420, 520}, dual},
    {"1/2 up", "AR 98% / CO2 2%", ".045", "24 - 25", "220 - 250", "220 - 270", "26 - 27", "300 - 320", "375 - 395", 26, 2196, 0.2, {220, 270}, {375, 395}, dual},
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
    naRow("1/2 up", "CO2", ".030", 0),
    naRow("1/2 up", "CO2", ".063", 0),
    naRow("1/2 up", "AR 75% / CO2 25%", ".030", 0),
    naRow("1/2 up", "AR 75% / CO2 25%", ".063", 26),
    naRow("1/2 up", "AR 98% / CO2 2%", ".030", 0),
    naRow("1/2 up", "AR 98% / CO2 2%", ".063", 0),
    // "1/2 up" with "CO2" and ".035"
    naRow("1/2 up", "CO2", ".035", 0),
}};

}  // namespace

const Section& steelSection() {
    static constexpr Section section{
        "solid wire on steel", "Steel", true, materials, thicknesses, gases, electrodes, true, steelRows, mixedGasAlternatives};
    return section;
}

}  // namespace quorvane
