/*
 * Tests the sentences that tell the results in words. A Desk runs the lookup on a window held in
 * memory; resultsMessage turns its outputs into one full message, spokenOutput reads a single
 * output, and ResultsAnnouncer decides what is new enough to be said. The announcer keeps state
 * between calls, so its tests go in steps of input, ticks and settle(), and each settle() is
 * judged against what came before.
 */
#include "core/announcement.h"
#include "core/phrases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/lookup.h"
#include "core/lookup_state.h"
#include "core/memory_window.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// A lookup over the in-memory window with a choice typed in and the ticks
// run until it settles.
class Desk {
public:
    // Started, as the window starts: with one pair of ticks run.
    explicit Desk(int wireType = solidWire) {
        m_desk.switchWireType(wireType);
        ticks();
    }

    // Types the material first and lets it settle, because a change of material clears the other
    // boxes; typed before that, they could be emptied again. The other three then settle together.
    void choose(const char* material, const char* thickness, const char* gas,
                const char* electrode) {
        m_desk.type(Box::Material, material);
        ticks();
        m_desk.type(Box::Thickness, thickness);
        m_desk.type(Box::Gas, gas);
        m_desk.type(Box::Electrode, electrode);
        ticks();
    }
    // To be called after an input made through desk(), before the outputs are read or settle() is
    // called.
    void ticks() {
        m_desk.ticks();
        m_desk.ticks();
    }
    [[nodiscard]] OutputTexts outputs() const { return outputTextsOf(m_desk.window()); }
    [[nodiscard]] BoxTexts boxes() const { return boxTextsOf(m_desk.window()); }
    [[nodiscard]] std::string message() const {
        return resultsMessage(outputs(), m_desk.window().chosenUnit());
    }
    MemoryDesk& desk() { return m_desk; }

private:
    MemoryDesk m_desk{parameterTable()};
};

// name goes into the test's name, which GoogleTest wants unique and without spaces or punctuation.
struct MessageCase {
    const char* name;
    int wireType;
    const char* material;
    const char* thickness;
    const char* gas;
    const char* electrode;
    TravelUnit unit;
    const char* message;
};

class ResultsMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ResultsMessage, ReadsTheOutputsInReadingOrder) {
    const MessageCase& c = GetParam();
    Desk desk(c.wireType);
    desk.choose(c.material, c.thickness, c.gas, c.electrode);
    // The unit is chosen after the results have settled, and the ticks then bring the speed in
    // that unit: 26 inches per minute is 26 times 25.4 / 60, or 11.01 millimetres per second, and
    // 26 times 2.54, or 66.04 centimetres per minute. Wire feed stays in inches per minute.
    desk.desk().window().chooseUnit(c.unit);
    desk.ticks();
    EXPECT_EQ(desk.message(), c.message);
}

// A column without values is read as not recommended and left out of the deposition rates. When
// neither column has values, a travel speed alone still gives the full message; without that too,
// the message is a single phrase.
INSTANTIATE_TEST_SUITE_P(
    Choices, ResultsMessage,
    testing::Values(
        MessageCase{"DualRow", solidWire, "Steel", "1/8", "AR 98% / CO2 2%", ".035",
                    TravelUnit::InchesPerMinute,
                    "Short circuit: 21 to 22 volts, 160 to 170 amps, wire feed 280 to 300 inches "
                    "per minute. Spray: 23 to 24 volts, 160 to 170 amps, wire feed 320 to 340 "
                    "inches per minute. Travel speed 26 inches per minute. Deposition rate: "
                    "short circuit 4.81 to 5.13 pounds per hour, spray 5.46 to 5.79 pounds per "
                    "hour."},
        MessageCase{"ShortCircuitRow", solidWire, "Steel", "22 ga", "CO2", ".030",
                    TravelUnit::InchesPerMinute,
                    "Short circuit: 16 to 17 volts, 40 to 50 amps, wire feed 90 to 100 inches per "
                    "minute. Spray: not recommended. Travel speed 26 inches per minute. "
                    "Deposition rate: short circuit 1.09 to 1.21 pounds per hour."},
        MessageCase{"ShortCircuitRowInMillimetres", solidWire, "Steel", "22 ga", "CO2", ".030",
                    TravelUnit::MillimetresPerSecond,
                    "Short circuit: 16 to 17 volts, 40 to 50 amps, wire feed 90 to 100 inches per "
                    "minute. Spray: not recommended. Travel speed 11.01 millimetres per second. "
                    "Deposition rate: short circuit 1.09 to 1.21 pounds per hour."},
        MessageCase{"NotApplicableRowWithTravelSpeed", solidWire, "Steel", "22 ga",
                    "AR 75% / CO2 25%", ".045", TravelUnit::CentimetresPerMinute,
                    "Short circuit: not recommended. Spray: not recommended. Travel speed 66.04 "
                    "centimetres per minute."},
        MessageCase{"NotApplicableRowWithoutTravelSpeed", solidWire, "Aluminum", "1/8", "ARGON",
                    ".030", TravelUnit::InchesPerMinute, "No settings for this choice"},
        MessageCase{"IncompleteChoice", solidWire, "Steel", "1/8", "Please Specify", ".035",
                    TravelUnit::InchesPerMinute, "No settings for this choice"},
        MessageCase{"FluxCoredWire", fluxCoredWire, "Please Specify", "3/32", "None", ".045",
                    TravelUnit::InchesPerMinute,
                    "Short circuit: 20 to 22 volts, 110 to 125 amps, wire feed 175 to 185 inches "
                    "per minute. Spray: not recommended. Travel speed 36 inches per minute. "
                    "Deposition rate: short circuit 3.83 to 4.04 pounds per hour."}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// The travel speed takes its unit from the unit field, since its text is a bare number, while a
// deposition rate carries "lbs/hr" in its text.
struct EntryCase {
    OutputField field;
    const char* text;
    TravelUnit unit;
    const char* spoken;
};

class SpokenOutput : public testing::TestWithParam<EntryCase> {};

TEST_P(SpokenOutput, ReadsRowColumnAndUnit) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(spokenOutput(c.field, c.text, c.unit), c.spoken);
}

// A range is read with "to", whether or not its hyphen has spaces round it: "17 - 18" gives "17 to
// 18" and "2.81-3" gives "2.81 to 3". "n/a" is read as not recommended, but for the travel speed
// as not given.
INSTANTIATE_TEST_SUITE_P(
    Outputs, SpokenOutput,
    testing::Values(
        EntryCase{OutputField::VoltsSC, "17 - 18", TravelUnit::InchesPerMinute,
                  "Volts, short circuit, 17 to 18"},
        EntryCase{OutputField::AmpsSP, "160 - 170", TravelUnit::InchesPerMinute,
                  "Amps, spray, 160 to 170"},
        EntryCase{OutputField::WireFeedSC, "240 - 260", TravelUnit::InchesPerMinute,
                  "Wire feed, short circuit, 240 to 260 inches per minute"},
        EntryCase{OutputField::WireFeedSP, "n/a", TravelUnit::InchesPerMinute,
                  "Wire feed, spray, not recommended"},
        EntryCase{OutputField::TravelSpeedText, "26", TravelUnit::InchesPerMinute,
                  "Travel speed, 26 inches per minute"},
        EntryCase{OutputField::TravelSpeedText, "66.04", TravelUnit::CentimetresPerMinute,
                  "Travel speed, 66.04 centimetres per minute"},
        EntryCase{OutputField::TravelSpeedText, "n/a", TravelUnit::MillimetresPerSecond,
                  "Travel speed, not given"},
        EntryCase{OutputField::DepRateSCText, "1.09-1.21  lbs/hr", TravelUnit::InchesPerMinute,
                  "Deposition rate, short circuit, 1.09 to 1.21 pounds per hour"},
        EntryCase{OutputField::DepRateSPText, "2.81-3  lbs/hr", TravelUnit::InchesPerMinute,
                  "Deposition rate, spray, 2.81 to 3 pounds per hour"},
        EntryCase{OutputField::DepRateSPText, "n/a", TravelUnit::InchesPerMinute,
                  "Deposition rate, spray, not recommended"}));

// The announcer over a desk the way the window runs it: once after each
// input has settled.
class Announcer : public testing::Test {
protected:
    // Hands the announcer the desk as it now stands; nothing comes back when there is nothing new
    // to say. A silent call still counts, as the boxes it saw are what the next call compares
    // with.
    std::optional<std::string> settle() {
        return m_announcer.settle(m_desk.outputs(), m_desk.boxes(),
                                  m_desk.desk().window().chosenUnit());
    }
    // Must stay declared before m_announcer, whose initialiser reads the started desk as its
    // starting point: members are built in the order they are declared.
    Desk m_desk;
    ResultsAnnouncer m_announcer{m_desk.outputs(), m_desk.boxes()};
};

TEST_F(Announcer, SaysNothingWhileNothingChanges) {
    EXPECT_EQ(settle(), std::nullopt);
    m_desk.ticks();
    EXPECT_EQ(settle(), std::nullopt);
}

TEST_F(Announcer, SaysEachNewResultOnce) {
    m_desk.choose("Steel", "22 ga", "CO2", ".030");
    EXPECT_EQ(settle(), m_desk.message());
    m_desk.ticks();
    EXPECT_EQ(settle(), std::nullopt);
    m_desk.desk().type(Box::Electrode, ".035");
    m_desk.ticks();
    const auto next = settle();
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, m_desk.message());
    // Two empty strings would be equal above, so the message must also hold some text.
    EXPECT_NE(*next, std::string());
}

TEST_F(Announcer, SaysOnceThatAChoiceHasNoSettings) {
    m_desk.choose("Steel", "22 ga", "CO2", ".030");
    ASSERT_TRUE(settle());
    // "CO" and then "C" are what deleting from the end of "CO2" leaves, and neither gives
    // settings. The change from results to none is said once.
    m_desk.desk().type(Box::Gas, "CO");
    m_desk.ticks();
    EXPECT_EQ(settle(), std::string(phrases::noSettings.text));
    // n/a to n/a is silent.
    m_desk.desk().type(Box::Gas, "C");
    m_desk.ticks();
    EXPECT_EQ(settle(), std::nullopt);
}

TEST_F(Announcer, SaysOnlyTheTravelSpeedWhenOnlyTheUnitChanged) {
    m_desk.choose("Steel", "22 ga", "CO2", ".030");
    ASSERT_TRUE(settle());
    m_desk.desk().window().chooseUnit(TravelUnit::MillimetresPerSecond);
    m_desk.ticks();
    EXPECT_EQ(settle(), "Travel speed 11.01 millimetres per second.");
}

TEST_F(Announcer, SaysAllOfAChoiceWhoseOnlySettingIsItsTravelSpeed) {
    // Both columns are without values, yet the choice is new and the unit is not, so the whole
    // message is due and not just the travel speed.
    m_desk.choose("Steel", "22 ga", "AR 75% / CO2 25%", ".045");
    EXPECT_EQ(settle(),
              "Short circuit: not recommended. Spray: not recommended. Travel speed 26 "
              "inches per minute.");
}

TEST_F(Announcer, SaysWhichBoxesAMaterialChangeCleared) {
    m_desk.choose("Steel", "22 ga", "CO2", ".030");
    ASSERT_TRUE(settle());
    m_desk.desk().type(Box::Material, "Stainless");
    m_desk.ticks();
    // The boxes cleared come first, then the result. The material is not named, as it was typed
    // and not cleared.
    EXPECT_EQ(settle(), "Thickness, gas and electrode cleared. No settings for this choice");

    // Outputs that stay "n/a" still hear of the boxes cleared.
    m_desk.desk().type(Box::Thickness, "1/8");
    m_desk.ticks();
    EXPECT_EQ(settle(), std::nullopt);
    // Only the thickness was filled, so it alone is named. The outputs had no settings already,
    // and that is not said again.
    m_desk.desk().type(Box::Material, "Steel");
    m_desk.ticks();
    EXPECT_EQ(settle(), "Thickness cleared");
}

TEST_F(Announcer, SaysTheMaterialClearedWhenTheWireTypeChanges) {
    m_desk.choose("Steel", "22 ga", "CO2", ".030");
    ASSERT_TRUE(settle());
    // A change of wire type clears the material too, so four boxes are named where a change of
    // material named three.
    m_desk.desk().switchWireType(fluxCoredWire);
    m_desk.ticks();
    EXPECT_EQ(settle(),
              "Material, thickness, gas and electrode cleared. No settings for this choice");
}

}  // namespace
}  // namespace quorvane
