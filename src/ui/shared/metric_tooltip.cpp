/*
 * Asks the given conversion for a text's metric equivalent and turns a missing conversion or
 * result into an empty string.
 */
#include "ui/shared/metric_tooltip.h"

namespace quorvane::ui {

QString metricToolTip(MetricEquivalent equivalent, std::string_view text) {
    if (equivalent == nullptr) {
        return {};
    }
    const auto metric = equivalent(text);
    return metric ? QString::fromStdString(*metric) : QString();
}

}  // namespace quorvane::ui
