/*
 * Checks how a wire type and material select a section of the parameter table, how that section
 * and a gas become a chart, and how charts and the lookup's outputs become printed pages. The
 * chart tests pass the result of selectedSection on to settingsChart, followedGas or chartGases
 * and compare it with the section's own lists or with literal texts. The page tests go one step
 * further, through chartPage and chartPages, or fill in a MemoryDesk and print its window with
 * settingsPage. Each test builds its own chart or desk, so their order does not matter. The
 * expected figures are literal texts of table rows, so a changed row has to be changed here as
 * well.
 */
#include "core/settings_chart.h"
#include "core/phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/lookup_state.h"
#include "core/memory_window.h"
#include "core/printed_page.h"
#include "core/section_choice.h"
#include "core/settings_card.h"
#include "core/user_steps.h"
#include "support/expected_cards.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

using Lines = std::vector<std::string>;

struct SelectionCase {
    const char* name;
    std::int16_t wireType;
    const char* material;
    const Section* expected;  // none: the material selects no section
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SelectionCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class SectionSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(SectionSelection, WireTypeAndMaterialSelectTheSectionTheLookupReads) {
    const SelectionCase& c = GetParam();
    const SelectedSection selected = selectedSection(parameterTable(), c.wireType, c.material);
    // Compares addresses: the selection must point at the very section object the table uses, and
    // a copy with equal contents would fail.
    EXPECT_EQ(selected.section, c.expected);
    // The conversion to bool must agree with the pointer, since callers such as the chart tests
    // below test the selection itself and not its section member.
    EXPECT_EQ(static_cast<bool>(selected), c.expected != nullptr);
    // Guards the dereferences below: a case that selects no section has a null expected pointer
    // and nothing further to compare.
    if (c.expected != nullptr) {
        EXPECT_EQ(selected.name, c.expected->name);
        EXPECT_EQ(selected.keyHasGas, c.expected->keyHasGas);
        // With both end iterators given, std::equal also compares the lengths, so a missing or
        // extra item fails instead of being read past the end.
        EXPECT_TRUE(std::equal(selected.thicknesses.begin(), selected.thicknesses.end(),
                               c.expected->thicknessItems.begin(),
                               c.expected->thicknessItems.end()));
        EXPECT_TRUE(std::equal(selected.electrodes.begin(), selected.electrodes.end(),
                               c.expected->electrodeItems.begin(),
                               c.expected->electrodeItems.end()));
    }
}

// Solid wire needs a material that names its section exactly, while flux-cored wire leads to the
// flux section whatever the material, hence the Copper case. Wire type 0 selects nothing even with
// a valid material. The lambda turns each name into part of the test's name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sections, SectionSelection,
    testing::Values(SelectionCase{"Steel", solidWire, "Steel", &steelSection()},
                    SelectionCase{"Stainless", solidWire, "Stainless", &stainlessSection()},
                    SelectionCase{"Aluminum", solidWire, "Aluminum", &aluminumSection()},
                    // Matched whole and exactly, as the lookup matches it.
                    SelectionCase{"LowerCase", solidWire, "steel", nullptr},
                    SelectionCase{"Blank", solidWire, "Steel ", nullptr},
                    SelectionCase{"Unstarted", solidWire, "Please Specify", nullptr},
                    SelectionCase{"FluxOnSteel", fluxCoredWire, "Steel", &fluxSection()},
                    SelectionCase{"FluxOnNothing", fluxCoredWire, "Copper", &fluxSection()},
                    SelectionCase{"NoWireType", 0, "Steel", nullptr}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// One cell of a chart and what it must hold.
struct CellCase {
    const char* name;
    std::int16_t wireType;
    const char* material;
    const char* gas;
    const char* thickness;
    const char* electrode;
    // One line for each transfer mode that has settings, short circuit before spray: the volts
    // range, a slash, then the wire feed range in inches per minute. A cell without settings holds
    // the single line n/a, not an empty list.
    Lines lines;
    bool recommended;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartCells : public testing::TestWithParam<CellCase> {};

TEST_P(ChartCells, HoldTheWindowsTextsOfTheirRow) {
    const CellCase& c = GetParam();
    const SelectedSection section = selectedSection(parameterTable(), c.wireType, c.material);
    // Stops here if nothing was selected, so that a wrong selection is reported as such and not as
    // a missing row or column.
    ASSERT_TRUE(section);
    const SettingsChart chart = settingsChart(section, c.gas);
    const auto row = std::find(chart.thicknesses.begin(), chart.thicknesses.end(), c.thickness);
    const auto column = std::find(chart.electrodes.begin(), chart.electrodes.end(), c.electrode);
    // These two must be assertions that end the test: an end iterator would turn into an index
    // equal to the list's size, one past the last valid cell.
    ASSERT_NE(row, chart.thicknesses.end());
    ASSERT_NE(column, chart.electrodes.end());
    // The iterator distances are the cell's indexes, thickness first and electrode second. For
    // steel, 1/8 and .035 this gives cell(5, 1).
    const ChartCell& cell = chart.cell(static_cast<std::size_t>(row - chart.thicknesses.begin()),
                                       static_cast<std::size_t>(column - chart.electrodes.begin()));
    EXPECT_EQ(cell.lines, c.lines);
    EXPECT_EQ(cell.recommended, c.recommended);
}

// Both texts of the argon mix must give the same two lines. An unlisted gas still yields a full
// chart, with n/a in its cells, so the row and column are found even for ARGON. In the aluminum
// cases the gas plays no part, so the n/a at 1/4 and .035 comes from the thickness and electrode
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartCells,
    testing::Values(
        CellCase{"DualRow",
                 solidWire,
                 "Steel",
                 "AR 98% / CO2 2%",
                 "1/8",
                 ".035",
                 {"S.C. 21 - 22 / 280 - 300", "Spray 23 - 24 / 320 - 340"},
                 true},
        // The mix's former wording reads the same rows.
        CellCase{"DualRowByTheFormerMixText",
                 solidWire,
                 "Steel",
                 "AR 2% / CO2 98%",
                 "1/8",
                 ".035",
                 {"S.C. 21 - 22 / 280 - 300", "Spray 23 - 24 / 320 - 340"},
                 true},
        CellCase{"ShortCircuitRow",
                 solidWire,
                 "Steel",
                 "CO2",
                 "22 ga",
                 ".030",
                 {"S.C. 16 - 17 / 90 - 100"},
                 true},
        CellCase{"NaRow", solidWire, "Steel", "AR 75% / CO2 25%", "22 ga", ".045", {"n/a"}, false},
        // A gas of no section's list: no row at all.
        CellCase{"NoRow", solidWire, "Steel", "ARGON", "1/8", ".035", {"n/a"}, false},
        // The aluminum rows take any gas and have only spray settings.
        CellCase{"AluminumAnyGas",
                 solidWire,
                 "Aluminum",
                 "CO2",
                 "1/8",
                 ".035",
                 {"Spray 21 - 22 / 350 - 400"},
                 true},
        CellCase{"AluminumNaRow", solidWire, "Aluminum", "", "1/4", ".035", {"n/a"}, false},
        CellCase{"FluxCored",
                 fluxCoredWire,
                 "Please Specify",
                 "None",
                 "3/32",
                 ".045",
                 {"S.C. 20 - 22 / 175 - 185"},
                 true}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(SettingsChart, IsTheSectionsListsInOrder) {
    for (const Section* section :
         {&steelSection(), &stainlessSection(), &aluminumSection(), &fluxSection()}) {
        // The flux section is reached through the wire type and not through its material, so it
        // needs the other wire type here.
        const std::int16_t wireType = section == &fluxSection() ? fluxCoredWire : solidWire;
        const SelectedSection selected =
            selectedSection(parameterTable(), wireType, section->material);
        // Taking front() relies on every section having at least one gas item, aluminum included,
        // although its rows take any gas.
        const SettingsChart chart = settingsChart(selected, section->gasItems.front());
        EXPECT_TRUE(std::equal(chart.thicknesses.begin(), chart.thicknesses.end(),
                               section->thicknessItems.begin(), section->thicknessItems.end()))
            << section->name;
        EXPECT_TRUE(std::equal(chart.electrodes.begin(), chart.electrodes.end(),
                               section->electrodeItems.begin(), section->electrodeItems.end()))
            << section->name;
        // The cells form a full grid, with n/a cells stored like the others. Aluminum, with 7
        // thicknesses and 3 electrodes, must have 21 cells; a skipped cell would shift the index
        // of those after it.
        EXPECT_EQ(chart.cells.size(), chart.thicknesses.size() * chart.electrodes.size());
    }
}

TEST(SettingsChart, HeadingNamesTheSectionAndTheGasTheRowsAreReadFor) {
    const ParameterTable& table = parameterTable();
    // The heading shows the section's wording of the gas, not the text passed in: the former mix
    // text comes back as AR 98% / CO2 2%. For aluminum the gas passed in is dropped and the
    // heading says any gas.
    EXPECT_EQ(
        settingsChart(selectedSection(table, solidWire, "Steel"), "AR 2% / CO2 98%").heading(),
        "Solid wire on steel, gas AR 98% / CO2 2%");
    EXPECT_EQ(settingsChart(selectedSection(table, solidWire, "Aluminum"), "ARGON").heading(),
              "Solid wire on aluminum, any gas");
    EXPECT_EQ(settingsChart(selectedSection(table, fluxCoredWire, ""), "None").heading(),
              "Flux-cored wire, gas None");
    // No section gives a chart without cells, so callers can build one from an empty selection and
    // test for emptiness.
    EXPECT_TRUE(settingsChart(selectedSection(table, solidWire, "Copper"), "CO2").cells.empty());
}

// The visible 21 - 22 is spoken as 21 to 22, the units are written out, and a semicolon parts the
// two transfer modes. Thickness and electrode are left out of the text.
TEST(SettingsChart, CellsAreSpokenWithTheirUnitsAndWithoutTheirHeaders) {
    const SettingsChart chart =
        settingsChart(selectedSection(parameterTable(), solidWire, "Steel"), "AR 98% / CO2 2%");
    // 1/8 is the sixth thickness, .035 the second electrode.
    EXPECT_EQ(chart.cell(5, 1).spoken,
              "short circuit 21 to 22 volts, wire feed 280 to 300 inches per minute; spray 23 to "
              "24 volts, wire feed 320 to 340 inches per minute");
    // A cell without settings still has spoken text, so it is never silent or read out as n/a.
    EXPECT_EQ(chart.cell(0, 2).spoken, "no recommendation");
}

TEST(SettingsChart, FollowsTheMainWindowsGasOnlyWhenItIsOneOfTheSections) {
    const ParameterTable& table = parameterTable();
    const SelectedSection steel = selectedSection(table, solidWire, "Steel");
    EXPECT_EQ(followedGas(steel, "CO2"), std::optional<std::string_view>("CO2"));
    // The result is the section's own wording, so it can be matched against the gas list, which
    // the former text could not.
    EXPECT_EQ(followedGas(steel, "AR 2% / CO2 98%"),
              std::optional<std::string_view>("AR 98% / CO2 2%"));
    EXPECT_EQ(followedGas(steel, "Please Specify"), std::nullopt);
    EXPECT_EQ(followedGas(steel, "HE + AR + CO2"), std::nullopt);  // a stainless gas
    EXPECT_EQ(followedGas(selectedSection(table, solidWire, "Stainless"), "HE + AR + CO2"),
              std::optional<std::string_view>("HE + AR + CO2"));
    // Aluminum rows take any gas, so there is none to follow, whatever the main window holds.
    EXPECT_EQ(followedGas(selectedSection(table, solidWire, "Aluminum"), "ARGON"), std::nullopt);
    // None is a real entry in the flux section's gas list, for the self-shielded wire. It must
    // come back as a value and not be confused with std::nullopt.
    EXPECT_EQ(followedGas(selectedSection(table, fluxCoredWire, ""), "None"),
              std::optional<std::string_view>("None"));
    EXPECT_EQ(followedGas(selectedSection(table, solidWire, "Copper"), "CO2"), std::nullopt);
}

// A section, the chart's own gas, and the gases that its pages are printed
// for, in order.
struct GasOrderCase {
    const char* name;
    std::int16_t wireType;
    const char* material;
    const char* gas;
    Lines gases;
};

void PrintTo(const GasOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartGases : public testing::TestWithParam<GasOrderCase> {};

TEST_P(ChartGases, TheChartsOwnGasFirstThenTheOthersInListOrder) {
    const GasOrderCase& c = GetParam();
    // The chosen gas moves to the front and the others keep their order: from CO2, AR 75%, AR 98%,
    // choosing AR 75% gives AR 75%, CO2, AR 98%.
    EXPECT_EQ(chartGases(selectedSection(parameterTable(), c.wireType, c.material), c.gas),
              c.gases);
}

// These serve both as the gas chosen and as the expected text, so they must match the wording of
// the sections' gas lists character for character.
constexpr const char* co2 = "CO2";
constexpr const char* ar75 = "AR 75% / CO2 25%";
constexpr const char* ar98 = "AR 98% / CO2 2%";

// Aluminum gives a list with one empty text, while a missing section gives an empty list. The
// difference matters to chartPages, which prints one page for the first and none for the second.
INSTANTIATE_TEST_SUITE_P(
    EverySection, ChartGases,
    testing::Values(
        GasOrderCase{"SteelFirstGas", solidWire, "Steel", co2, {co2, ar75, ar98}},
        GasOrderCase{"SteelLastGas", solidWire, "Steel", ar98, {ar98, co2, ar75}},
        GasOrderCase{"SteelMiddleGas", solidWire, "Steel", ar75, {ar75, co2, ar98}},
        // The old wording of the argon mix is the mix, printed once.
        GasOrderCase{
            "SteelAlternativeText", solidWire, "Steel", "AR 2% / CO2 98%", {ar98, co2, ar75}},
        // A gas that is none of the section's: the section's in list order.
        GasOrderCase{"SteelGasUnchosen", solidWire, "Steel", "Please Specify", {co2, ar75, ar98}},
        GasOrderCase{"StainlessArgonMix", solidWire, "Stainless", ar98, {ar98, "HE + AR + CO2"}},
        // Rows that take any gas: one page.
        GasOrderCase{"AluminumAnyGas", solidWire, "Aluminum", "ARGON", {""}},
        GasOrderCase{"FluxSelfShielded", fluxCoredWire, "", "None", {"None", co2, ar75}},
        GasOrderCase{"FluxGasShielded", fluxCoredWire, "", ar75, {ar75, "None", co2}},
        GasOrderCase{"NoSection", solidWire, "Copper", co2, {}}),
    [](const testing::TestParamInfo<GasOrderCase>& info) { return info.param.name; });

// Makes a choice on the lookup and runs its ticks.
void choose(MemoryDesk& desk, std::int16_t wireType, const char* material, const char* thickness,
            const char* gas, const char* electrode) {
    desk.switchWireType(wireType);
    desk.type(Box::Material, material);
    // The lookup acts on ticks, not on typing. These let it take in the material and install that
    // section's lists before the other three boxes are filled.
    desk.ticks();
    desk.type(Box::Thickness, thickness);
    desk.type(Box::Gas, gas);
    desk.type(Box::Electrode, electrode);
    // The row for the completed key is applied on a tick, so without these the window would not
    // yet show its settings.
    desk.ticks();
}

TEST(PrintedPage, SettingsAreTheCardsLinesUnderTheChoiceProgramAndDate) {
    MemoryDesk desk(parameterTable());
    choose(desk, solidWire, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
    const PrintedPage page =
        settingsPage(desk.window(), desk.lookup().state().WireType, "Quorvane 9.8.7", "2026-03-04");
    EXPECT_EQ(page.heading, Lines({"Solid Wire, Steel, 1/8, AR 98% / CO2 2%, .035",
                                   "Quorvane 9.8.7, settings", "2026-03-04"}));
    // Every cell of the table, line by line, is the card's text of that line.
    const SettingsSheet sheet = settingsSheet(desk.window(), solidWire);
    // Must end the test on a mismatch, since the loop indexes both the page's table and the
    // sheet's lines by i.
    ASSERT_EQ(page.table.size(), sheet.lines.size());
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        // A line without a spray value becomes an empty cell and not a shorter row, so each row of
        // the table keeps its three columns.
        EXPECT_EQ(page.table[i], Lines({sheet.lines[i].label, sheet.lines[i].shortCircuit,
                                        sheet.lines[i].spray.value_or("")}));
    }
    EXPECT_EQ(page.table[0], Lines({"", "Short circuit", "Spray"}));
    EXPECT_EQ(page.table[1], Lines({"Volts", "21 - 22", "23 - 24"}));
    // Travel speed is a single figure for both transfer modes, so it stands in the first column
    // and the spray column stays empty.
    EXPECT_EQ(page.table[7], Lines({"Travel speed (I / M)", "26", ""}));
    EXPECT_EQ(page.notes, Lines({std::string(phrases::startingPointNote.text)}));
    // Volts, amps and both wire feed lines in the large text; a weld record.
    EXPECT_EQ(page.largeRows, 4U);
    // The count of large rows leaves out the header at index 0, so 4 large rows are the indexes 1
    // to 4 and this is the last of them.
    EXPECT_EQ(page.table[4].front(), "W.F.S. (m/min)");
    EXPECT_EQ(page.record, Lines({"Job", "Welder", "Machine", "Wire classification", "Gas flow",
                                  "Notes", "Date checked"}));
}

TEST(PrintedPage, AnIncompleteChoiceIsPrintedWithTheLineThatItHasNoRecommendation) {
    MemoryDesk desk(parameterTable());
    // Only the gas is left unchosen; the other boxes hold a valid steel key.
    choose(desk, solidWire, "Steel", "1/8", "Please Specify", ".035");
    const PrintedPage page = settingsPage(desk.window(), solidWire, "Quorvane", "2026-03-04");
    EXPECT_EQ(page.table[1], Lines({"Volts", "n/a", "n/a"}));
    // The spray cell is empty here and not n/a, because this line has no spray value even when a
    // row applies.
    EXPECT_EQ(page.table[7], Lines({"Travel speed (I / M)", "n/a", ""}));
    // The line about the missing recommendation comes before the standing note, which is printed
    // for complete and incomplete choices alike.
    EXPECT_EQ(page.notes, Lines({std::string(phrases::noRecommendationLine.text),
                                 std::string(phrases::startingPointNote.text)}));
}

TEST(PrintedPage, ChartIsAHeaderRowOfElectrodesOverARowAThickness) {
    const SettingsChart chart =
        settingsChart(selectedSection(parameterTable(), solidWire, "Aluminum"), "");
    const PrintedPage page = chartPage(chart, "Quorvane 9.8.7", "2026-03-04");
    EXPECT_EQ(page.heading, Lines({"Solid wire on aluminum, any gas",
                                   "Quorvane 9.8.7, settings chart", "2026-03-04"}));
    // One header row and 7 thicknesses. Thickness i of the chart is therefore table row i + 1, and
    // electrode j is column j + 1.
    ASSERT_EQ(page.table.size(), 8U);
    EXPECT_EQ(page.table[0], Lines({"Thickness", ".035", ".052", ".063"}));
    EXPECT_EQ(page.table[1],
              Lines({"1/8", "Spray 21 - 22 / 350 - 400", "Spray 22 - 23 / 240 - 270", "n/a"}));
    // On paper the legend says where the other settings are, never in a
    // window.
    EXPECT_EQ(page.notes.front(), phrases::chartPaperLegend.text);
    // Looks at every note, so wording meant for the screen is caught wherever it appears in the
    // list.
    for (const std::string& note : page.notes) {
        EXPECT_EQ(note.find("window"), std::string::npos) << note;
    }
}

// A page a gas, each the chart of its gas under its section and gas, and
// numbered where there are several.
TEST(PrintedPage, ChartPagesAreTheChartOfEveryGasOfTheSection) {
    const SelectedSection flux = selectedSection(parameterTable(), fluxCoredWire, "");
    const std::vector<PrintedPage> pages = chartPages(flux, co2, "Quorvane 9.8.7", "2026-03-04");
    ASSERT_EQ(pages.size(), 3U);
    // The flux section lists None first, so choosing CO2 shows that the chosen gas is moved to the
    // front: CO2, None, AR 75%.
    const Lines gases{co2, "None", ar75};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each page is compared with the chart printed singly for the same gas. The two may differ
        // only in the page number, which is added as the last heading line and makes 4 lines out
        // of 3.
        const PrintedPage alone =
            chartPage(settingsChart(flux, gases[i]), "Quorvane 9.8.7", "2026-03-04");
        EXPECT_EQ(pages[i].heading.front(), std::string("Flux-cored wire, gas ") + gases[i]);
        EXPECT_EQ(pages[i].heading.back(), "Page " + std::to_string(i + 1) + " of 3");
        EXPECT_EQ(pages[i].heading.size(), alone.heading.size() + 1);
        EXPECT_EQ(pages[i].table, alone.table);
        EXPECT_EQ(pages[i].notes, alone.notes);
    }
    // Each page carries its own gas's polarity: the self-shielded wire's
    // differs from the gas-shielded wire's.
    EXPECT_NE(pages[0].notes, pages[1].notes);
    // Shows that the pages really hold different rows; the comparisons in the loop alone would
    // also pass if the gas had no effect on the chart.
    EXPECT_NE(pages[0].table, pages[1].table);

    // One gas, or rows that take any: one page, unnumbered.
    const std::vector<PrintedPage> aluminum = chartPages(
        selectedSection(parameterTable(), solidWire, "Aluminum"), "", "Quorvane", "2026-03-04");
    // A single page gets no number line, so its heading keeps the three lines of chartPage.
    ASSERT_EQ(aluminum.size(), 1U);
    EXPECT_EQ(aluminum.front().heading,
              Lines({"Solid wire on aluminum, any gas", "Quorvane, settings chart", "2026-03-04"}));
    // Without a section there is nothing to print: the result is an empty list and not one blank
    // page.
    EXPECT_TRUE(
        chartPages(selectedSection(parameterTable(), solidWire, "Copper"), co2, "Q", "D").empty());
}

}  // namespace
}  // namespace quorvane
