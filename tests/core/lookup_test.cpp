/*
 * Drives the lookup by hand through a window held in memory, then compares the texts on screen
 * with the stored state. Setting a box changes nothing else by itself: the next tick reads the
 * boxes, rebuilds the lists when the section's flag is not yet set, and otherwise looks the row
 * up. A typical test therefore picks a material, ticks, picks thickness, gas and electrode, and
 * ticks again. That order matters, because a rebuild puts "Please Specify" back into the boxes it
 * fills. Tests that fire the two timers one at a time pin down which of them does what, such as
 * the travel speed text, which changes on Timer1 alone.
 */
#include "core/lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/arithmetic.h"
#include "core/memory_window.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

using Items = std::vector<std::string>;

// A new fixture is built for each test, so stored rates, section flags and box texts cannot carry
// over from one test to the next. Within a test they do carry over, which the looping tests have
// to allow for.
class LookupTest : public ::testing::Test {
protected:
    // After one call the tests expect the work of both timers on screen, including a travel speed
    // that Timer2 has just set. Tests that care which timer acted call timer1Tick() and
    // timer2Tick() directly.
    void tick() { desk.ticks(); }
    void set(Box box, std::string_view text) { desk.type(box, text); }
    // Picks a choice the way a user does, one box after the other.
    void choose(std::string_view thickness, std::string_view gas, std::string_view electrode) {
        set(Box::Thickness, thickness);
        set(Box::Gas, gas);
        set(Box::Electrode, electrode);
    }
    // Picks a material and lets its list rebuild run.
    void enter(std::string_view material) {
        set(Box::Material, material);
        // The tick has to run before choose(): a rebuild resets thickness, gas and electrode to
        // "Please Specify", so texts set earlier would be lost.
        tick();
    }
    // Gives a reference to the window's own text, not a snapshot. To compare before and after a
    // tick, copy the string first or use outputs().
    [[nodiscard]] const std::string& out(OutputField field) const { return window.output(field); }
    [[nodiscard]] const Items& items(Box box) const { return window.box(box).items(); }
    // The nine outputs, in panel order.
    [[nodiscard]] std::vector<std::string> outputs() const {
        std::vector<std::string> all;
        // The strings are copied, so the result stays as it was when later ticks rewrite the
        // window.
        all.reserve(allOutputFields.size());
        for (const OutputField field : allOutputFields) {
            all.push_back(out(field));
        }
        return all;
    }
    // What a choice without a row shows: every setting and deposition text
    // "n/a" and a travel speed of 0, the stored live values untouched.
    void expectNoSettings(const LookupState& before, std::string_view context) const {
        for (const OutputField field : allOutputFields) {
            EXPECT_EQ(out(field), "n/a") << context << ": " << outputFieldName(field);
        }
        const LookupState& s = lookup.state();
        // The caller must take its copy of the state while a row is showing. The stored rates are
        // then compared for exact equality, since a lookup that finds no row must not recompute
        // them, not even to a nearly equal value.
        EXPECT_EQ(s.TravelSpeed, 0) << context;
        EXPECT_EQ(s.DepRateCon, before.DepRateCon) << context;
        EXPECT_EQ(s.GasIndex, before.GasIndex) << context;
        EXPECT_EQ(s.DepRatelowSC, before.DepRatelowSC) << context;
        EXPECT_EQ(s.DepRatehighSP, before.DepRatehighSP) << context;
        EXPECT_EQ(s.DepRateLowSCtotal, before.DepRateLowSCtotal) << context;
        EXPECT_EQ(s.DepRatehighSPtotal, before.DepRatehighSPtotal) << context;
    }
    // Adds up the flags of the table's sections, reading each through the member pointer that the
    // section holds. With flags of 0 and 1 the sum is the number of sections whose lists count as
    // installed: 0 after start-up, 1 once a section is chosen.
    [[nodiscard]] int flagsSet() const {
        int set = 0;
        for (const Section* section : parameterTable().sections) {
            set += lookup.state().*section->flag;
        }
        return set;
    }

    // Must stay the first member: members are initialised in the order they are declared, and the
    // two references below are taken from this object.
    MemoryDesk desk{parameterTable()};
    MemoryWindow& window = desk.window();
    Lookup& lookup = desk.lookup();
};

// The comparison with a box's list is ordered, so this fixes the sequence the user sees as well as
// the entries, from the gauges to the open-ended "1/2 up".
const Items steelThicknesses{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga", "1/8",
                             "3/16",  "1/4",   "5/16",  "3/8",   "1/2 up"};
// The materials of the table's list of sections (the tables' tests pin them).
const Items materials(parameterTable().materials.begin(), parameterTable().materials.end());

// Checks the state before any tick has run. The material list is filled by then, but the other
// three lists stay empty because no section is chosen.
TEST_F(LookupTest, StartUp) {
    EXPECT_EQ(lookup.state().WireType, solidWire);
    EXPECT_EQ(flagsSet(), 0);
    for (const Box box : allBoxes) {
        EXPECT_EQ(window.box(box).text(), "Please Specify");
    }
    EXPECT_EQ(items(Box::Material), materials);
    EXPECT_TRUE(items(Box::Thickness).empty());
    EXPECT_TRUE(items(Box::Gas).empty());
    EXPECT_TRUE(items(Box::Electrode).empty());
    for (const OutputField field : allOutputFields) {
        // The travel speed is the one output that starts blank rather than "n/a". Start-up does
        // not write it, so it stays "" until the first Timer1 tick.
        EXPECT_EQ(out(field), field == OutputField::TravelSpeedText ? "" : "n/a");
    }
    EXPECT_EQ(window.chosenUnit(), TravelUnit::InchesPerMinute);
    EXPECT_TRUE(window.solidWireChecked());
    EXPECT_FALSE(window.fluxCoreChecked());

    lookup.timer2Tick();
    EXPECT_EQ(out(OutputField::TravelSpeedText), "") << "only the Timer1 tick shows the speed";
    lookup.timer1Tick();
    EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a");
}

TEST_F(LookupTest, StartUpChoosesInchesPerMinute) {
    MemoryWindow other;
    // Moves the window off inches per minute first. Without this the check could pass merely
    // because the window already stood on that unit.
    other.chooseUnit(TravelUnit::MillimetresPerSecond);
    Lookup fresh(other, parameterTable());
    fresh.startUp();
    EXPECT_EQ(other.chosenUnit(), TravelUnit::InchesPerMinute);
}

TEST_F(LookupTest, TheFirstSteelPickIsKept) {
    set(Box::Material, "Steel");
    // Timer1 alone is fired here, which shows that the steel rebuild belongs to this tick and
    // needs no help from Timer2.
    lookup.timer1Tick();
    EXPECT_EQ(lookup.state().Comb2CountSteel, listsInstalled);
    // The rebuild refills the material list as well, yet the picked text has to survive it.
    // Otherwise the section would no longer match at the next tick and the user would have to pick
    // again.
    EXPECT_EQ(window.box(Box::Material).text(), "Steel");
    EXPECT_EQ(items(Box::Material), materials);
    EXPECT_EQ(items(Box::Thickness), steelThicknesses);
    EXPECT_EQ(items(Box::Gas), (Items{"CO2", "AR 75% / CO2 25%", "AR 98% / CO2 2%"}));
    EXPECT_EQ(items(Box::Electrode), (Items{".030", ".035", ".045", ".063"}));
    for (const Box box : {Box::Thickness, Box::Gas, Box::Electrode}) {
        EXPECT_EQ(window.box(box).text(), "Please Specify");
    }
    EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a");

    // One pick is enough: the next ticks look the row up.
    choose("22 ga", "CO2", ".030");
    tick();
    EXPECT_EQ(out(OutputField::VoltsSC), "16 - 17");
    EXPECT_EQ(out(OutputField::AmpsSC), "40 - 50");
    EXPECT_EQ(out(OutputField::WireFeedSC), "90 - 100");
    EXPECT_EQ(out(OutputField::TravelSpeedText), "26");
    EXPECT_EQ(out(OutputField::DepRateSCText), "1.09-1.21  lbs/hr");
    EXPECT_EQ(out(OutputField::DepRateSPText), "n/a");
    EXPECT_EQ(lookup.state().DepRateCon, 4956);
    // The totals are 60 times the wire feed divided by DepRateCon, rounded to hundredths. For the
    // feed "90 - 100": 60 × 90 / 4956 = 1.0896 gives 1.09, and 60 × 100 / 4956 = 1.2107 gives
    // 1.21.
    EXPECT_EQ(lookup.state().DepRateLowSCtotal, 1.09);
    EXPECT_EQ(lookup.state().DepRatehighSCtotal, 1.21);

    // No second rebuild runs, and the row stands tick after tick.
    const auto shown = outputs();
    // A repeated rebuild would show up here at once: the boxes would fall back to "Please Specify"
    // and the outputs to "n/a".
    for (int i = 0; i < 5; ++i) {
        tick();
    }
    EXPECT_EQ(outputs(), shown);
    EXPECT_EQ(window.box(Box::Material).text(), "Steel");
    EXPECT_EQ(window.box(Box::Thickness).text(), "22 ga");
}

// The material must match a section's name exactly. The samples differ by letter case, by a blank
// or newline at either end, or by one accented letter, and the empty text and the prompt count as
// no material too.
TEST_F(LookupTest, NearMissesOfAMaterialSelectNoSection) {
    for (const char* typed : {"steel", "Steel ", " Steel", "STEEL", "Stainless\n", "aluminum", "",
                              "Please Specify", "Ste\xc3\xa9l"}) {
        set(Box::Material, typed);
        tick();
        EXPECT_EQ(flagsSet(), 0) << typed;
        EXPECT_EQ(window.box(Box::Material).text(), typed);
        EXPECT_TRUE(items(Box::Thickness).empty()) << typed;
        // No row has been found in this test yet, so the stored values must still equal those of a
        // default state.
        expectNoSettings(LookupState{}, typed);
    }
}

// Choices that the lists offer or that are typed, for which the section has
// no row: none may leave the settings of the row before on screen.
TEST_F(LookupTest, AChoiceWithoutARowShowsNoSettings) {
    // Each case first picks a choice that has a row, then changes the single box named by box to
    // text, so a failure points at that one box.
    const struct {
        const char* material;
        const char* thickness;
        const char* gas;
        const char* electrode;
        Box box;
        const char* text;
    } cases[] = {
        // A hole that the lists reach: no stainless gauge row has this gas.
        {"Stainless", "1/4", "AR 98% / CO2 2%", ".035", Box::Thickness, "18 ga"},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Thickness, "1/8 "},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Thickness, " 1/8"},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Thickness, "22 GA"},
        {"Steel", "22 ga", "CO2", ".030", Box::Thickness, "22ga"},
        {"Steel", "3/8", "CO2", ".035", Box::Thickness, "3/8 "},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Gas, "co2"},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Electrode, ".35"},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Electrode, "035"},
        {"Steel", "1/8", "AR 98% / CO2 2%", ".035", Box::Electrode, ""},
        // A partial choice: the gas back at "Please Specify".
        {"Steel", "20 ga", "CO2", ".030", Box::Gas, "Please Specify"},
        {"Aluminum", "1/8", "ARGON", ".035", Box::Thickness, "Please Specify"},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.material) + " " + c.thickness + " / " + c.gas +
                                    " / " + c.electrode + ", then \"" + c.text + "\"";
        // Cases in a row often share a material. The flag is then already set and no rebuild
        // resets the boxes, which is why choose() writes all three boxes each time.
        enter(c.material);
        choose(c.thickness, c.gas, c.electrode);
        tick();
        const auto shown = outputs();
        // Guards against an empty test: the joined text is "n/an/a" when neither process has
        // volts, and then the later check for "n/a" would prove nothing.
        ASSERT_NE(out(OutputField::VoltsSC) + out(OutputField::VoltsSP), "n/an/a") << context;
        const LookupState before = lookup.state();

        set(c.box, c.text);
        tick();
        expectNoSettings(before, context);
        // The lookup must leave the typed text alone, even when it matches no row.
        EXPECT_EQ(window.box(c.box).text(), c.text) << context;

        // Back to the choice that has a row: its settings show again.
        choose(c.thickness, c.gas, c.electrode);
        tick();
        EXPECT_EQ(outputs(), shown) << context;
    }
}

// Splits the miss between the two timers. Timer2 clears the settings and sets the speed to 0,
// while the old "26" stays on screen until Timer1 writes the text again.
TEST_F(LookupTest, NoSettingsAlsoOnBothTicksThatFindNothing) {
    enter("Stainless");
    choose("1/4", "AR 98% / CO2 2%", ".035");
    tick();
    ASSERT_EQ(out(OutputField::VoltsSP), "24 - 25");
    const LookupState before = lookup.state();

    // The Timer2 tick looks the stainless row up and finds none; the speed
    // it sets to 0 shows at the next Timer1 tick.
    set(Box::Thickness, "18 ga");
    lookup.timer2Tick();
    EXPECT_EQ(out(OutputField::VoltsSP), "n/a");
    EXPECT_EQ(lookup.state().TravelSpeed, 0);
    EXPECT_EQ(out(OutputField::TravelSpeedText), "26");
    lookup.timer1Tick();
    expectNoSettings(before, "stainless 18 ga with AR 98% / CO2 2%");
}

// Moves from steel to stainless and back. Each move must set the new section's flag and drop the
// old one, because a flag left at 1 would stop the rebuild on the way back.
TEST_F(LookupTest, SwitchingSectionsRebuildsAndKeepsThePickedMaterial) {
    enter("Steel");
    choose("1/8", "AR 98% / CO2 2%", ".035");
    tick();
    ASSERT_NE(out(OutputField::VoltsSC), "n/a");

    set(Box::Material, "Stainless");
    tick();
    EXPECT_EQ(lookup.state().Comb2CountSS, listsInstalled);
    // Exactly one flag may stand after a switch, so the steel flag must have been cleared when the
    // stainless lists went in.
    EXPECT_EQ(flagsSet(), 1);
    EXPECT_EQ(window.box(Box::Material).text(), "Stainless") << "no second pick needed";
    EXPECT_EQ(items(Box::Material), materials);
    EXPECT_EQ(window.box(Box::Thickness).text(), "Please Specify");
    EXPECT_EQ(items(Box::Gas), (Items{"HE + AR + CO2", "AR 98% / CO2 2%"}));
    // The rebuild also has to take the steel row off the screen, as the boxes now say "Please
    // Specify" and no longer name it.
    EXPECT_EQ(lookup.state().TravelSpeed, 0);
    for (const OutputField field : allOutputFields) {
        EXPECT_EQ(out(field), "n/a");
    }
    choose("16 ga", "HE + AR + CO2", ".035");
    tick();
    EXPECT_EQ(out(OutputField::DepRateSCText), "3.01-3.43  lbs/hr");

    set(Box::Material, "Steel");
    tick();
    EXPECT_EQ(lookup.state().Comb2CountSteel, listsInstalled);
    EXPECT_EQ(flagsSet(), 1);
    EXPECT_EQ(window.box(Box::Material).text(), "Steel");
    EXPECT_EQ(items(Box::Material), materials);
    EXPECT_EQ(window.box(Box::Thickness).text(), "Please Specify");
    EXPECT_EQ(out(OutputField::DepRateSCText), "n/a");
    EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a");
}

// A text that matches no material clears the settings but leaves the section's flag and lists in
// place. Typing the same material again therefore finds its flag set, skips the rebuild, and shows
// the old row from the untouched boxes.
TEST_F(LookupTest, AMaterialTypoShowsNoSettingsAndItsReturnRunsNoRebuild) {
    const struct {
        const char* material;
        const char* typo;
        const char* thickness;
    } cases[] = {
        {"Steel", "Steeel", "3/16"},       {"Steel", "steel", "3/16"},
        {"Stainless", "Stainles", "3/16"}, {"Aluminum", "Copper", "3/16"},
        {"Aluminum", "", "3/16"},
    };
    for (const auto& c : cases) {
        enter(c.material);
        choose(c.thickness, "AR 98% / CO2 2%", ".035");
        tick();
        const auto shown = outputs();
        ASSERT_NE(out(OutputField::DepRateSCText) + out(OutputField::DepRateSPText), "n/an/a")
            << c.material;
        const LookupState before = lookup.state();
        // Full copies of the four lists, since items() refers to the live ones. They are stored in
        // the order of allBoxes, which the index loop at the end of the case relies on.
        const std::array<Items, 4> lists{items(Box::Material), items(Box::Thickness),
                                         items(Box::Gas), items(Box::Electrode)};

        set(Box::Material, c.typo);
        lookup.timer2Tick();
        // A Timer2 tick with no matching material must not touch the outputs. The clearing waits
        // for Timer1.
        EXPECT_EQ(outputs(), shown) << c.typo << ": only the Timer1 tick clears";
        lookup.timer1Tick();
        expectNoSettings(before, c.typo);
        EXPECT_EQ(flagsSet(), 1) << c.typo;

        set(Box::Material, c.material);
        tick();
        EXPECT_EQ(outputs(), shown) << c.material << " after " << c.typo;
        EXPECT_EQ(window.box(Box::Thickness).text(), c.thickness) << "no rebuild ran";
        for (std::size_t i = 0; i < lists.size(); ++i) {
            EXPECT_EQ(items(allBoxes[i]), lists[i]) << c.typo;
        }
    }
}

// The gas box has no say in an aluminum lookup, so the same row must show for the prompt, for
// another section's gas, for an empty box and for any typed text.
TEST_F(LookupTest, AluminumNeverComparesTheGas) {
    enter("Aluminum");
    EXPECT_EQ(items(Box::Gas), Items{"ARGON"});
    for (const char* gas : {"Please Specify", "ARGON", "CO2", "", "anything at all"}) {
        choose("1/8", gas, ".035");
        tick();
        EXPECT_EQ(out(OutputField::WireFeedSP), "350 - 400") << gas;
        EXPECT_EQ(out(OutputField::DepRateSPText), "1.98-2.27  lbs/hr") << gas;
    }
}

TEST_F(LookupTest, WireTypeSwitchMovesTheCheckMarkAtOnceAndTheListsAtTheNextTick) {
    enter("Steel");
    choose("22 ga", "CO2", ".030");
    tick();
    const auto shown = outputs();

    // Changes WireType and the two check marks right away, but neither the outputs nor the lists.
    // Until the next tick the window still shows the solid-wire row.
    lookup.switchWireType(fluxCoredWire);
    EXPECT_EQ(lookup.state().WireType, fluxCoredWire);
    EXPECT_FALSE(window.solidWireChecked());
    EXPECT_TRUE(window.fluxCoreChecked());
    EXPECT_EQ(outputs(), shown);
    EXPECT_EQ(items(Box::Thickness), steelThicknesses);

    // Timer2 alone installs the flux-cored lists. Unlike the solid-wire rebuilds, this one resets
    // the material box too, so all four boxes end at "Please Specify".
    lookup.timer2Tick();
    EXPECT_EQ(lookup.state().comb2flux, listsInstalled);
    EXPECT_EQ(flagsSet(), 1);
    for (const Box box : allBoxes) {
        EXPECT_EQ(window.box(box).text(), "Please Specify");
    }
    EXPECT_EQ(items(Box::Material), Items{"Steel"});
    EXPECT_EQ(items(Box::Thickness), (Items{"3/32", "1/8", "3/16", "1/4", "3/8", "1/2", "5/8"}));
    EXPECT_EQ(items(Box::Electrode), (Items{".045", ".063", ".094"}));
    EXPECT_EQ(out(OutputField::VoltsSC), "n/a");
}

TEST_F(LookupTest, PickingTheCheckedWireTypeOrAnUnknownIndexChangesNothing) {
    // Index 1 is the type already checked and the rest name no wire type. In each case the state
    // and both check marks have to stay as they were.
    for (const int index : {1, 0, 3, -1, 65537}) {
        lookup.switchWireType(index);
        EXPECT_EQ(lookup.state().WireType, solidWire) << index;
        EXPECT_TRUE(window.solidWireChecked()) << index;
        EXPECT_FALSE(window.fluxCoreChecked()) << index;
    }
    lookup.switchWireType(fluxCoredWire);
    // A second pick of the same type must not act as a toggle and take the check mark away.
    lookup.switchWireType(fluxCoredWire);
    EXPECT_TRUE(window.fluxCoreChecked());
    EXPECT_FALSE(window.solidWireChecked());
}

// With flux-cored wire chosen, a material that would select a solid-wire section, such as
// "Aluminum", must neither start that section's rebuild nor hide the flux-cored row.
TEST_F(LookupTest, FluxCoredRowsIgnoreTheMaterialBox) {
    lookup.switchWireType(fluxCoredWire);
    tick();
    for (const char* material : {"Please Specify", "Steel", "Aluminum", "typed"}) {
        set(Box::Material, material);
        choose("3/8", "CO2", ".094");
        tick();
        EXPECT_EQ(out(OutputField::VoltsSC), "29 - 30") << material;
        EXPECT_EQ(out(OutputField::TravelSpeedText), "36");
        EXPECT_EQ(out(OutputField::DepRateSCText), "31.63-33.49  lbs/hr");
        EXPECT_EQ(flagsSet(), 1);
        EXPECT_EQ(lookup.state().comb2flux, listsInstalled);
    }
}

// Back on solid wire, the prompt in the material box matches no section. The settings are cleared,
// but nothing is rebuilt, so the flux-cored lists and their flag remain.
TEST_F(LookupTest, BackToSolidWireWithoutAMaterialShowsNoSettingsAndKeepsTheFluxLists) {
    lookup.switchWireType(fluxCoredWire);
    tick();
    choose("3/8", "CO2", ".094");
    tick();
    const auto shown = outputs();
    const LookupState before = lookup.state();

    lookup.switchWireType(solidWire);
    tick();
    expectNoSettings(before, "solid wire, material \"Please Specify\"");
    EXPECT_EQ(lookup.state().comb2flux, listsInstalled);
    EXPECT_EQ(items(Box::Material), Items{"Steel"})
        << "only the steel rebuild restores the materials";
    EXPECT_EQ(items(Box::Thickness), (Items{"3/32", "1/8", "3/16", "1/4", "3/8", "1/2", "5/8"}));

    // Forth again: the flux flag is still 1, so nothing is rebuilt and the
    // flux-cored row of the boxes shows again.
    lookup.switchWireType(fluxCoredWire);
    tick();
    EXPECT_EQ(outputs(), shown);
    EXPECT_EQ(window.box(Box::Thickness).text(), "3/8");
}

// Here the material box says "Steel" when the wire type goes back, so the steel section takes over
// and clears the flux flag. The next switch to flux-cored wire then has to install its lists
// again.
TEST_F(LookupTest, BackToSolidWireOnSteelRebuildsAndTheNextFluxSwitchRebuildsToo) {
    lookup.switchWireType(fluxCoredWire);
    tick();
    set(Box::Material, "Steel");
    choose("3/8", "CO2", ".094");
    tick();
    ASSERT_EQ(out(OutputField::VoltsSC), "29 - 30");

    lookup.switchWireType(solidWire);
    lookup.timer1Tick();
    EXPECT_EQ(lookup.state().Comb2CountSteel, listsInstalled);
    EXPECT_EQ(lookup.state().comb2flux, listsNotInstalled);
    EXPECT_EQ(items(Box::Material), materials);
    EXPECT_EQ(out(OutputField::VoltsSC), "n/a");

    lookup.switchWireType(fluxCoredWire);
    choose("3/8", "CO2", ".094");
    lookup.timer2Tick();
    EXPECT_EQ(lookup.state().comb2flux, listsInstalled);
    // The choice was made before the rebuild ran, so the tick replaced it with the prompt. That
    // tells a real rebuild from a plain row lookup.
    EXPECT_EQ(window.box(Box::Thickness).text(), "Please Specify");
}

TEST_F(LookupTest, StaleFeedValuesNeverShow) {
    enter("Steel");
    // A dual row stores both feed pairs.
    choose("3/8", "AR 98% / CO2 2%", ".045");
    tick();
    ASSERT_EQ(out(OutputField::DepRateSPText), "10.45-10.99  lbs/hr");
    const auto dual = outputs();

    // A short-circuit row recomputes the spray totals from the old spray pair
    // with its own wire per pound, but shows "n/a" for them.
    choose("22 ga", "CO2", ".030");
    tick();
    EXPECT_EQ(out(OutputField::DepRateSPText), "n/a");
    EXPECT_EQ(out(OutputField::VoltsSP), "n/a");
    // The pair from the dual row is still stored, as the short-circuit row has no spray feed to
    // replace it.
    EXPECT_EQ(lookup.state().DepRatelowSP, 375);
    // 60 × 375 / 4956 = 4.5399, rounded to 4.54. The dual row's own low spray total was 10.45, so
    // the new value proves that the total was recomputed with the current DepRateCon although the
    // screen says "n/a".
    EXPECT_EQ(lookup.state().DepRatelowSPtotal, roundToHundredths(60.0 * 375 / 4956));

    // An n/a row leaves every stored number as it was.
    const LookupState before = lookup.state();
    choose("22 ga", "CO2", ".063");
    tick();
    EXPECT_EQ(lookup.state().DepRateCon, before.DepRateCon);
    EXPECT_EQ(lookup.state().DepRateLowSCtotal, before.DepRateLowSCtotal);
    EXPECT_EQ(lookup.state().GasIndex, before.GasIndex);
    EXPECT_EQ(out(OutputField::DepRateSCText), "n/a");

    // Coming back shows the first row's outputs again.
    choose("3/8", "AR 98% / CO2 2%", ".045");
    tick();
    EXPECT_EQ(outputs(), dual);
}

// Choosing a unit changes only how the speed is written. The stored speed is converted when Timer1
// next shows it, and the other eight outputs do not move.
TEST_F(LookupTest, TheUnitChangesOnlyTheTravelSpeedAtTheNextTimer1Tick) {
    // Turns the blank start-up text into "n/a". With no row there is no speed to convert, so the
    // three units that follow must leave it so.
    lookup.timer1Tick();
    for (const TravelUnit unit : {TravelUnit::CentimetresPerMinute,
                                  TravelUnit::MillimetresPerSecond, TravelUnit::InchesPerMinute}) {
        window.chooseUnit(unit);
        lookup.timer1Tick();
        EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a");
    }

    enter("Steel");
    choose("22 ga", "AR 75% / CO2 25%", ".045");  // an n/a row with travel 26
    tick();
    const auto shown = outputs();
    // The stored speed is 26 inches per minute. 26 × 2.54 = 66.04 cm/min, and 26 × 25.4 / 60 =
    // 11.007 mm/s, shown as 11.01.
    const struct {
        TravelUnit unit;
        const char* text;
    } units[] = {{TravelUnit::CentimetresPerMinute, "66.04"},
                 {TravelUnit::MillimetresPerSecond, "11.01"},
                 {TravelUnit::InchesPerMinute, "26"}};
    for (const auto& u : units) {
        // Has to be a copy: a reference would follow the window's text and the check after the
        // Timer2 tick would compare it with itself.
        const std::string before = out(OutputField::TravelSpeedText);
        window.chooseUnit(u.unit);
        lookup.timer2Tick();
        EXPECT_EQ(out(OutputField::TravelSpeedText), before) << "Timer2 never shows the speed";
        lookup.timer1Tick();
        EXPECT_EQ(out(OutputField::TravelSpeedText), u.text);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Index 3 is the travel speed in panel order, the one output that is allowed to differ
            // here.
            if (i != 3) {
                EXPECT_EQ(outputs()[i], shown[i]);
            }
        }
    }
}

TEST_F(LookupTest, ATravelSpeedSetOnTimer2ShowsAtTheNextTimer1Tick) {
    enter("Stainless");
    // This tick leaves "n/a" on screen, so the later change to "26" can only come from the Timer1
    // tick that follows the lookup.
    lookup.timer1Tick();
    choose("16 ga", "HE + AR + CO2", ".035");
    lookup.timer2Tick();
    EXPECT_EQ(lookup.state().TravelSpeed, 26);
    EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a");
    lookup.timer1Tick();
    EXPECT_EQ(out(OutputField::TravelSpeedText), "26");
}

// The order of the two ticks does not change the state after both have run.
TEST(LookupTickOrder, BothOrdersGiveTheSameState) {
    struct Step {
        int wire;
        const char* material;
        const char* thickness;
        const char* gas;
        const char* electrode;
    };
    // Steps with an empty thickness change only the material and wire type, to give the rebuild
    // its tick. The step after each picks a row in the lists just installed. The sequence visits
    // all four sections and ends on steel again, so old flags are exercised too.
    const Step steps[] = {
        {1, "Steel", "", "", ""},     {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"},
        {1, "Stainless", "", "", ""}, {1, "Stainless", "12 ga", "HE + AR + CO2", ".035"},
        {1, "Aluminum", "", "", ""},  {1, "Aluminum", "7/16", "x", ".035"},
        {2, "Aluminum", "", "", ""},  {2, "Aluminum", "1/4", "None", ".063"},
        {1, "Steel", "", "", ""},     {1, "Steel", "16 ga", "AR 98% / CO2 2%", ".045"},
    };
    MemoryWindow first;
    MemoryWindow second;
    Lookup a(first, parameterTable());
    Lookup b(second, parameterTable());
    a.startUp();
    b.startUp();
    for (const Step& step : steps) {
        for (MemoryWindow* w : {&first, &second}) {
            w->box(Box::Material).setText(step.material);
            // Skips the three boxes instead of writing empty texts into them, so they keep what
            // the last step or rebuild left there.
            if (*step.thickness != '\0') {
                w->box(Box::Thickness).setText(step.thickness);
                w->box(Box::Gas).setText(step.gas);
                w->box(Box::Electrode).setText(step.electrode);
            }
        }
        a.switchWireType(step.wire);
        b.switchWireType(step.wire);
        // The first lookup runs Timer1 before Timer2 and the second one the other way round, with
        // the same picks in both windows.
        a.timer1Tick();
        a.timer2Tick();
        b.timer2Tick();
        b.timer1Tick();
        // The speed a Timer2 row sets shows one Timer1 tick later in the
        // second order; one more Timer1 tick evens that out.
        a.timer1Tick();
        b.timer1Tick();
        for (const OutputField field : allOutputFields) {
            EXPECT_EQ(first.output(field), second.output(field)) << step.thickness;
        }
        for (const Box box : allBoxes) {
            EXPECT_EQ(first.box(box).text(), second.box(box).text());
            EXPECT_EQ(first.box(box).items(), second.box(box).items());
        }
        EXPECT_EQ(a.state().DepRatehighSCtotal, b.state().DepRatehighSCtotal);
        EXPECT_EQ(a.state().TravelSpeed, b.state().TravelSpeed);
    }
}

// The mix's former wording, typed or set by a script, finds the rows of the
// offered text in both sections that offer the mix; the box keeps the text
// as typed.
TEST_F(LookupTest, TheFormerWordingOfTheMixFindsItsRows) {
    const struct {
        const char* material;
        const char* thickness;
        const char* electrode;
    } cases[] = {
        {"Steel", "1/8", ".035"},
        {"Steel", "22 ga", ".030"},
        {"Stainless", "3/16", ".035"},
        {"Stainless", "1/2 up", ".063"},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.material) + " " + c.thickness + " " + c.electrode;
        enter(c.material);
        choose(c.thickness, "AR 98% / CO2 2%", c.electrode);
        tick();
        const auto offered = outputs();
        // At least one of the two outputs must hold a real value, or the comparison with the
        // former wording would only match "n/a" with "n/a".
        ASSERT_NE(offered[0] + offered[4], "n/an/a") << context;

        set(Box::Gas, "AR 2% / CO2 98%");
        tick();
        EXPECT_EQ(outputs(), offered) << context;
        EXPECT_EQ(window.box(Box::Gas).text(), "AR 2% / CO2 98%") << context;
        // Only the whole former text is taken.
        set(Box::Gas, "AR 2% / CO2 98% ");
        tick();
        EXPECT_EQ(out(OutputField::VoltsSC) + out(OutputField::VoltsSP), "n/an/a") << context;
    }
    // The translation belongs to the section: steel turns the former text into the one it offers,
    // while aluminum, which does not offer this mix, hands it back unchanged.
    EXPECT_EQ(steelSection().offeredGas("AR 2% / CO2 98%"), "AR 98% / CO2 2%");
    EXPECT_EQ(aluminumSection().offeredGas("AR 2% / CO2 98%"), "AR 2% / CO2 98%");
}

// A live row whose travel speed is 0 shows its settings and "n/a" for the
// travel speed, in every unit; TravelSpeed itself is 0.
TEST_F(LookupTest, ATravelSpeedOfZeroReadsNotApplicableInEveryUnit) {
    const struct {
        const char* material;
        const char* thickness;
        const char* gas;
        const char* electrode;
    } cases[] = {
        {"Steel", "16 ga", "AR 98% / CO2 2%", ".045"},
        {"Steel", "1/4", "AR 75% / CO2 25%", ".035"},
        {"Aluminum", "1/2 up", "ARGON", ".063"},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.material) + " " + c.thickness;
        enter(c.material);
        choose(c.thickness, c.gas, c.electrode);
        for (const TravelUnit unit : {TravelUnit::InchesPerMinute, TravelUnit::CentimetresPerMinute,
                                      TravelUnit::MillimetresPerSecond}) {
            window.chooseUnit(unit);
            tick();
            // Tells these rows from a miss. A miss also has a speed of 0, but here the volts of at
            // least one process are still shown.
            EXPECT_NE(out(OutputField::VoltsSC) + out(OutputField::VoltsSP), "n/an/a") << context;
            EXPECT_EQ(lookup.state().TravelSpeed, 0) << context;
            EXPECT_EQ(out(OutputField::TravelSpeedText), "n/a") << context;
        }
        // The loop leaves the window on millimetres per second, so the unit is put back before the
        // next case.
        window.chooseUnit(TravelUnit::InchesPerMinute);
    }
}

}  // namespace
}  // namespace quorvane
