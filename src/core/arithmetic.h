#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "window_port.h"

namespace quorvane {

// A display text built in place, so that building one never allocates. The
// capacity holds the plain decimal form of any double twice over.
class DisplayText {
public:
    static constexpr std::size_t capacity = 720;

    void append(std::string_view part);
    [[nodiscard]] std::string_view view() const { return {m_chars.data(), m_size}; }
    [[nodiscard]] char* end() { return m_chars.data() + m_size; }
    [[nodiscard]] char* limit() { return m_chars.data() + capacity; }
    void grow(std::size_t count) { m_size += count; }

private:
    std::array<char, capacity> m_chars;
    std::size_t m_size = 0;
};

// x × 100 rounded to a whole number, an exact half going to the even one,
// then ÷ 100; all in double arithmetic.
[[nodiscard]] double roundToHundredths(double x);

// A 16-bit integer in plain decimal digits.
[[nodiscard]] DisplayText numberText(std::int16_t value);
// A double in plain decimal notation with at most 15 significant digits, no
// trailing zeros and no trailing decimal point; always "." as the point.
[[nodiscard]] DisplayText numberText(double value);

// Pounds per hour deposited at a wire feed speed: 60 × feed (exact, in 32
// bits) ÷ inches of wire per pound (double), plus the rate add. Not rounded.
// wirePerPound must not be 0.
[[nodiscard]] double depositionRate(std::int16_t feed, std::int16_t wirePerPound, double rateAdd);

// low, "-", high, two blanks, "lbs/hr".
[[nodiscard]] DisplayText depositionText(double low, double high);

// The travel speed, given in inches per minute, as shown in the chosen unit.
[[nodiscard]] DisplayText travelSpeedText(std::int16_t inchesPerMinute, TravelUnit unit);

}  // namespace quorvane
