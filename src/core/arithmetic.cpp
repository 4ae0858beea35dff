/*
 * Computes travel speed and deposition figures and writes them as plain decimal text, with no
 * exponent even for very large or small values. Doubles pass through appendNumber, which formats
 * into a scratch array and hands exponent forms to appendExpanded; 16-bit integers are written
 * straight into the DisplayText. depositionRate and roundToHundredths return numbers, and turning
 * those into text is a separate step.
 */
#include "arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "number_format.h"

namespace quorvane {

namespace {

constexpr int minutesPerHour = 60;
constexpr int roundingScale = 100;
constexpr double centimetresPerInch = 2.54;
// Stored as the program has always stored it; not exactly 1/6.
constexpr double millimetresPerSecondPerCentimetrePerMinute = 0.166666669;

constexpr std::string_view depositionUnit = "  lbs/hr";

// Appends the plain decimal form of a number written as "d.ddde±x" by
// std::to_chars, keeping its digits.
void appendExpanded(DisplayText& out, std::string_view scientific) {
    // The text must contain an 'e'; appendNumber calls this only after finding one. "1.5e-07"
    // splits into mantissa "1.5" and exponent text "-07".
    std::string_view mantissa = scientific.substr(0, scientific.find('e'));
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(scientific.find('e') + 1);
    // std::from_chars reads a minus sign but not a plus sign. With the '+' left in, nothing would
    // be parsed and the exponent would stay 0.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);

    if (mantissa.front() == '-') {
        out.append("-");
        mantissa.remove_prefix(1);
    }
    // The significant digits without the point.
    std::array<char, 32> digitChars{};
    std::size_t digitCount = 0;
    for (const char c : mantissa) {
        if (c != '.' && digitCount < digitChars.size()) {
            digitChars[digitCount++] = c;
        }
    }
    const std::string_view digits(digitChars.data(), digitCount);

    const char point[] = {decimalMark(), '\0'};
    // For "1.5e-07" the loop adds six zeros, i running from -1 to -6, and the digits "15" follow:
    // 0.00000015.
    if (exponent < 0) {
        out.append("0");
        out.append(point);
        for (int i = -1; i > exponent; --i) {
            out.append("0");
        }
        out.append(digits);
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // For "1.5e+16" there are 17 integer digits but only two in "15", so 15 zeros fill the places
    // up to the point.
    if (integerDigits >= digits.size()) {
        out.append(digits);
        for (std::size_t i = digits.size(); i < integerDigits; ++i) {
            out.append("0");
        }
        return;
    }
    out.append(digits.substr(0, integerDigits));
    out.append(point);
    out.append(digits.substr(integerDigits));
}

void appendNumber(DisplayText& out, double value) {
    if (value == 0) {
        out.append("0");  // also for -0
        return;
    }
    // Shortest form of 15 significant digits; the general format already drops
    // trailing zeros and a trailing point.
    std::array<char, 64> buffer{};
    // Fifteen digits hide binary noise: 0.1 + 0.2 is written "0.3". At this precision the general
    // format turns to an exponent below 0.0001 and from 1e15 upwards.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    if (text.find('e') == std::string_view::npos) {
        // text is a view of this same buffer, so marking must come before the append for its
        // effect to be copied.
        markDecimals(buffer.data(), result.ptr);
        out.append(text);
    } else {
        appendExpanded(out, text);
    }
}

}  // namespace

void DisplayText::append(std::string_view part) {
    // What does not fit is cut off without notice. The subtraction relies on m_size being at most
    // capacity, or it would wrap round.
    const std::size_t count = std::min(part.size(), capacity - m_size);
    std::copy_n(part.data(), count, m_chars.data() + m_size);
    m_size += count;
}

double roundToHundredths(double x) {
    const double product = x * roundingScale;
    double whole = std::floor(product);
    const double fraction = product - whole;
    // 0.125 gives 12.5, and 12 is even, so the result is 0.12; 0.375 gives 37.5, and 37 is odd, so
    // it goes up to 0.38.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return whole / roundingScale;
}

DisplayText numberText(std::int16_t value) {
    DisplayText out;
    const auto result = std::to_chars(out.end(), out.limit(), value);
    // std::to_chars knows nothing of m_size, so the characters count as text only after this call.
    out.grow(static_cast<std::size_t>(result.ptr - out.end()));
    return out;
}

DisplayText numberText(double value) {
    DisplayText out;
    appendNumber(out, value);
    return out;
}

double depositionRate(std::int16_t feed, std::int16_t wirePerPound, double rateAdd) {
    const std::int32_t inchesPerHour = std::int32_t{minutesPerHour} * feed;
    // The cast makes this a floating-point division; between integers the fraction would be lost.
    return static_cast<double>(inchesPerHour) / wirePerPound + rateAdd;
}

DisplayText depositionText(double low, double high) {
    DisplayText out;
    appendNumber(out, low);
    out.append("-");
    appendNumber(out, high);
    out.append(depositionUnit);
    return out;
}

DisplayText travelSpeedText(std::int16_t inchesPerMinute, TravelUnit unit) {
    switch (unit) {
        case TravelUnit::InchesPerMinute:
            break;
        case TravelUnit::CentimetresPerMinute:
            // The double product selects the other numberText overload. 26 inches per minute reads
            // 66.04 here, and 11.01 in millimetres per second, where 11.00666... is rounded.
            return numberText(inchesPerMinute * centimetresPerInch);
        case TravelUnit::MillimetresPerSecond:
            return numberText(roundToHundredths(inchesPerMinute * centimetresPerInch *
                                                millimetresPerSecondPerCentimetrePerMinute));
    }
    return numberText(inchesPerMinute);
}

}  // namespace quorvane
