#pragma once

#include <string_view>
#include <unordered_set>

#include "core/parameter_table.h"

namespace quorvane::fuzz {

// Plain decimal notation as the lookup writes numbers: no sign, no exponent,
// no leading zeros but the one before a point, at most 15 significant digits,
// and no trailing zeros or trailing point after the digits.
[[nodiscard]] bool isNumberText(std::string_view text);

// low, "-", high, two blanks, "lbs/hr", both numbers as number texts.
[[nodiscard]] bool isDepositionText(std::string_view text);

// The setting texts of every row of the four sections ("16 - 17", "n/a", ...):
// the only texts that the volts, amps and wire feed outputs may show.
class SettingTexts {
public:
    explicit SettingTexts(const ParameterTable& table);

    [[nodiscard]] bool contains(std::string_view text) const { return m_texts.contains(text); }

private:
    std::unordered_set<std::string_view> m_texts;
};

}  // namespace quorvane::fuzz
