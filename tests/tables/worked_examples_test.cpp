// Worked examples of every section, run through the lookup as a user makes
// the choice: wire type, material, then the three boxes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/lookup.h"
#include "core/memory_window.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// One row of the table: the first five members are what goes in, the rest what the window must
// show. A null expectation means that the example doesn't state the value, so it is not compared,
// while "n/a" is a text the window must really show. The 18 ga CO2 row leaves its short-circuit
// volts, amps and feed null but still pins the deposition at 2.3-2.63. The three travel texts are
// compared without a null check, so every row has to give them.
struct Example {
    int wireType;
    const char* material;
    const char* thickness;
    const char* gas;
    const char* electrode;
    const char* voltsSC;
    const char* ampsSC;
    const char* wireFeedSC;
    const char* voltsSP;
    const char* ampsSP;
    const char* wireFeedSP;
    const char* depositionSC;
    const char* depositionSP;
    const char* travelInches;
    const char* travelCentimetres;
    const char* travelMillimetres;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Example. Without it a failing row would be printed as raw bytes. It writes only the inputs,
// which are enough to find the row in the table.
void PrintTo(const Example& e, std::ostream* os) {
    *os << "wire " << e.wireType << ", " << e.material << " / " << e.thickness << " / " << e.gas
        << " / " << e.electrode;
}

// An expectation like any other text and not a way to skip a comparison: a row with "n/a" fails if
// the window shows a setting there. To leave a value unchecked, use nullptr.
constexpr const char* na = "n/a";

// clang-format off
const Example examples[] = {
    // Solid wire on steel, sheet gauges.
    {1, "Steel", "22 ga", "CO2", ".030", "16 - 17", "40 - 50", "90 - 100", na, na, na, "1.09-1.21  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "22 ga", "AR 75% / CO2 25%", ".030", "15 - 16", "40 - 55", "120 - 135", na, na, na, "1.55-1.73  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "22 ga", "AR 98% / CO2 2%", ".035", "16 - 17", "40 - 50", "105 - 115", na, na, na, "1.93-2.09  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "20 ga", "CO2", ".030", "17 - 18", "50 - 60", "120 - 135", na, na, na, "1.45-1.63  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "18 ga", "CO2", ".035", nullptr, nullptr, nullptr, na, na, na, "2.3-2.63  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "18 ga", "AR 98% / CO2 2%", ".035", nullptr, nullptr, nullptr, na, na, na, "2.17-2.5  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "16 ga", "CO2", ".045", nullptr, nullptr, nullptr, na, na, na, "2.56-3.11  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "16 ga", "AR 98% / CO2 2%", ".045", nullptr, nullptr, nullptr, na, na, na, "2.66-3.21  lbs/hr", na, na, na, na},
    {1, "Steel", "22 ga", "AR 75% / CO2 25%", ".045", na, na, na, na, na, na, na, na, "26", "66.04", "11.01"},
    {1, "Steel", "14 ga", "CO2", ".063", na, na, na, na, na, na, na, na, na, na, na},
    // Solid wire on steel, plate.
    {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035", "21 - 22", "160 - 170", "280 - 300", "23 - 24", "160 - 170", "320 - 340", "4.81-5.13  lbs/hr", "5.46-5.79  lbs/hr", "26", "66.04", "11.01"},
    {1, "Steel", "3/16", "AR 98% / CO2 2%", ".035", nullptr, nullptr, nullptr, nullptr, nullptr, "360 - 380", "5.46-5.79  lbs/hr", "6.12-6.45  lbs/hr", "26", "66.04", "11.01"},
    {1, "Steel", "5/16", "CO2", ".045", nullptr, nullptr, "210 - 220", na, na, na, "5.84-6.11  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "3/16", "AR 75% / CO2 25%", ".045", nullptr, nullptr, nullptr, na, na, na, "5.02-5.29  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Steel", "1/4", "AR 75% / CO2 25%", ".035", nullptr, nullptr, nullptr, na, na, na, "6.02-6.35  lbs/hr", na, na, na, na},
    {1, "Steel", "3/8", "AR 98% / CO2 2%", ".045", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "6.21-7.58  lbs/hr", "10.45-10.99  lbs/hr", "26", "66.04", "11.01"},
    {1, "Steel", "1/2 up", "CO2", ".035", na, na, na, na, na, na, na, na, na, na, na},
    {1, "Steel", "5/16", "AR 75% / CO2 25%", ".063", na, na, na, na, na, na, na, na, "26", "66.04", "11.01"},
    {1, "Steel", "1/2 up", "CO2", ".030", na, na, na, na, na, na, na, na, na, na, na},
    // Solid wire on stainless.
    {1, "Stainless", "16 ga", "HE + AR + CO2", ".035", "19 - 20", "90 - 110", "180 - 205", na, na, na, "3.01-3.43  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Stainless", "18 ga", "HE + AR + CO2", ".035", nullptr, nullptr, "120 - 150", na, na, na, "2.01-2.51  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Stainless", "14 ga", "HE + AR + CO2", ".035", nullptr, nullptr, nullptr, na, na, na, "3.85-4.6  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Stainless", "3/16", "AR 98% / CO2 2%", ".035", na, na, na, "23 - 24", "160 - 170", "400 - 425", na, "6.69-7.11  lbs/hr", "26", "66.04", "11.01"},
    {1, "Stainless", "5/16", "AR 98% / CO2 2%", ".045", na, na, na, nullptr, nullptr, nullptr, na, "9.72-10.42  lbs/hr", "26", "66.04", "11.01"},
    {1, "Stainless", "1/2 up", "AR 98% / CO2 2%", ".063", na, na, na, "27 - 32", "300 - 350", "250 - 375", na, "13.16-19.74  lbs/hr", "26", "66.04", "11.01"},
    {1, "Stainless", "12 ga", "HE + AR + CO2", ".035", "20 - 21", "120 - 130", "300 - 325", na, na, na, "5.02-5.43  lbs/hr", na, "26", "66.04", "11.01"},
    {1, "Stainless", "12 ga", "HE + AR + CO2", ".045", na, na, na, na, na, na, na, na, na, na, na},
    {1, "Stainless", "7/16", "HE + AR + CO2", ".035", na, na, na, na, na, na, na, na, na, na, na},
    // Solid wire on aluminum: the gas is never compared.
    {1, "Aluminum", "1/8", "Please Specify", ".035", na, na, na, "21 - 22", "110 - 130", "350 - 400", na, "1.98-2.27  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "3/16", "ARGON", ".052", na, na, na, nullptr, nullptr, nullptr, na, "2.81-3  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "1/4", "typed", ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", na, "3.02-3.29  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "5/16", "", ".063", na, na, na, "20 - 21", "160 - 180", "170 - 185", na, "3.02-3.29  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "3/8", "ARGON", ".063", na, na, na, "26 - 28", "220 - 250", "220 - 230", na, "3.91-4.09  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "7/16", "ARGON", ".063", na, na, na, nullptr, nullptr, nullptr, na, "4.27-4.8  lbs/hr", "26", "66.04", "11.01"},
    {1, "Aluminum", "1/2 up", "ARGON", ".063", na, na, na, "29 - 30", "280 - 300", "290 - 300", na, "5.16-5.34  lbs/hr", na, na, na},
    {1, "Aluminum", "7/16", "ARGON", ".035", na, na, na, na, na, na, na, na, "26", "66.04", "11.01"},
    {1, "Aluminum", "1/4", "ARGON", ".035", na, na, na, na, na, na, na, na, na, na, na},
    {1, "Aluminum", "7/16", "ARGON", ".030", na, na, na, na, na, na, na, na, "26", "66.04", "11.01"},
    {1, "Aluminum", "1/8", "ARGON", ".030", na, na, na, na, na, na, na, na, na, na, na},
    {1, "Aluminum", "1/2 up", "ARGON", ".052", na, na, na, na, na, na, na, na, na, na, na},
    // Flux-cored wire: the material box is never read.
    {2, "Please Specify", "3/8", "CO2", ".094", "29 - 30", "340 - 360", "340 - 360", na, na, na, "31.63-33.49  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "anything", "3/32", "None", ".045", "20 - 22", "110 - 125", "175 - 185", na, na, na, "3.83-4.04  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "Steel", "3/16", "AR 75% / CO2 25%", ".063", "24 - 25", "190 - 220", "180 - 200", na, na, na, "7.5-8.33  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "Steel", "3/8", "None", ".063", nullptr, nullptr, "350 - 400", na, na, na, "14.58-16.67  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "Steel", "1/2", "CO2", ".094", nullptr, nullptr, nullptr, na, na, na, "9.3-10.23  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "Steel", "5/8", "None", ".094", nullptr, nullptr, nullptr, na, na, na, "13.02-14.88  lbs/hr", na, "36", "91.44", "15.24"},
    {2, "Steel", "1/4", "CO2", ".125", na, na, na, na, na, na, na, na, na, na, na},
    {2, "Steel", "3/8", "CO2", ".045", na, na, na, na, na, na, na, na, na, na, na},
};
// clang-format on

class WorkedExample : public ::testing::TestWithParam<Example> {};

// Runs once for each row. The steps follow the order of a user's choice, because installing the
// lists for a wire type and material comes before the other boxes can be filled. The settings are
// read once, and then the travel speed is read again under each unit.
TEST_P(WorkedExample, ShowsItsSettingsInEveryUnit) {
    const Example& e = GetParam();
    // A new desk for each row, so no list, text or unit left by one example can help or spoil the
    // next.
    MemoryDesk desk(parameterTable());
    MemoryWindow& window = desk.window();
    // The wire type comes first because it decides which section the later texts are looked up in,
    // and because a change to flux-cored wire resets the material box.
    desk.switchWireType(e.wireType);
    desk.type(Box::Material, e.material);
    // The lists follow the wire type and material only when the ticks run. The thickness, gas and
    // electrode are therefore typed after this call, into boxes whose lists already belong to the
    // section.
    desk.ticks();
    // Solid wire needs no second typing, since its material is what picked the section. For
    // flux-cored wire the rows use "Please Specify", "anything" and "Steel" to show that the text
    // makes no difference.
    if (e.wireType == fluxCoredWire) {
        // The flux-cored rebuild resets the material box; its rows must match
        // whatever the box says.
        desk.type(Box::Material, e.material);
    }
    desk.type(Box::Thickness, e.thickness);
    desk.type(Box::Gas, e.gas);
    desk.type(Box::Electrode, e.electrode);
    // The outputs are not brought up to date by typing. These ticks run the lookup on the complete
    // choice, and what is read below is their result.
    desk.ticks();

    // Ties each output to its expectation so that one loop can compare them and name the field
    // that differs. None of these eight depends on the travel unit, so they are read before a unit
    // is chosen.
    const std::pair<OutputField, const char*> settings[] = {
        {OutputField::VoltsSC, e.voltsSC},
        {OutputField::AmpsSC, e.ampsSC},
        {OutputField::WireFeedSC, e.wireFeedSC},
        {OutputField::VoltsSP, e.voltsSP},
        {OutputField::AmpsSP, e.ampsSP},
        {OutputField::WireFeedSP, e.wireFeedSP},
        {OutputField::DepRateSCText, e.depositionSC},
        {OutputField::DepRateSPText, e.depositionSP},
    };
    for (const auto& [field, expected] : settings) {
        // The check also keeps a null pointer out of the comparison, which would otherwise read it
        // as a C string.
        if (expected != nullptr) {  // not given by the example
            EXPECT_EQ(window.output(field), expected) << outputFieldName(field);
        }
    }
    // The same speed in three units: 26 inches per minute times 2.54 is 66.04 centimetres per
    // minute, and that times 10 / 60 is 11.0067, shown as 11.01 millimetres per second. Flux-cored
    // rows go from 36 to 91.44 and 15.24 in the same way.
    const std::pair<TravelUnit, const char*> speeds[] = {
        {TravelUnit::InchesPerMinute, e.travelInches},
        {TravelUnit::CentimetresPerMinute, e.travelCentimetres},
        {TravelUnit::MillimetresPerSecond, e.travelMillimetres},
    };
    for (const auto& [unit, expected] : speeds) {
        window.chooseUnit(unit);
        // Choosing a unit does not rewrite the travel text by itself; the ticks do. The boxes keep
        // their texts, so the loop changes nothing but the unit.
        desk.ticks();
        EXPECT_EQ(window.output(OutputField::TravelSpeedText), expected);
    }
}

// Without this line the parameterized test would have no rows to run on. The generated test names
// end in the index of the row, so a row added in the middle of the table renumbers those after it;
// a filter by number then picks another example.
INSTANTIATE_TEST_SUITE_P(AllSections, WorkedExample, ::testing::ValuesIn(examples));

}  // namespace
}  // namespace quorvane
