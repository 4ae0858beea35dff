#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The one place that says how the core writes a figure's decimal mark:
// every number it makes (the travel speeds in each unit, the deposition
// rates, the metric equivalents) is written with "." and passed through
// here, so that a language may choose its own mark. The program has only
// "." so far; the driver and the tests never change it.
inline constexpr char programDecimalMark = '.';
void useDecimalMark(char mark);
[[nodiscard]] char decimalMark();

// A number written with "." in the decimal mark in use, appended.
void appendNumber(std::string& out, std::string_view plainNumber);
// The same, in place, over a buffer of written characters.
void markDecimals(char* first, char* last);

}  // namespace quorvane
