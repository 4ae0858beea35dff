/*
 * Checks the file names suggested for a saved settings page or chart, built from the box texts or
 * from the chart's section and gas. The parameterized cases put texts straight into a MemoryWindow
 * without running a lookup, so they can hold combinations and characters that no list offers. The
 * later tests call safeFileName directly for length and unusable input, and chartFileName for
 * charts taken from the parameter table. Names are compared whole where possible, including the
 * blanks between their parts.
 */
#include "core/file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/memory_window.h"
#include "core/section_choice.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// A choice of the four boxes under a wire type, and the file name suggested
// for its page.
struct NameCase {
    const char* name;
    int wireType;
    const char* material;
    const char* thickness;
    const char* gas;
    const char* electrode;
    const char* fileName;
};

// Makes GoogleTest print the case's name when a case fails.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsFileNames : public ::testing::TestWithParam<NameCase> {};

// The parts are joined in box order with single blanks, and ".pdf" is added. Under wire type 2 the
// word "Flux" stands in place of the material, whatever that box holds.
TEST_P(SettingsFileNames, NameTheChoice) {
    const NameCase& c = GetParam();
    MemoryWindow window;
    window.choiceBox(Box::Material).setText(c.material);
    window.choiceBox(Box::Thickness).setText(c.thickness);
    window.choiceBox(Box::Gas).setText(c.gas);
    window.choiceBox(Box::Electrode).setText(c.electrode);
    EXPECT_EQ(settingsFileName(window, static_cast<std::int16_t>(c.wireType)), c.fileName);
}

// A box with this text, or an empty one, adds "… not chosen" to the name. In other texts a slash
// between characters becomes a hyphen, so "1/8" gives "1-8", while one between blanks disappears
// with the percent signs: "AR 98% / CO2 2%" gives "AR 98 CO2 2".
constexpr const char* ps = "Please Specify";

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryGas, SettingsFileNames, ::testing::Values(
    NameCase{"SteelAr98", 1, "Steel", "1/8", "AR 98% / CO2 2%", ".035", "Steel 1-8 AR 98 CO2 2 .035.pdf"},
    NameCase{"SteelCO2", 1, "Steel", "22 ga", "CO2", ".030", "Steel 22 ga CO2 .030.pdf"},
    NameCase{"SteelAr75", 1, "Steel", "3/16", "AR 75% / CO2 25%", ".045", "Steel 3-16 AR 75 CO2 25 .045.pdf"},
    NameCase{"StainlessTriMix", 1, "Stainless", "1/8", "HE + AR + CO2", ".035", "Stainless 1-8 HE + AR + CO2 .035.pdf"},
    NameCase{"StainlessAr98", 1, "Stainless", "1/8", "AR 98% / CO2 2%", ".035", "Stainless 1-8 AR 98 CO2 2 .035.pdf"},
    NameCase{"AluminumArgon", 1, "Aluminum", "1/4", "ARGON", ".052", "Aluminum 1-4 ARGON .052.pdf"},
    NameCase{"FluxNone", 2, ps, "3/32", "None", ".045", "Flux 3-32 None .045.pdf"},
    NameCase{"FluxCO2", 2, "Steel", "3/8", "CO2", ".094", "Flux 3-8 CO2 .094.pdf"},
    NameCase{"FluxAr75", 2, ps, "1/2", "AR 75% / CO2 25%", ".094", "Flux 1-2 AR 75 CO2 25 .094.pdf"},
    NameCase{"TheFormerWordingOfTheMix", 1, "Steel", "1/8", "AR 2% / CO2 98%", ".035", "Steel 1-8 AR 2 CO2 98 .035.pdf"},
    // An incomplete choice says what is missing.
    NameCase{"NothingChosen", 1, ps, ps, ps, ps, "material not chosen thickness not chosen gas not chosen electrode not chosen.pdf"},
    NameCase{"GasNotChosen", 1, "Steel", "1/8", ps, ".035", "Steel 1-8 gas not chosen .035.pdf"},
    NameCase{"FluxElectrodeEmpty", 2, ps, "3/32", "None", "", "Flux 3-32 None electrode not chosen.pdf"},
    // Whatever is typed, the name stays safe.
    NameCase{"UnsafeCharacters", 1, "a\\b:c*d?e\"f<g>h|i%j", "1/8", "x/y", "..", "abcdefghij 1-8 x-y ...pdf"},
    NameCase{"BlanksAndTabs", 1, "  Steel\t\t", "1/8 ", " CO2", ".030  ", "Steel 1-8 CO2 .030.pdf"}
));
// clang-format on

TEST(FileName, StaysWithinAHundredCharactersAndWholeCharacters) {
    const std::string longText(150, 'x');
    const std::string name = safeFileName(longText);
    // The limit includes the ending: 96 of the 150 letters are kept and ".pdf" takes the other
    // four places.
    EXPECT_EQ(name.size(), 100U);
    EXPECT_TRUE(name.ends_with("x.pdf"));

    // "é" is two bytes: a cut never splits it.
    std::string accented;
    // Sixty of them make 120 bytes, enough to force a cut. The size checked below counts bytes,
    // not characters.
    for (int i = 0; i < 60; ++i) {
        accented += "\xC3\xA9";
    }
    const std::string cut = safeFileName(accented);
    EXPECT_LE(cut.size(), 100U);
    // Half a character before the ending would leave invalid UTF-8 in the name.
    EXPECT_TRUE(cut.ends_with("\xC3\xA9.pdf")) << cut;

    // Nothing safe left: still a name.
    EXPECT_EQ(safeFileName("/ %:"), "Quorvane.pdf");
}

TEST(FileName, NamesTheChartsSectionAndGas) {
    // Steel and flux charts name their gas. The aluminum chart leaves it out even though "ARGON"
    // is passed, and the flux chart needs no material, so an empty one still gives "Flux".
    const ParameterTable& table = parameterTable();
    EXPECT_EQ(
        chartFileName(settingsChart(selectedSection(table, solidWire, "Steel"), "AR 98% / CO2 2%"),
                      "Steel"),
        "Chart Steel AR 98 CO2 2.pdf");
    EXPECT_EQ(chartFileName(settingsChart(selectedSection(table, solidWire, "Aluminum"), "ARGON"),
                            "Aluminum"),
              "Chart Aluminum.pdf");
    EXPECT_EQ(chartFileName(settingsChart(selectedSection(table, fluxCoredWire, ""), "None"), ""),
              "Chart Flux None.pdf");
}

}  // namespace
}  // namespace quorvane
