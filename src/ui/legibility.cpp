/*
 * Measures contrast by weighting linearised colour channels into a luminance, and picks text
 * colours by it.
 */
#include "ui/legibility.h"

#include <algorithm>
#include <cmath>

namespace quorvane::ui {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order doesn't matter, and 0.05 keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleColour(std::initializer_list<QColor> candidates, const QColor& background) {
    // Returned, still invalid, only for an empty list, since any ratio is at least 1 and beats 0.
    QColor best;
    double bestRatio = 0.0;
    for (const QColor& candidate : candidates) {
        const double ratio = contrastRatio(candidate, background);
        if (ratio >= legibleContrast) {
            return candidate;
        }
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

}  // namespace quorvane::ui
