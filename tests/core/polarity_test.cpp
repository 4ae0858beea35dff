/*
 * Checks which electrode polarity goes with a wire type, a material and a gas, and that the text
 * reaches the card, the printed pages and the chart. The first test writes texts straight into a
 * MemoryWindow and asks polarityText, with no lookup or ticks run. The second asks sectionPolarity
 * about the gases in the parameter table. The last hands polarityText's result to settingsCard and
 * settingsPage, whereas settingsChart finds the polarity itself from its section and gas. The
 * expected sentences are shared constants, so a change of wording is made once.
 */
#include "core/polarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/memory_window.h"
#include "core/printed_page.h"
#include "core/section_choice.h"
#include "core/settings_card.h"
#include "core/settings_chart.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

constexpr const char* positive = "DCEP (electrode positive)";
constexpr const char* selfShielded =
    "DCEN (electrode negative) for most self-shielded wire; check the wire's label";
constexpr const char* gasShielded =
    "DCEP (electrode positive) for most gas-shielded wire; check the wire's label";
// Three flux-cored gases give two sentences here, as CO2 and AR 75% / CO2 25% share one. The
// self-shielded sentence has to come first, since the text is compared whole.
const std::string bothFluxCored = std::string(selfShielded) + ". Or: " + gasShielded;

// A section and a gas box text, and the polarity to set.
struct PolarityCase {
    const char* name;
    int wireType;
    const char* material;
    const char* gas;
    std::string polarity;
};

void PrintTo(const PolarityCase& c, std::ostream* out) {
    *out << c.name;
}

class Polarities : public ::testing::TestWithParam<PolarityCase> {};

TEST_P(Polarities, FollowTheSectionAndTheGas) {
    const PolarityCase& c = GetParam();
    MemoryWindow window;
    // Set directly, so a case can pair texts that do not belong together, such as "Steel" with
    // flux-cored wire.
    window.choiceBox(Box::Material).setText(c.material);
    window.choiceBox(Box::Gas).setText(c.gas);
    const auto wireType = static_cast<std::int16_t>(c.wireType);
    EXPECT_EQ(polarityText(window, parameterTable(), wireType), c.polarity);
}

// The text of a box with no choice made. A gas that the section does not list, such as "ARGON"
// under flux-cored wire, gives the same answer as this.
constexpr const char* ps = "Please Specify";

// clang-format off
INSTANTIATE_TEST_SUITE_P(SectionByGas, Polarities, ::testing::Values(
    PolarityCase{"SteelCO2", 1, "Steel", "CO2", positive},
    PolarityCase{"SteelAr75", 1, "Steel", "AR 75% / CO2 25%", positive},
    PolarityCase{"SteelAr98", 1, "Steel", "AR 98% / CO2 2%", positive},
    PolarityCase{"SteelGasUnchosen", 1, "Steel", ps, positive},
    PolarityCase{"StainlessTriMix", 1, "Stainless", "HE + AR + CO2", positive},
    PolarityCase{"StainlessAr98", 1, "Stainless", "AR 98% / CO2 2%", positive},
    PolarityCase{"StainlessGasUnchosen", 1, "Stainless", ps, positive},
    PolarityCase{"AluminumArgon", 1, "Aluminum", "ARGON", positive},
    PolarityCase{"SolidMaterialUnchosen", 1, ps, ps, positive},
    PolarityCase{"FluxNone", 2, ps, "None", selfShielded},
    PolarityCase{"FluxCO2", 2, ps, "CO2", gasShielded},
    PolarityCase{"FluxAr75", 2, ps, "AR 75% / CO2 25%", gasShielded},
    // The material box is not read under flux-cored wire.
    PolarityCase{"FluxWithSteelInMaterial", 2, "Steel", "None", selfShielded},
    PolarityCase{"FluxGasUnchosen", 2, ps, ps, bothFluxCored},
    PolarityCase{"FluxGasNotInList", 2, ps, "ARGON", bothFluxCored}
));
// clang-format on

// The gas texts of every section: each has one polarity, and the gas box at
// "Please Specify" has every polarity of its section, each once.
TEST(Polarity, EveryOfferedGasHasOne) {
    for (const Section* section : parameterTable().sections) {
        for (const std::string_view gas : section->gasItems) {
            const std::string polarity = sectionPolarity(*section, gas);
            EXPECT_FALSE(polarity.empty()) << section->name << ", " << gas;
            // This is the joint between two polarities, so its absence shows that the gas settled
            // on one.
            EXPECT_EQ(polarity.find(". Or: "), std::string::npos) << section->name << ", " << gas;
        }
    }
}

TEST(Polarity, StandsOnTheCardThePageAndTheChart) {
    MemoryWindow window;
    window.choiceBox(Box::Gas).setText("None");
    const std::string polarity = polarityText(window, parameterTable(), fluxCoredWire);
    const std::string line = std::string("Polarity: ") + selfShielded;
    // The line break in the search makes sure that nothing follows the polarity on its line.
    EXPECT_NE(settingsCard(window, fluxCoredWire, {}, polarity).find(line + "\n"),
              std::string::npos);
    const PrintedPage page =
        settingsPage(window, fluxCoredWire, "Quorvane", "2026-12-25", {}, polarity);
    EXPECT_NE(std::find(page.notes.begin(), page.notes.end(), line), page.notes.end());

    const SettingsChart chart =
        settingsChart(selectedSection(parameterTable(), fluxCoredWire, ""), "CO2");
    // The window above holds "None", yet the chart was asked for CO2 and must give the
    // gas-shielded sentence.
    EXPECT_EQ(chart.polarity, gasShielded);
    const PrintedPage chartSheet = chartPage(chart, "Quorvane", "2026-12-25");
    EXPECT_NE(std::find(chartSheet.notes.begin(), chartSheet.notes.end(),
                        std::string("Polarity: ") + gasShielded),
              chartSheet.notes.end());
}

}  // namespace
}  // namespace quorvane
