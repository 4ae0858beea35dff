/*
 * Checks the arithmetic behind displayed numbers: rounding to hundredths, writing a number as
 * plain decimal text, the deposition rate and the travel speed in three units. The parts are
 * tested alone first and then chained, with a raw rate rounded by roundToHundredths before
 * depositionText joins the two ends of a range. Rounded values and texts are compared exactly, raw
 * rates with a tolerance or as near-equal doubles. No state passes from one test to another, so
 * their order does not matter.
 */
#include "core/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorvane {
namespace {

// Copies the characters into a string that owns them, so the result may outlive a temporary
// DisplayText passed in.
std::string text(const DisplayText& t) {
    return std::string(t.view());
}

TEST(HundredthsRounding, ExactHalvesGoToEven) {
    struct Case {
        double value;
        double expected;
    };
    // The value is scaled by 100 before the half is judged: 2.5 / 100 scales to 2.5, halfway
    // between 2 and 3, and goes to the even 2, giving 0.02.
    const Case cases[] = {
        {0.125, 0.12},  // 12.5 -> 12
        {0.375, 0.38},  // 37.5 -> 38
        {0.625, 0.62},  // 62.5 -> 62
        {2.5 / 100, 0.02},
        {0.0, 0.0},
        {1.0895883777239708, 1.09},
        {2.9962546816479403, 3.0},
        {8.333333333333334, 8.33},
        {1024.0 / 100, 10.24},
    };
    for (const Case& c : cases) {
        // Exact equality is intended: a result one bit away from the literal would print with
        // stray digits.
        EXPECT_EQ(roundToHundredths(c.value), c.expected) << c.value;
    }
}

TEST(HundredthsRounding, GivesTheDoubleNearestToAWholeNumberOfHundredths) {
    // The result is whole ÷ 100 in double arithmetic, so it prints as a short
    // decimal, never as 1.0900000000000001.
    for (int hundredths = 0; hundredths <= 10000; ++hundredths) {
        const double x = hundredths / 100.0;
        ASSERT_EQ(roundToHundredths(x), x) << hundredths;
        // Adding 0.001 moves the scaled value by a tenth, less than the half needed to reach the
        // next hundredth, so 1.091 must come back as 1.09.
        ASSERT_EQ(text(numberText(roundToHundredths(x + 0.001))), text(numberText(x)));
    }
}

TEST(NumberText, DoublesInPlainDecimal) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1.09, "1.09"},
        {3.0, "3"},
        {7.5, "7.5"},
        {0.12, "0.12"},
        {26 * 2.54, "66.04"},
        {36 * 2.54, "91.44"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {2.30, "2.3"},
        {0.1 + 0.2, "0.3"},                // 15 significant digits hide the binary error
        {1.0 / 3.0, "0.333333333333333"},  // and cut at the fifteenth
        {2.0 / 3.0, "0.666666666666667"},  // rounded to the nearest
        {123456789012345678.0, "123456789012346000"},  // no exponent form
        {0.0000001, "0.0000001"},
        {-12.5, "-12.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(numberText(c.value)), c.expected) << c.value;
    }
}

TEST(NumberText, TinyAndHugeDoublesStayPlainAndFit) {
    const std::string tiny = text(numberText(1e-300));
    // 1e-300 has its first significant digit in the 300th decimal place, hence 299 zeros before
    // the 1.
    EXPECT_EQ(tiny, "0." + std::string(299, '0') + "1");
    const std::string huge = text(numberText(std::numeric_limits<double>::max()));
    EXPECT_EQ(huge.size(), 309U);
    EXPECT_EQ(huge.substr(0, 15), "179769313486232");
    // After the fifteen significant digits only zeros may follow; npos means that no other
    // character was found from index 15 on.
    EXPECT_EQ(huge.find_first_not_of('0', 15), std::string::npos);
    // The longest text tested here: "0.", 323 zeros and fifteen digits make 340 characters, which
    // the display text must hold uncut.
    EXPECT_EQ(text(numberText(std::numeric_limits<double>::denorm_min())),
              "0." + std::string(323, '0') + "494065645841247");
}

TEST(NumberText, SixteenBitIntegers) {
    EXPECT_EQ(text(numberText(std::int16_t{26})), "26");
    EXPECT_EQ(text(numberText(std::int16_t{0})), "0");
    EXPECT_EQ(text(numberText(std::int16_t{-32768})), "-32768");
    EXPECT_EQ(text(numberText(std::int16_t{32767})), "32767");
}

TEST(DepositionRate, WorkedExamples) {
    struct Case {
        std::int16_t low, high, wirePerPound;
        double rateAdd;
        double rawLow, rawHigh;
        const char* text;
    };
    // The rate is 60 × speed ÷ wirePerPound, plus rateAdd. For the second row, 60 × 120 ÷ 4956 =
    // 1.4527845, and adding 0.1 gives 1.5527845, shown as 1.55.
    const Case cases[] = {
        {90, 100, 4956, 0, 1.0895883, 1.2106537, "1.09-1.21  lbs/hr"},
        {120, 135, 4956, 0.1, 1.5527845, 1.7343825, "1.55-1.73  lbs/hr"},
        {300, 320, 6408, 0, 2.8089887, 2.9962546, "2.81-3  lbs/hr"},
        {180, 200, 1440, 0, 7.5, 8.3333333, "7.5-8.33  lbs/hr"},
        {105, 115, 3648, 0.2, 1.9269737, 2.0914474, "1.93-2.09  lbs/hr"},
        {340, 360, 645, 0, 31.627907, 33.488372, "31.63-33.49  lbs/hr"},
    };
    for (const Case& c : cases) {
        const double rawLow = depositionRate(c.low, c.wirePerPound, c.rateAdd);
        const double rawHigh = depositionRate(c.high, c.wirePerPound, c.rateAdd);
        // The table writes the raw rates with a limited number of digits, so they can match only
        // within a tolerance.
        EXPECT_NEAR(rawLow, c.rawLow, 1e-6);
        EXPECT_NEAR(rawHigh, c.rawHigh, 1e-6);
        EXPECT_EQ(text(depositionText(roundToHundredths(rawLow), roundToHundredths(rawHigh))),
                  c.text);
    }
}

TEST(DepositionRate, ProductIsFormedBeyondSixteenBits) {
    // 60 × 32767 overflows 16 bits; the rate must still be exact.
    EXPECT_DOUBLE_EQ(depositionRate(32767, 1, 0), 60.0 * 32767);
    EXPECT_DOUBLE_EQ(depositionRate(-32768, 3, 0), 60.0 * -32768 / 3);
}

TEST(TravelSpeed, InEachUnit) {
    struct Case {
        std::int16_t inchesPerMinute;
        const char* perMinute;
        const char* centimetres;
        const char* millimetres;
    };
    // Centimetres are inches × 2.54, and millimetres per second are inches × 25.4 ÷ 60. One inch
    // per minute gives 0.42333…, shown as 0.42, and -1 mirrors it.
    const Case cases[] = {
        {26, "26", "66.04", "11.01"},  // 1100.666… hundredths -> 1101
        {36, "36", "91.44", "15.24"},  // 1524.0000… -> 1524
        {0, "0", "0", "0"},
        {1, "1", "2.54", "0.42"},
        {32767, "32767", "83228.18", "13871.36"},
        {-1, "-1", "-2.54", "-0.42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(travelSpeedText(c.inchesPerMinute, TravelUnit::InchesPerMinute)),
                  c.perMinute);
        EXPECT_EQ(text(travelSpeedText(c.inchesPerMinute, TravelUnit::CentimetresPerMinute)),
                  c.centimetres);
        EXPECT_EQ(text(travelSpeedText(c.inchesPerMinute, TravelUnit::MillimetresPerSecond)),
                  c.millimetres);
    }
}

}  // namespace
}  // namespace quorvane
