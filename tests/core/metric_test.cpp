/*
 * Checks the conversions from the panel's texts to their metric texts, one table row per input.
 * Each row carries the function to call, the text to pass and the exact result, or none where the
 * text must be refused. Two small wrappers bind a gauge table so that thickness fits the same
 * function type as the rest. Because the result is compared as text, the number of decimals, the
 * unit, the spacing and the rounding of ties are all checked together. A last test passes a set of
 * texts that are no measure to several conversions at once.
 */
#include "core/metric.h"

#include "tables/metric_sizes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

// One row of the table. The expected text is the whole result with its unit: "280 - 300" in/min
// must give "7.1 - 7.6 m/min", from 280 × 0.0254 = 7.112 and 300 × 0.0254 = 7.62.
struct Conversion {
    // Only labels the row in test output; the function that runs is convert.
    const char* name;
    MetricEquivalent convert;
    const char* text;
    // Empty when the input has to be refused. That is not the same as an empty string, which would
    // count as a result.
    std::optional<std::string> metric;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Conversion. A failing row then prints as wireFeed("280 - 300") instead of as raw bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.name << "(\"" << c.text << "\")";
}

// Needs no members, since everything a case uses comes from its parameter.
class MetricTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(MetricTest, GivesTheEquivalentOrNone) {
    const Conversion& c = GetParam();
    // Two optionals are equal when both are empty or both hold equal texts, so this one line
    // covers conversions and refusals. Ties are the delicate rows: 250 in/min is 6.35 m/min and
    // must read 6.4, although 6.35 has no exact binary form.
    EXPECT_EQ(c.convert(c.text), c.metric);
}

// Keeps the refused rows of the table short and easy to tell from those with a figure.
const std::optional<std::string> none;

// A thickness of steel sheet and plate, and of stainless: the gauges differ.
std::optional<std::string> steelThickness(std::string_view text) {
    // Fixes the gauge table, as a table row can pass nothing but the text. With steel's gauges, 16
    // ga is 0.0598 × 25.4 = 1.519, shown as 1.52 mm.
    return metricThickness(text, steelGauges);
}
std::optional<std::string> stainlessThickness(std::string_view text) {
    // The same gauge number gives another thickness here: 16 ga is 0.0625 × 25.4 = 1.5875, shown
    // as 1.59 mm. A gauge missing from this table, such as 22 ga, has no equivalent even though
    // steel has one.
    return metricThickness(text, stainlessGauges);
}

// Expected figures worked by hand: inches × 25.4 mm, pounds × 0.45359237 kg,
// rounded half up.
// clang-format off
const Conversion conversions[] = {
    // Wire feed, in/min to m/min, one decimal.
    {"wireFeed", metricWireFeed, "280 - 300", "7.1 - 7.6 m/min"},
    {"wireFeed", metricWireFeed, "220 - 250", "5.6 - 6.4 m/min"},  // 250 gives 6.35, a tie
    {"wireFeed", metricWireFeed, "90 - 100", "2.3 - 2.5 m/min"},
    {"wireFeed", metricWireFeed, "420 - 520", "10.7 - 13.2 m/min"},
    {"wireFeed", metricWireFeed, "0 - 5", "0.0 - 0.1 m/min"},      // 5 gives 0.127
    {"wireFeed", metricWireFeed, "150 - 130", "3.8 - 3.3 m/min"},  // kept in its order
    {"wireFeed", metricWireFeed, "n/a", none},
    {"wireFeed", metricWireFeed, "", none},
    {"wireFeed", metricWireFeed, "280-300", none},
    {"wireFeed", metricWireFeed, "280 - ", none},
    {"wireFeed", metricWireFeed, " - 300", none},
    {"wireFeed", metricWireFeed, "280 - 300 - 320", none},
    {"wireFeed", metricWireFeed, "2.5 - 3", none},
    {"wireFeed", metricWireFeed, "-5 - 3", none},
    {"wireFeed", metricWireFeed, "280 - 300 ", none},
    {"wireFeed", metricWireFeed, "9999999999 - 1", none},
    // Deposition, lbs/hr to kg/h, two decimals.
    {"deposition", metricDeposition, "4.81-5.13  lbs/hr", "2.18-2.33 kg/h"},
    {"deposition", metricDeposition, "5.46-5.79  lbs/hr", "2.48-2.63 kg/h"},
    {"deposition", metricDeposition, "2.81-3  lbs/hr", "1.27-1.36 kg/h"},
    {"deposition", metricDeposition, "7.5-8.33  lbs/hr", "3.40-3.78 kg/h"},
    {"deposition", metricDeposition, "31.63-33.49  lbs/hr", "14.35-15.19 kg/h"},
    {"deposition", metricDeposition, "0-0.1  lbs/hr", "0.00-0.05 kg/h"},  // 0.045359 up
    {"deposition", metricDeposition, "n/a", none},
    {"deposition", metricDeposition, "4.81-5.13", none},
    {"deposition", metricDeposition, "4.81-5.13 lbs/hr", none},
    {"deposition", metricDeposition, "4.81 - 5.13  lbs/hr", none},
    {"deposition", metricDeposition, "4.813-5.13  lbs/hr", none},
    {"deposition", metricDeposition, ".81-5.13  lbs/hr", none},
    {"deposition", metricDeposition, "4.-5.13  lbs/hr", none},
    {"deposition", metricDeposition, "-  lbs/hr", none},
    // Thickness: fractions of an inch, one decimal; gauges approximate.
    {"thickness", steelThickness, "1/8", "3.2 mm"},
    {"thickness", steelThickness, "1/4", "6.4 mm"},  // 6.35, a tie
    {"thickness", steelThickness, "3/32", "2.4 mm"},
    {"thickness", steelThickness, "3/16", "4.8 mm"},
    {"thickness", steelThickness, "5/16", "7.9 mm"},
    {"thickness", steelThickness, "3/8", "9.5 mm"},
    {"thickness", steelThickness, "7/16", "11.1 mm"},
    {"thickness", steelThickness, "1/2", "12.7 mm"},
    {"thickness", steelThickness, "5/8", "15.9 mm"},
    {"thickness", steelThickness, "1/2 up", "12.7 mm and up"},
    {"thickness", steelThickness, "22 ga", "\xe2\x89\x88 0.76 mm"},
    {"thickness", steelThickness, "20 ga", "\xe2\x89\x88 0.91 mm"},
    {"thickness", steelThickness, "18 ga", "\xe2\x89\x88 1.21 mm"},
    {"thickness", steelThickness, "16 ga", "\xe2\x89\x88 1.52 mm"},
    {"thickness", steelThickness, "14 ga", "\xe2\x89\x88 1.90 mm"},
    {"thickness", steelThickness, "12 ga", "\xe2\x89\x88 2.66 mm"},
    // Stainless sheet by its own gauge: 16 ga is 0.0625 in, not steel's 0.0598 in.
    {"stainless", stainlessThickness, "18 ga", "\xe2\x89\x88 1.27 mm"},
    {"stainless", stainlessThickness, "16 ga", "\xe2\x89\x88 1.59 mm"},
    {"stainless", stainlessThickness, "14 ga", "\xe2\x89\x88 1.98 mm"},
    {"stainless", stainlessThickness, "22 ga", none},
    {"stainless", stainlessThickness, "7/16", "11.1 mm"},
    {"thickness", steelThickness, "Please Specify", none},
    {"thickness", steelThickness, "22ga", none},
    {"thickness", steelThickness, "10 ga", none},
    {"thickness", steelThickness, "1/0", none},
    {"thickness", steelThickness, "1/8 ", none},
    {"thickness", steelThickness, "1/2up", none},
    {"thickness", steelThickness, "1/2 UP", none},
    {"thickness", steelThickness, "/8", none},
    {"thickness", steelThickness, "1/", none},
    {"thickness", steelThickness, "1/2/3", none},
    {"thickness", steelThickness, "", none},
    // Electrode: inches to millimetres, two decimals.
    {"electrode", metricElectrode, ".030", "0.76 mm"},
    {"electrode", metricElectrode, ".035", "0.89 mm"},
    {"electrode", metricElectrode, ".045", "1.14 mm"},
    {"electrode", metricElectrode, ".052", "1.32 mm"},
    {"electrode", metricElectrode, ".063", "1.60 mm"},
    {"electrode", metricElectrode, ".094", "2.39 mm"},
    {"electrode", metricElectrode, ".125", "3.18 mm"},  // 3.175, a tie
    {"electrode", metricElectrode, ".5", "12.70 mm"},
    {"electrode", metricElectrode, "Please Specify", none},
    {"electrode", metricElectrode, "035", none},
    {"electrode", metricElectrode, ".", none},
    {"electrode", metricElectrode, ".03a", none},
    {"electrode", metricElectrode, ".035 ", none},
    {"electrode", metricElectrode, "0.035", none},
    {"electrode", metricElectrode, "n/a", none},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Conversions, MetricTest, ::testing::ValuesIn(conversions));

// No conversion ever gives a number for what is not one.
TEST(Metric, NothingForTheTextsThatAreNoMeasure) {
    for (const MetricEquivalent convert :
         {metricWireFeed, metricDeposition, steelThickness, metricElectrode}) {
        // Includes "nan" and "inf", which the standard library's strtod reads as numbers, and a
        // bare "0", which is neither a range, a fraction, a gauge nor a decimal with a leading
        // point.
        for (const char* text : {"n/a", "Please Specify", "", " ", "0", "nan", "inf", "Steel"}) {
            EXPECT_EQ(convert(text), std::nullopt) << text;
        }
    }
}

}  // namespace
}  // namespace quorvane
