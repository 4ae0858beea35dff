#include <gtest/gtest.h>

#include <string>

#include "core/announcement.h"
#include "core/arithmetic.h"
#include "core/metric.h"
#include "core/number_format.h"
#include "core/phrase.h"
#include "core/phrases.h"
#include "tables/metric_sizes.h"

namespace quorvane {
namespace {

TEST(Phrase, FillsNamedPlaceholdersInAnyOrder) {
    struct Case {
        std::string_view pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"Travel speed {speed} {unit}.", "Travel speed 26 inches per minute."},
        // A translation may move the placeholders and repeat one.
        {"{unit}: {speed} ({speed})", "inches per minute: 26 (26)"},
        // A brace that names no argument stays as written, and so does an
        // unclosed one.
        {"{other} {speed} {", "{other} 26 {"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillPlaceholders(c.pattern, {{"speed", "26"}, {"unit", "inches per minute"}}),
                  c.expected)
            << c.pattern;
    }
    // A value is put in as it stands, never read for placeholders.
    EXPECT_EQ(fillPlaceholders("{a} {b}", {{"a", "{b}"}, {"b", "x"}}), "{b} x");
}

// The core's sentences come through the translate function it is handed,
// each phrase whole, with its placeholders filled after translation; without
// one they are the program's own.
class Translated : public ::testing::Test {
protected:
    static std::string bracketed(std::string_view context, std::string_view text) {
        return "<" + std::string(context) + ":" + std::string(text) + ">";
    }
    void TearDown() override { useTranslation(nullptr); }
};

TEST_F(Translated, EveryPhraseGoesThroughTheTranslateFunction) {
    OutputTexts outputs;
    outputs.fill("n/a");
    outputs[static_cast<std::size_t>(OutputField::TravelSpeedText)] = "26";
    EXPECT_EQ(resultsMessage(outputs, TravelUnit::InchesPerMinute, "Why."),
              "Why. Travel speed 26 inches per minute.");
    useTranslation(&Translated::bracketed);
    EXPECT_EQ(resultsMessage(outputs, TravelUnit::InchesPerMinute, "Why."),
              "<Announcement:Why. <Announcement:Travel speed 26 "
              "<Announcement:inches per minute>.>>");
    EXPECT_EQ(spokenUnit(TravelUnit::MillimetresPerSecond),
              "<Announcement:millimetres per second>");
    useTranslation(nullptr);
    EXPECT_EQ(spokenUnit(TravelUnit::MillimetresPerSecond), "millimetres per second");
}

// Every figure the core writes takes the decimal mark in use; "." unless a
// language chooses another.
class DecimalMark : public ::testing::Test {
protected:
    void TearDown() override { useDecimalMark(programDecimalMark); }
};

TEST_F(DecimalMark, EveryFigureTakesTheMarkInUse) {
    EXPECT_EQ(travelSpeedText(26, TravelUnit::CentimetresPerMinute).view(), "66.04");
    EXPECT_EQ(metricWireFeed("280 - 300"), "7.1 - 7.6 m/min");
    useDecimalMark(',');
    EXPECT_EQ(travelSpeedText(26, TravelUnit::CentimetresPerMinute).view(), "66,04");
    EXPECT_EQ(travelSpeedText(26, TravelUnit::MillimetresPerSecond).view(), "11,01");
    EXPECT_EQ(numberText(1.0e-7).view(), "0,0000001");
    EXPECT_EQ(depositionText(4.81, 5.125).view(), "4,81-5,125  lbs/hr");
    EXPECT_EQ(metricWireFeed("280 - 300"), "7,1 - 7,6 m/min");
    EXPECT_EQ(metricThickness("22 ga", steelGauges), "\xe2\x89\x88 0,76 mm");
    // A deposition text written with the mark is read back with it.
    EXPECT_EQ(metricDeposition("4,81-5,13  lbs/hr"), "2,18-2,33 kg/h");
    std::string out = "x ";
    appendNumber(out, "1.25");
    EXPECT_EQ(out, "x 1,25");
}

}  // namespace
}  // namespace quorvane
