// The metric view: every item of every list in both renderings, the plate
// sizes a welder types, and every row's outputs shown in metric against its
// inch figures converted.

#include "core/metric_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/announcement.h"
#include "core/choice_reason.h"
#include "core/number_format.h"
#include "core/printed_page.h"
#include "core/section_choice.h"
#include "core/settings_card.h"
#include "core/settings_chart.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// Compares names by content. An unknown name throws rather than giving back null, so a misspelt
// section in the data tables below ends the test at once. The reference points into the parameter
// table itself.
const Section& sectionNamed(std::string_view name) {
    for (const Section* section : parameterTable().sections) {
        if (section->name == name) {
            return *section;
        }
    }
    throw std::invalid_argument("no section");
}

// Material leaves the switch by break and meets the final return, so there is no default label and
// the compiler can still warn when Box gains a value. The span views the section's own list, in
// its order.
std::span<const std::string_view> listOf(const Section& section, Box box) {
    switch (box) {
        case Box::Thickness:
            return section.thicknessItems;
        case Box::Gas:
            return section.gasItems;
        case Box::Electrode:
            return section.electrodeItems;
        case Box::Material:
            break;
    }
    return section.materialItems;
}

// What one box of one section shows in the metric view. The metric texts are matched to the
// section's list by position, so a size added to a list needs its text at the same place here.
struct Rendering {
    const char* section;
    Box box;
    std::vector<std::string> metric;
};

void PrintTo(const Rendering& r, std::ostream* os) {
    *os << r.section << " box " << static_cast<int>(r.box);
}

// clang-format off
const Rendering renderings[] = {
    {"solid wire on steel", Box::Thickness, {"0.8 mm (22 ga)", "0.9 mm (20 ga)", "1.2 mm (18 ga)", "1.5 mm (16 ga)", "1.9 mm (14 ga)", "3.2 mm", "4.8 mm", "6.4 mm", "7.9 mm", "9.5 mm", "12.7 mm up"}},
    {"solid wire on steel", Box::Gas, {"CO2 (C1)", "AR 75% / CO2 25% (M21)", "AR 98% / CO2 2% (M12)"}},
    {"solid wire on steel", Box::Electrode, {"0.8 mm", "0.9 mm", "1.2 mm", "1.6 mm"}},
    // Stainless sheet by its own gauge table.
    {"solid wire on stainless", Box::Thickness, {"1.3 mm (18 ga)", "1.6 mm (16 ga)", "2.0 mm (14 ga)", "4.8 mm", "6.4 mm", "7.9 mm", "9.5 mm", "11.1 mm", "12.7 mm up"}},
    {"solid wire on stainless", Box::Gas, {"HE + AR + CO2", "AR 98% / CO2 2% (M12)"}},
    {"solid wire on stainless", Box::Electrode, {"0.8 mm", "0.9 mm", "1.2 mm", "1.6 mm"}},
    {"solid wire on aluminum", Box::Thickness, {"3.2 mm", "4.8 mm", "6.4 mm", "7.9 mm", "9.5 mm", "11.1 mm", "12.7 mm up"}},
    {"solid wire on aluminum", Box::Gas, {"ARGON (I1)"}},
    {"solid wire on aluminum", Box::Electrode, {"0.9 mm", "1.3 mm", "1.6 mm"}},
    {"flux-cored wire", Box::Material, {"Steel"}},
    {"flux-cored wire", Box::Thickness, {"2.4 mm", "3.2 mm", "4.8 mm", "6.4 mm", "9.5 mm", "12.7 mm", "15.9 mm"}},
    {"flux-cored wire", Box::Gas, {"None", "CO2 (C1)", "AR 75% / CO2 25% (M21)"}},
    {"flux-cored wire", Box::Electrode, {"1.2 mm", "1.6 mm", "2.4 mm"}},
};
// clang-format on

class EveryList : public ::testing::TestWithParam<Rendering> {};

// The metric view shows each item of the list by its metric size; the inch
// view shows the key itself, and each item reads back as its key.
TEST_P(EveryList, InBothRenderings) {
    const Rendering& r = GetParam();
    const Section& section = sectionNamed(r.section);
    const std::span<const std::string_view> keys = listOf(section, r.box);
    // Ends the test when the lengths differ, since the loop below indexes r.metric by the position
    // in keys and would run past its end.
    ASSERT_EQ(keys.size(), r.metric.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(shownItem(r.box, keys[i], &section, UnitView::Metric), r.metric[i]) << keys[i];
        EXPECT_EQ(shownItem(r.box, keys[i], &section, UnitView::Inch), keys[i]);
    }
    // The way back, from text to key. It holds only while no two items of a list show the same
    // text: were two thicknesses both shown as "1.5 mm (16 ga)", one would read back as the
    // other's key.
    for (const UnitView view : {UnitView::Inch, UnitView::Metric}) {
        const std::vector<ItemTexts> items = itemTexts(r.box, keys, &section, view);
        for (const std::string_view key : keys) {
            const std::string shown = shownItem(r.box, key, &section, view);
            EXPECT_EQ(keyOfTyped(shown, items, section.plateSizes).key, key) << shown;
            // The key is accepted in the metric view too: "1/8" finds its item although the list
            // shows "3.2 mm".
            EXPECT_EQ(keyOfTyped(key, items, section.plateSizes).key, key);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MetricView, EveryList, ::testing::ValuesIn(renderings));

// A gauge number needs its section: 16 ga steel is 0.0598 in, and 0.0598 x 25.4 is 1.519, shown as
// 1.52 mm, while stainless at 0.0625 in gives 1.5875, shown as 1.59 mm. The figures are finer than
// the list's: the .045 wire reads 1.2 mm there and 1.14 mm here.
struct ToolTip {
    const char* section;
    Box box;
    const char* key;
    const char* inch;    // the tooltip in the inch view
    const char* metric;  // the tooltip in the metric view
};

// clang-format off
const ToolTip toolTips[] = {
    {"solid wire on steel", Box::Thickness, "16 ga", "\xe2\x89\x88 1.52 mm", "16 ga, 0.0598 in"},
    // 16 ga stainless is 0.0625 in, 1.59 mm: not steel's 1.52 mm.
    {"solid wire on stainless", Box::Thickness, "16 ga", "\xe2\x89\x88 1.59 mm", "16 ga, 0.0625 in"},
    {"solid wire on stainless", Box::Thickness, "14 ga", "\xe2\x89\x88 1.98 mm", "14 ga, 0.0781 in"},
    {"solid wire on steel", Box::Thickness, "1/8", "3.2 mm", "1/8 in"},
    {"solid wire on steel", Box::Thickness, "1/2 up", "12.7 mm and up", "1/2 in and up"},
    {"solid wire on steel", Box::Electrode, ".045", "1.14 mm", "0.045 in, 1.14 mm"},
    {"flux-cored wire", Box::Electrode, ".094", "2.39 mm", "0.094 in, 2.39 mm"},
    {"solid wire on steel", Box::Gas, "CO2", "", ""},
    {"solid wire on steel", Box::Material, "Steel", "", ""},
};
// clang-format on

TEST(MetricView, ToolTipsGiveTheOtherUnit) {
    for (const ToolTip& t : toolTips) {
        const Section& section = sectionNamed(t.section);
        EXPECT_EQ(itemToolTip(t.box, t.key, &section, UnitView::Inch), t.inch) << t.key;
        EXPECT_EQ(itemToolTip(t.box, t.key, &section, UnitView::Metric), t.metric) << t.key;
    }
}

// A typed thickness and what keyOfTyped makes of it. A text that finds an item gives that item's
// key; one that finds none comes back as typed, so "4" stays "4". The note says when the settings
// are for another size than the one typed: "3" becomes "1/8" with a note naming 3.2 mm, while
// "3.2" is the item's own number and needs none.
struct Typed {
    const char* section;
    const char* typed;
    const char* key;
    const char* note;
};

// clang-format off
const Typed typedSizes[] = {
    // An item's shown text, its number alone, its key: no note.
    {"solid wire on steel", "3.2 mm", "1/8", ""},
    {"solid wire on steel", "3.2", "1/8", ""},
    {"solid wire on steel", "1/8", "1/8", ""},
    {"solid wire on steel", "1.5", "16 ga", ""},
    {"solid wire on steel", "16 ga", "16 ga", ""},
    {"solid wire on stainless", "1.6", "16 ga", ""},
    {"solid wire on steel", "12.7", "1/2 up", ""},
    // Plate sizes a welder buys, with or without " mm".
    {"solid wire on steel", "3", "1/8", "3 mm: settings for 3.2 mm (1/8)"},
    {"solid wire on steel", "3 mm", "1/8", "3 mm: settings for 3.2 mm (1/8)"},
    {"solid wire on steel", "3mm", "1/8", "3 mm: settings for 3.2 mm (1/8)"},
    {"solid wire on steel", "5", "3/16", "5 mm: settings for 4.8 mm (3/16)"},
    {"solid wire on steel", "6", "1/4", "6 mm: settings for 6.4 mm (1/4)"},
    {"solid wire on steel", "8", "5/16", "8 mm: settings for 7.9 mm (5/16)"},
    {"solid wire on steel", "10", "3/8", "10 mm: settings for 9.5 mm (3/8)"},
    {"solid wire on steel", "12", "1/2 up", "12 mm: settings for 12.7 mm up (1/2 up)"},
    {"solid wire on steel", "16", "1/2 up", "16 mm: settings for 12.7 mm up (1/2 up)"},
    {"solid wire on steel", "20 mm", "1/2 up", "20 mm: settings for 12.7 mm up (1/2 up)"},
    {"solid wire on steel", "25", "1/2 up", "25 mm: settings for 12.7 mm up (1/2 up)"},
    {"solid wire on stainless", "11", "7/16", "11 mm: settings for 11.1 mm (7/16)"},
    {"solid wire on aluminum", "11", "7/16", "11 mm: settings for 11.1 mm (7/16)"},
    {"solid wire on aluminum", "3", "1/8", "3 mm: settings for 3.2 mm (1/8)"},
    {"flux-cored wire", "12", "1/2", "12 mm: settings for 12.7 mm (1/2)"},
    {"flux-cored wire", "16", "5/8", "16 mm: settings for 15.9 mm (5/8)"},
    {"flux-cored wire", "2.5", "3/32", "2.5 mm: settings for 2.4 mm (3/32)"},
    // The gaps: halfway between two thicknesses, or far from every one.
    {"solid wire on steel", "4 mm", "4 mm", "4 mm: no thickness in the list stands for this size. The nearest are 3.2 mm (1/8) and 4.8 mm (3/16)."},
    {"solid wire on steel", "4", "4", "4 mm: no thickness in the list stands for this size. The nearest are 3.2 mm (1/8) and 4.8 mm (3/16)."},
    {"solid wire on steel", "2", "2", "2 mm: no thickness in the list stands for this size. The nearest are 1.9 mm (14 ga) and 3.2 mm (1/8)."},
    {"solid wire on steel", "0.5", "0.5", "0.5 mm: no thickness in the list stands for this size. The nearest is 0.8 mm (22 ga)."},
    {"solid wire on stainless", "3", "3", "3 mm: no thickness in the list stands for this size. The nearest are 2.0 mm (14 ga) and 4.8 mm (3/16)."},
    {"solid wire on stainless", "2.0", "14 ga", ""},
    {"flux-cored wire", "8", "8", "8 mm: no thickness in the list stands for this size. The nearest are 6.4 mm (1/4) and 9.5 mm (3/8)."},
    {"flux-cored wire", "20", "20", "20 mm: no thickness in the list stands for this size. The nearest is 15.9 mm (5/8)."},
    // No size at all: kept as typed, without a word.
    {"solid wire on steel", "3.", "3.", ""},
    {"solid wire on steel", "3.25", "3.25", ""},
    {"solid wire on steel", " 3", " 3", ""},
    {"solid wire on steel", "3 MM", "3 MM", ""},
    {"solid wire on steel", "1/9", "1/9", ""},
    {"solid wire on steel", "", "", ""},
};
// clang-format on

TEST(MetricView, PlateSizesFindTheirThickness) {
    for (const Typed& t : typedSizes) {
        const Section& section = sectionNamed(t.section);
        const auto items =
            itemTexts(Box::Thickness, section.thicknessItems, &section, UnitView::Metric);
        // The section's own plate sizes go in, because a number can mean different things: 8
        // stands for 5/16 with solid wire on steel, but the flux-cored list has no 5/16 and leaves
        // 8 unmatched.
        const TypedKey key = keyOfTyped(t.typed, items, section.plateSizes);
        EXPECT_EQ(key.key, t.key) << t.section << ": " << t.typed;
        EXPECT_EQ(key.note, t.note) << t.section << ": " << t.typed;
        // The expected flag has no field of its own but is read from the note's wording: true
        // exactly when the note contains "no thickness". Rewording those notes means changing this
        // search too. A text that is no size, such as "3.25", expects false.
        EXPECT_EQ(key.noThickness,
                  std::string_view(t.note).find("no thickness") != std::string_view::npos);
    }
}

// A plate size refers to its thickness by text, so a key changed in thicknessItems needs the same
// change in plateSizes.
TEST(MetricView, PlateSizesNameThicknessesOfTheirSection) {
    for (const Section* section : parameterTable().sections) {
        for (const PlateSize& plate : section->plateSizes) {
            EXPECT_NE(std::ranges::find(section->thicknessItems, plate.thickness),
                      section->thicknessItems.end())
                << section->name << ": " << plate.thickness;
        }
    }
}

// The other boxes: the wire's number alone and the gas's designation.
TEST(MetricView, WiresAndGasesByNumberAndDesignation) {
    const Section& steel = sectionNamed("solid wire on steel");
    const auto wires = itemTexts(Box::Electrode, steel.electrodeItems, &steel, UnitView::Metric);
    // No plate sizes are passed for wires and gases, so only the items' own texts can match.
    EXPECT_EQ(keyOfTyped("1.2", wires, {}).key, ".045");
    EXPECT_EQ(keyOfTyped("1.2 mm", wires, {}).key, ".045");
    EXPECT_EQ(keyOfTyped(".045", wires, {}).key, ".045");
    // The .045 wire is 1.143 mm and its tooltip says 1.14 mm, but the list shows 1.2 mm and only
    // that number finds it. Comparing the whole TypedKey also checks that the unmatched text
    // brings no note and no flag.
    EXPECT_EQ(keyOfTyped("1.14", wires, {}), (TypedKey{"1.14", "", false}));
    const auto gases = itemTexts(Box::Gas, steel.gasItems, &steel, UnitView::Metric);
    EXPECT_EQ(keyOfTyped("M21", gases, {}).key, "AR 75% / CO2 25%");
    EXPECT_EQ(keyOfTyped("C1", gases, {}).key, "CO2");
    EXPECT_EQ(keyOfTyped("m21", gases, {}).key, "m21");
    // The inch view knows no number alone and no designation.
    const auto inchGases = itemTexts(Box::Gas, steel.gasItems, &steel, UnitView::Inch);
    EXPECT_EQ(keyOfTyped("M21", inchGases, {}).key, "M21");
}

// One more shown text a language: a translation's text finds its item too.
TEST(MetricView, AnotherShownTextFindsItsItem) {
    const Section& steel = sectionNamed("solid wire on steel");
    auto items = itemTexts(Box::Thickness, steel.thicknessItems, &steel, UnitView::Metric);
    // The last steel item is "1/2 up". One more entry in its shown texts is enough for keyOfTyped
    // to find it; the key stays as it is.
    items.back().shown.emplace_back("12,7 mm und mehr");
    EXPECT_EQ(keyOfTyped("12,7 mm und mehr", items, steel.plateSizes).key, "1/2 up");
}

TEST(MetricView, FiguresTakeTheDecimalMark) {
    const Section& steel = sectionNamed("solid wire on steel");
    useDecimalMark(',');
    EXPECT_EQ(shownItem(Box::Thickness, "1/8", &steel, UnitView::Metric), "3,2 mm");
    const auto items = itemTexts(Box::Thickness, steel.thicknessItems, &steel, UnitView::Metric);
    EXPECT_EQ(keyOfTyped("3,2", items, steel.plateSizes).key, "1/8");
    // Read as two and a half millimetres, which lies in steel's gap between 1.9 mm and 3.2 mm.
    // Flux-cored wire takes the same size for 3/32.
    EXPECT_EQ(keyOfTyped("2,5", items, steel.plateSizes).noThickness, true);
    EXPECT_EQ(shownOutput(OutputField::WireFeedSC, "280 - 300", UnitView::Metric), "7,1 - 7,6");
    // The mark is shared by the whole program. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached and later tests see the usual mark.
    useDecimalMark(programDecimalMark);
}

// A figure in tenths or hundredths, read back.
double figure(std::string_view text) {
    // strtod stops at the first character that is no part of a number, so "2.33 kg/h" gives 2.33.
    // The copy supplies the closing null that a string_view cut from a longer text may lack.
    return std::strtod(std::string(text).c_str(), nullptr);
}

// One output of a row in the metric view: a wire feed speed or a deposition
// rate within half its last digit of the inch figure converted, anything
// else as in the inch view.
void expectConverted(OutputField field, std::string_view inch) {
    const std::string metric = shownOutput(field, inch, UnitView::Metric);
    EXPECT_EQ(shownOutput(field, inch, UnitView::Inch), inch);
    const bool wireFeed = field == OutputField::WireFeedSC || field == OutputField::WireFeedSP;
    const bool deposition =
        field == OutputField::DepRateSCText || field == OutputField::DepRateSPText;
    // A row without a figure has nothing to convert, and volts, amps and travel speed are left
    // alone by the metric view, so both must come through unchanged.
    if (inch == notApplicable || (!wireFeed && !deposition)) {
        EXPECT_EQ(metric, inch);
        return;
    }
    // The two kinds of range are written differently, "280 - 300" for a wire feed and "4.81-5.13"
    // for a deposition rate, and the metric text keeps the form of its kind.
    const std::string_view separator = wireFeed ? " - " : "-";
    const std::size_t inchAt = inch.find(separator);
    // Searched for again, as the low figure can change length: "90 - 100" becomes "2.3 - 2.5",
    // which moves the separator from 2 to 3.
    const std::size_t metricAt = metric.find(separator);
    ASSERT_NE(metricAt, std::string::npos) << metric;
    const double factor = wireFeed ? 0.0254 : 0.45359237;
    // The most that correct rounding can move a figure: half a tenth for metres per minute, half a
    // hundredth for kilograms per hour. 280 x 0.0254 is 7.112, so the shown 7.1 is off by 0.012.
    // The 1e-9 added below allows for floating-point error right at the half.
    const double half = wireFeed ? 0.05 : 0.005;
    const double inchLow = figure(inch.substr(0, inchAt));
    const double inchHigh = figure(inch.substr(inchAt + separator.size()));
    const double low = figure(std::string_view(metric).substr(0, metricAt));
    const double high = figure(std::string_view(metric).substr(metricAt + separator.size()));
    EXPECT_LE(std::abs(low - inchLow * factor), half + 1e-9) << inch << " " << metric;
    EXPECT_LE(std::abs(high - inchHigh * factor), half + 1e-9) << inch << " " << metric;
    EXPECT_EQ(metric.ends_with(" kg/h"), deposition) << metric;
    // The tooltip starts with the whole inch text, so the table's own figures can still be read in
    // the metric view.
    EXPECT_TRUE(outputToolTip(field, inch, UnitView::Metric).starts_with(inch));
}

// Every row of every section: its wire feed speeds in metres per minute to a
// tenth and its deposition rates in kilograms per hour to hundredths, each
// within half its last digit of the inch figure converted; volts, amps and
// the travel speed as in the inch view.
TEST(MetricView, EveryRowsOutputsAreItsInchFiguresConverted) {
    int rows = 0;
    for (const Section* section : parameterTable().sections) {
        for (const ParameterRow& row : section->rows) {
            // A new desk for each row, so no box text or output of the row before can pass for
            // this row's.
            MemoryDesk desk(parameterTable());
            desk.openSection(*section);
            desk.enterKey(*section, row);
            // Run twice because a travel speed set on the Timer2 tick shows only after another
            // round.
            desk.ticks();
            desk.ticks();
            for (const OutputField field : allOutputFields) {
                expectConverted(field, desk.window().outputText(field));
            }
            ++rows;
        }
    }
    // A fixed count, so an empty or shortened table cannot pass by checking nothing. It has to
    // change along with the table's rows.
    EXPECT_EQ(rows, 308);
}

// Solid wire on 1/8 steel plate, AR 98% / CO2 2%, .035 wire, its ticks run.
void chooseSteelEighth(MemoryDesk& desk, const Section& steel) {
    desk.openSection(steel);
    desk.type(Box::Material, "Steel");
    desk.type(Box::Thickness, "1/8");
    desk.type(Box::Gas, "AR 98% / CO2 2%");
    desk.type(Box::Electrode, ".035");
    desk.ticks();
}

// The card leads with the view's units and names the items as shown.
TEST(MetricView, TheCardFollowsTheView) {
    const Section& steel = sectionNamed("solid wire on steel");
    MemoryDesk desk(parameterTable());
    chooseSteelEighth(desk, steel);
    // The boxes were filled with inch keys before the view changed, yet the card reads 3.2 mm and
    // 0.9 mm: the window holds the keys, and they turn metric when the card is made.
    const ScopedUnitView metric(UnitView::Metric);
    const std::string card = settingsCard(desk.window(), solidWire, {}, {}, &steel);
    // 280 and 300 in/min times 0.0254 are 7.112 and 7.62, shown as 7.1 and 7.6; 5.13 lbs/hr times
    // 0.45359237 is 2.327, shown as 2.33. The travel speed stays at 26 I / M because its unit is
    // chosen separately from the view.
    EXPECT_EQ(card,
              "Solid Wire, Steel, 3.2 mm, AR 98% / CO2 2% (M12), 0.9 mm\n"
              "                      Short circuit  Spray\n"
              "Volts                 21 - 22        23 - 24\n"
              "Amps                  160 - 170      160 - 170\n"
              "W.F.S. (m/min)        7.1 - 7.6      8.1 - 8.6\n"
              "W.F.S. (in/min)       280 - 300      320 - 340\n"
              "Deposition (kg/h)     2.18-2.33      2.48-2.63\n"
              "Deposition (lbs/hr)   4.81-5.13      5.46-5.79\n"
              "Travel speed (I / M)  26\n");
}

// What the announcement, the reasons, the chart and the printed page say in
// the metric view: the same rows in metric words.
TEST(MetricView, TheWordsFollowTheView) {
    const Section& steel = sectionNamed("solid wire on steel");
    MemoryDesk desk(parameterTable());
    chooseSteelEighth(desk, steel);
    // Named, since the view lasts as long as this object lives: it covers the whole test, the
    // second section further down included.
    const ScopedUnitView metric(UnitView::Metric);
    // The unit argument picks only the words for the travel speed; the figure is spoken as the
    // window holds it.
    EXPECT_EQ(resultsMessage(outputTextsOf(desk.window()), TravelUnit::CentimetresPerMinute),
              "Short circuit: 21 to 22 volts, 160 to 170 amps, wire feed 7.1 to 7.6 metres per "
              "minute. Spray: 23 to 24 volts, 160 to 170 amps, wire feed 8.1 to 8.6 metres per "
              "minute. Travel speed 26 centimetres per minute. Deposition rate: short circuit "
              "2.18 to 2.33 kilograms per hour, spray 2.48 to 2.63 kilograms per hour.");
    EXPECT_EQ(spokenOutput(OutputField::WireFeedSP, "320 - 340", TravelUnit::InchesPerMinute),
              "Wire feed, spray, 8.1 to 8.6 metres per minute");

    const SettingsChart chart =
        settingsChart(selectedSection(parameterTable(), solidWire, "Steel"), "AR 98% / CO2 2%");
    EXPECT_EQ(chart.heading(), "Solid wire on steel, gas AR 98% / CO2 2% (M12)");
    // Rows and columns count from 0 in the order of the section's lists: five gauge sizes come
    // before 1/8, which makes it row 5, and .035 is the second wire, column 1.
    EXPECT_EQ(chart.cell(5, 1).lines,
              (std::vector<std::string>{"S.C. 21 - 22 / 7.1 - 7.6", "Spray 23 - 24 / 8.1 - 8.6"}));
    EXPECT_EQ(chart.cell(5, 1).spoken,
              "short circuit 21 to 22 volts, wire feed 7.1 to 7.6 metres per minute; spray 23 to "
              "24 volts, wire feed 8.1 to 8.6 metres per minute");
    const PrintedPage page = chartPage(chart, "Quorvane", "2026-12-25");
    EXPECT_EQ(page.table.at(0),
              (std::vector<std::string>{"Thickness", "0.8 mm", "0.9 mm", "1.2 mm", "1.6 mm"}));
    // The page's row 0 is its header, so chart row 5 is page row 6.
    EXPECT_EQ(page.table.at(6).at(0), "3.2 mm");
    EXPECT_EQ(page.notes.front().find("(m/min)") != std::string::npos, true);

    // The same desk moves to another section. The thickness and wire typed next have no settings
    // together, so the reason must name both in metric and offer the wires that do suit 1/4.
    desk.openSection(sectionNamed("solid wire on aluminum"));
    desk.type(Box::Thickness, "1/4");
    desk.type(Box::Electrode, ".035");
    desk.ticks();
    EXPECT_EQ(noRecommendationReason(desk.window(), parameterTable(), solidWire),
              "No settings for 6.4 mm aluminum with 0.9 mm wire. This thickness has settings "
              "for 1.3 mm and 1.6 mm.");
    // The typed text is quoted as it stands, while the suggestions are metric. They are the keys
    // 1/8 and 1/4, one character away from 1/9; by size, 3/16 would be nearer than 1/4.
    desk.type(Box::Thickness, "1/9");
    desk.ticks();
    EXPECT_EQ(
        noRecommendationReason(desk.window(), parameterTable(), solidWire),
        "Material Thickness: \"1/9\" is not in the list. Did you mean \"3.2 mm\" or \"6.4 mm\"?");
}

TEST(MetricView, TheViewIsScoped) {
    EXPECT_EQ(unitView(), UnitView::Inch);
    {
        const ScopedUnitView metric(UnitView::Metric);
        EXPECT_EQ(unitView(), UnitView::Metric);
    }
    // The guard's destructor ran at the brace above and put the former view back. The tests that
    // set the metric view count on this to leave no trace for the next one.
    EXPECT_EQ(unitView(), UnitView::Inch);
}

}  // namespace
}  // namespace quorvane
