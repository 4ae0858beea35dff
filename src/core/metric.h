#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// the Manufacturers' Standard Gauge for sheet steel, marked approximate
// ("22 ga" gives "≈ 0.76 mm").
[[nodiscard]] std::optional<std::string> metricThickness(std::string_view text);

// An electrode diameter in inches, ".035", in millimetres to two decimals:
// "0.89 mm".
[[nodiscard]] std::optional<std::string> metricElectrode(std::string_view text);

}  // namespace quorvane
