#pragma once

#include <QString>
#include <string_view>

#include "core/metric.h"

namespace quorvane::ui {

// The tooltip that shows a text's metric equivalent: the equivalent, or an
// empty text (no tooltip) when the text has none or there is no conversion.
[[nodiscard]] QString metricToolTip(MetricEquivalent equivalent, std::string_view text);

}  // namespace quorvane::ui
