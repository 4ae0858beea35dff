#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "parameter_table.h"

namespace quorvane {

// Metric equivalents of the texts that the window shows in inches and
// pounds. Each takes a text exactly as shown and gives its equivalent, or
// nothing when the text is not of the form it converts ("n/a", "Please
// Specify", anything typed). All arithmetic is exact decimal arithmetic on
// whole numbers, rounded half up.

// Any one of the conversions below.
using MetricEquivalent = std::optional<std::string> (*)(std::string_view text);

// A wire feed speed range "LOW - HIGH" in inches per minute, each number
// × 0.0254 to one decimal: "280 - 300" gives "7.1 - 7.6 m/min".
[[nodiscard]] std::optional<std::string> metricWireFeed(std::string_view text);

// A deposition text "LOW-HIGH  lbs/hr", each total × 0.45359237 to two
// decimals: "4.81-5.13  lbs/hr" gives "2.18-2.33 kg/h".
[[nodiscard]] std::optional<std::string> metricDeposition(std::string_view text);

// A material thickness: a fraction of an inch in millimetres to one decimal
// ("1/8" gives "3.2 mm", "1/2 up" gives "12.7 mm and up"), or a sheet gauge by
// the gauge table of its sheet, to two decimals and marked approximate ("16
// ga" gives "≈ 1.52 mm" of steel, "≈ 1.59 mm" of stainless).
[[nodiscard]] std::optional<std::string> metricThickness(std::string_view text,
                                                         std::span<const SheetGauge> gauges);

// A fraction of an inch, "n/d", in hundredths of a millimetre, half up; none
// for any other text.
[[nodiscard]] std::optional<std::uint64_t> fractionHundredthsOfMillimetre(std::string_view text);
// A sheet gauge's thickness in hundredths of a millimetre, half up.
[[nodiscard]] std::uint64_t gaugeHundredthsOfMillimetre(const SheetGauge& gauge);

// A decimal text in the decimal mark in use, whole or with up to maxDecimals
// decimals, as a count of 10^-maxDecimals units: ("3.2", 4, 1) gives 32,
// ("4.8", 7, 2) gives 480; none for any other text, a mark without decimals
// included.
[[nodiscard]] std::optional<std::uint64_t> decimalUnits(std::string_view text,
                                                        std::size_t maxWholeDigits,
                                                        int maxDecimals);

// A count of 10^-decimals units as a decimal text with exactly that many
// decimals, in the decimal mark in use: (71, 1) gives "7.1".
[[nodiscard]] std::string fixedText(std::uint64_t units, int decimals);

// An electrode diameter in inches, ".035", in millimetres to two decimals:
// "0.89 mm".
[[nodiscard]] std::optional<std::string> metricElectrode(std::string_view text);

}  // namespace quorvane
