/*
 * Judges output texts by form or by membership. A deposition text is stripped of its unit and
 * split into two halves that both go through the number check, while setting texts are gathered
 * once from the table and then only looked up.
 */
#include "output_texts.h"

#include "operation_decoder.h"

namespace quorvane::fuzz {

namespace {

constexpr std::size_t maxSignificantDigits = 15;
constexpr std::string_view depositionUnit = "  lbs/hr";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool isNumberText(std::string_view text) {
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and substr takes the whole text.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    // "0.5" passes; ".5" and "05" fail.
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    for (const char c : whole) {
        if (!isDigit(c)) {
            return false;
        }
    }
    if (point != std::string_view::npos) {
        if (fraction.empty() || fraction.back() == '0') {
            return false;
        }
        for (const char c : fraction) {
            if (!isDigit(c)) {
                return false;
            }
        }
    }
    // Significant digits run from the first non-zero digit to the last digit.
    std::size_t significant = 0;
    // Leading zeros don't count but later ones do: "0.050" never gets here, "0.05" counts 1, "100"
    // counts 3 and "0" counts 0.
    bool started = false;
    for (const char c : text) {
        if (c == '.') {
            continue;
        }
        started = started || c != '0';
        if (started) {
            ++significant;
        }
    }
    return significant <= maxSignificantDigits;
}

bool isDepositionText(std::string_view text) {
    if (!text.ends_with(depositionUnit)) {
        return false;
    }
    const std::string_view pair = text.substr(0, text.size() - depositionUnit.size());
    // The first hyphen splits; a second one stays in the high half and fails as a non-digit, so
    // "1-2-3" is refused.
    const std::size_t hyphen = pair.find('-');
    if (hyphen == std::string_view::npos) {
        return false;
    }
    return isNumberText(pair.substr(0, hyphen)) && isNumberText(pair.substr(hyphen + 1));
}

SettingTexts::SettingTexts(const ParameterTable& table) {
    m_texts.insert(notApplicable);
    for (const Section* section : table.sections) {
        for (const ParameterRow& row : section->rows) {
            for (const std::string_view text : {row.voltsSC, row.ampsSC, row.wireFeedSC,
                                                row.voltsSP, row.ampsSP, row.wireFeedSP}) {
                // The set keeps views, so the characters behind the table's texts must outlive
                // this object.
                m_texts.insert(text);
            }
        }
    }
}

}  // namespace quorvane::fuzz
