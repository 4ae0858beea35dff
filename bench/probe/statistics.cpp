/*
 * Sorts its own copy and averages the middle two of an even count, {10, 1, 4, 2} giving 3; it
 * needs at least one value.
 */
#include "statistics.h"

#include <algorithm>

namespace quorvane::probe {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace quorvane::probe
