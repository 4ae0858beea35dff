/*
 * Fixes which texts count as well-formed output, by example. Two tests run tables of texts with
 * their expected verdict through isNumberText and isDepositionText, and the third asks a
 * SettingTexts built from the parameter table about texts it must and must not hold. Many rejected
 * texts differ from an accepted one in a single character, so that loosening one rule of the
 * format shows up as a failed case.
 */
#include "output_texts.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tables/sections.h"

namespace {

using namespace quorvane;
using fuzz::isDepositionText;
using fuzz::isNumberText;

struct TextCase {
    std::string_view text;
    bool valid;
};

TEST(OutputTexts, NumberTextIsPlainDecimalWithoutTrailingZeros) {
    // The limit is on significant digits, not on length: leading zeros don't count, so
    // 0.000123456789012345 has 18 decimals but 15 significant digits and passes.
    const TextCase cases[] = {
        {"0", true},
        {"26", true},
        {"1.09", true},
        {"0.12", true},
        {"66.04", true},
        {"0.005", true},
        {"12345678901234.5", true},  // 15 significant digits
        {"0.000123456789012345", true},
        {"12345678901234.56", false},  // 16
        {"1234567890123456", false},
        {"", false},
        {".5", false},
        {"1.", false},
        {"1.10", false},
        {"3.0", false},
        {"01", false},
        {"00.5", false},
        {"-1", false},
        {"+1", false},
        {"1e5", false},
        {"1,5", false},
        {"1.2.3", false},
        {" 1", false},
        {"1 ", false},
        {"nan", false},
        {"inf", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(isNumberText(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(OutputTexts, DepositionTextIsTwoNumberTextsAndTheUnit) {
    // Both sides of the dash must be number texts in their own right, so "1.090-1.21" fails for
    // its trailing zero and "-1.21" for its empty left side. Exactly two blanks stand before the
    // unit.
    const TextCase cases[] = {
        {"1.09-1.21  lbs/hr", true},
        {"2.81-3  lbs/hr", true},
        {"0-0  lbs/hr", true},
        {"7.5-8.33  lbs/hr", true},
        {"1.09 - 1.21  lbs/hr", false},
        {"1.09-1.21 lbs/hr", false},
        {"1.09-1.21   lbs/hr", false},
        {"1.09-1.21  lbs/hr ", false},
        {"1.09-1.21  Lbs/hr", false},
        {"1.09-1.21", false},
        {"1.09  lbs/hr", false},
        {"-1.21  lbs/hr", false},
        {"1.09-  lbs/hr", false},
        {"1.09--1.21  lbs/hr", false},
        {"1.090-1.21  lbs/hr", false},
        {"n/a", false},
        {"  lbs/hr", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(isDepositionText(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(OutputTexts, SettingTextsAreTheRowTextsOnly) {
    // Whole texts are matched, blanks included. "26" is a valid number text and still no setting
    // text, so the two checks can't stand in for each other.
    const fuzz::SettingTexts texts(parameterTable());
    for (const std::string_view text : {"n/a", "16 - 17", "40 - 50", "90 - 100", "23 - 24"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    // Key texts, near misses and made-up ranges are not setting texts.
    for (const std::string_view text :
         {"22 ga", "CO2", ".030", "16-17", "16 - 17 ", "N/A", "", "1.09-1.21  lbs/hr", "26"}) {
        EXPECT_FALSE(texts.contains(text)) << text;
    }
}

}  // namespace
