/*
 * Converts the inch and pound texts of the window into metric texts. Each converter takes its text
 * apart strictly with split, wholeNumber or decimalUnits, computes in whole units with integers,
 * rounding half up, and writes the result through appendFixed. A text that does not have the
 * expected form, such as "n/a", gives nullopt instead of a partial result, so the caller decides
 * what to show. No state is kept between calls.
 */
#include "metric.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "number_format.h"
#include "phrases.h"

namespace quorvane {

namespace {

// A whole number of at most maxDigits decimal digits, nothing else.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::size_t maxDigits) {
    // The digit limit is also the overflow guard: the loop below does not check, and the limits
    // that the converters here pass leave room for their later multiplications.
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::uint64_t> decimalUnits(std::string_view text, std::size_t maxWholeDigits,
                                          int maxDecimals) {
    // Without a mark, point is npos and substr takes the whole text. With one, both sides need
    // digits, so ".5" and "12." are refused.
    const std::size_t point = text.find(decimalMark());
    const auto whole = wholeNumber(text.substr(0, point), maxWholeDigits);
    if (!whole) {
        return std::nullopt;
    }
    std::uint64_t scale = 1;
    for (int i = 0; i < maxDecimals; ++i) {
        scale *= 10;
    }
    if (point == std::string_view::npos) {
        return *whole * scale;
    }
    const std::string_view decimals = text.substr(point + 1);
    auto fraction = wholeNumber(decimals, static_cast<std::size_t>(maxDecimals));
    if (!fraction) {
        return std::nullopt;
    }
    // Pads missing decimals so that the fraction counts the same unit as scale. With two decimals
    // allowed, "12.5" gives 12 × 100 + 50 = 1250. Surplus decimals were refused above, not
    // rounded.
    for (std::size_t i = decimals.size(); i < static_cast<std::size_t>(maxDecimals); ++i) {
        *fraction *= 10;
    }
    return *whole * scale + *fraction;
}

namespace {

// A count of 10^-decimals units as a decimal text with exactly that many
// decimals: (71, 1) gives "7.1", (89, 2) gives "0.89".
void appendFixed(std::string& out, std::uint64_t units, int decimals) {
    // scale has to fit 64 bits, which limits decimals to 19; both digit buffers are large enough
    // up to there.
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    std::array<char, 24> digits{};
    const auto whole = std::to_chars(digits.data(), digits.data() + digits.size(), units / scale);
    out.append(digits.data(), whole.ptr);
    out.push_back(decimalMark());
    std::uint64_t fraction = units % scale;
    std::array<char, 20> fractionDigits{};
    // Filled from the right, with a digit for every place, so that leading zeros survive: (5, 2)
    // gives a fraction of "05", not "5".
    for (int i = decimals - 1; i >= 0; --i) {
        fractionDigits[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    out.append(fractionDigits.data(), static_cast<std::size_t>(decimals));
}

// Splits "A<separator>B" at the one separator, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> split(std::string_view text,
                                                                   std::string_view separator) {
    // A second separator makes the text ambiguous and is refused. Either part may still be empty;
    // the number parsers reject that.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos ||
        text.find(separator, at + separator.size()) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, at), text.substr(at + separator.size())};
}

// Inches per minute to tenths of a metre per minute, half up:
// n × 0.0254 m = n × 254 / 1000 tenths.
std::uint64_t tenthsOfMetres(std::uint64_t inchesPerMinute) {
    // Adding half the divisor before the division rounds half up: 280 gives (71120 + 500) / 1000 =
    // 71, which is 7.1 m/min.
    return (inchesPerMinute * 254 + 500) / 1000;
}

// Hundredths of a pound to hundredths of a kilogram, half up:
// 1 lb = 0.45359237 kg exactly.
std::uint64_t hundredthsOfKilograms(std::uint64_t hundredthsOfPounds) {
    constexpr std::uint64_t microKilogramsPerPound = 45'359'237;  // × 10^-8 kg
    constexpr std::uint64_t scale = 100'000'000;
    // 196 hundredths of a pound give 89, or 0.89 kg. The largest input from metricDeposition,
    // 999999999, keeps the product near 4.5 × 10^16, well inside 64 bits.
    return (hundredthsOfPounds * microKilogramsPerPound + scale / 2) / scale;
}

constexpr std::string_view approximately = "\xe2\x89\x88 ";  // "≈ "

}  // namespace

std::optional<std::string> metricWireFeed(std::string_view text) {
    constexpr std::size_t maxDigits = 9;
    // The blanks belong to the separator, because wholeNumber accepts digits only. "200 - 280"
    // becomes 5.1 and 7.1 m/min.
    const auto range = split(text, " - ");
    if (!range) {
        return std::nullopt;
    }
    const auto low = wholeNumber(range->first, maxDigits);
    const auto high = wholeNumber(range->second, maxDigits);
    if (!low || !high) {
        return std::nullopt;
    }
    std::string out;
    appendFixed(out, tenthsOfMetres(*low), 1);
    out.append(" - ");
    appendFixed(out, tenthsOfMetres(*high), 1);
    out.append(" m/min");
    return out;
}

std::optional<std::string> metricDeposition(std::string_view text) {
    // Both leading blanks are part of the match; they have to come off with the unit, or the
    // second number would not parse.
    constexpr std::string_view unit = "  lbs/hr";
    if (!text.ends_with(unit)) {
        return std::nullopt;
    }
    const auto range = split(text.substr(0, text.size() - unit.size()), "-");
    if (!range) {
        return std::nullopt;
    }
    // A deposition total is whole, or has one or two decimals.
    constexpr std::size_t maxWholeDigits = 7;
    // decimalUnits looks for the same decimalMark() that appendFixed writes, so the input has to
    // use that mark as well.
    const auto low = decimalUnits(range->first, maxWholeDigits, 2);
    const auto high = decimalUnits(range->second, maxWholeDigits, 2);
    if (!low || !high) {
        return std::nullopt;
    }
    std::string out;
    appendFixed(out, hundredthsOfKilograms(*low), 2);
    out.push_back('-');
    appendFixed(out, hundredthsOfKilograms(*high), 2);
    out.append(" kg/h");
    return out;
}

// Gives callers the same formatting for the counts returned below: 318 with two decimals reads as
// 3.18.
std::string fixedText(std::uint64_t units, int decimals) {
    std::string out;
    appendFixed(out, units, decimals);
    return out;
}

std::optional<std::uint64_t> fractionHundredthsOfMillimetre(std::string_view text) {
    const auto fraction = split(text, "/");
    if (!fraction) {
        return std::nullopt;
    }
    constexpr std::size_t maxDigits = 4;
    const auto numerator = wholeNumber(fraction->first, maxDigits);
    const auto denominator = wholeNumber(fraction->second, maxDigits);
    if (!numerator || !denominator || *denominator == 0) {
        return std::nullopt;
    }
    // n/d inch is n × 2540 / d hundredths of a millimetre; half up.
    return (*numerator * 2540 * 2 + *denominator) / (2 * *denominator);
}

std::uint64_t gaugeHundredthsOfMillimetre(const SheetGauge& gauge) {
    // t ten-thousandths of an inch are t × 254 / 1000 hundredths of a
    // millimetre.
    return (static_cast<std::uint64_t>(gauge.tenThousandthsOfInch) * 254 + 500) / 1000;
}

std::optional<std::string> metricThickness(std::string_view text,
                                           std::span<const SheetGauge> gauges) {
    // Gauges come first and must match exactly, since a gauge name need not be a fraction. Only
    // they get the "≈" sign.
    for (const SheetGauge& gauge : gauges) {
        if (text == gauge.gauge) {
            std::string out(approximately);
            appendFixed(out, gaugeHundredthsOfMillimetre(gauge), 2);
            out.append(" mm");
            return out;
        }
    }
    constexpr std::string_view andUp = " up";
    // The suffix has to come off before the split, or the denominator would read "2 up" and be
    // refused.
    const bool up = text.ends_with(andUp);
    const std::string_view fraction = up ? text.substr(0, text.size() - andUp.size()) : text;
    // n/d inch is n × 254 / d tenths of a millimetre; half up.
    const auto parts = split(fraction, "/");
    if (!parts) {
        return std::nullopt;
    }
    constexpr std::size_t maxDigits = 4;
    const auto numerator = wholeNumber(parts->first, maxDigits);
    const auto denominator = wholeNumber(parts->second, maxDigits);
    if (!numerator || !denominator || *denominator == 0) {
        return std::nullopt;
    }
    // Tenths here, unlike the hundredths of fractionHundredthsOfMillimetre: 1/4 gives (508 + 4) /
    // 8 = 64, shown as 6.4 mm.
    const std::uint64_t tenths = (*numerator * 254 * 2 + *denominator) / (2 * *denominator);
    std::string out;
    appendFixed(out, tenths, 1);
    out.append(" mm");
    // "1/2 up": this thickness and thicker.
    return up ? render(phrases::andUp, {{"size", out}}) : out;
}

std::optional<std::string> metricElectrode(std::string_view text) {
    constexpr std::size_t maxDigits = 6;
    if (!text.starts_with('.')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const auto value = wholeNumber(digits, maxDigits);
    if (!value) {
        return std::nullopt;
    }
    // value / 10^k inch is value × 2540 / 10^k hundredths of a millimetre.
    std::uint64_t scale = 1;
    // Counts every digit, leading zeros included, because value has lost them: ".035" is 35 over
    // 1000. That gives (177800 + 1000) / 2000 = 89, or 0.89 mm.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        scale *= 10;
    }
    const std::uint64_t hundredthsOfMillimetres = (*value * 2540 * 2 + scale) / (2 * scale);
    std::string out;
    appendFixed(out, hundredthsOfMillimetres, 2);
    out.append(" mm");
    return out;
}

}  // namespace quorvane
