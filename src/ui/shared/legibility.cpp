#include "ui/shared/legibility.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/shared/high_contrast.h"

namespace quorvane::ui {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour as it is painted: opaque, whole 8-bit channels.
QColor painted(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

// The steps in which the lightness of a designed colour is varied, finer
// than the 8-bit channels it ends up in.
constexpr int lightnessSteps = 1020;

constexpr std::array<QPalette::ColorGroup, 3> colourGroups{QPalette::Active, QPalette::Inactive,
                                                           QPalette::Disabled};

// Where a widget keeps its designed colour and the role it is for.
constexpr const char* designedColourProperty = "quorvaneDesignedColour";
constexpr const char* designedRoleProperty = "quorvaneDesignedRole";

// The name of the object through which a window keeps its texts legible.
const QString keeperName = QStringLiteral("quorvaneTextLegibility");

// Whether a widget fills itself with a colour of its own, rather than the
// one its window shows anyway (as the surface of a scrolled content does).
bool fillsWithItsOwnColour(const QWidget& widget) {
    return widget.autoFillBackground() &&
           widget.palette().isBrushSet(QPalette::Active, widget.backgroundRole());
}

// The colour of the surface that a widget's role is drawn on: the widget's
// own background where it fills itself with another role, otherwise the
// background of the nearest ancestor that is painted in a colour of its own:
// a window, or a widget that fills itself with a colour it was given. (A
// widget that fills itself with the colour its window has shows the same
// colour, and may not have heard of a palette change yet when the window
// has.)
QColor surfaceBehind(const QWidget& widget, QPalette::ColorRole role, QPalette::ColorGroup group) {
    if (widget.autoFillBackground() && widget.backgroundRole() != role) {
        return widget.palette().color(group, widget.backgroundRole());
    }
    for (const QWidget* ancestor = widget.parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (ancestor->isWindow() || fillsWithItsOwnColour(*ancestor)) {
            return ancestor->palette().color(group, ancestor->backgroundRole());
        }
    }
    return widget.palette().color(group, widget.backgroundRole());
}

void applyDesignedColour(QWidget& widget) {
    const QVariant designed = widget.property(designedColourProperty);
    if (!designed.isValid()) {
        return;
    }
    const auto role =
        static_cast<QPalette::ColorRole>(widget.property(designedRoleProperty).toInt());
    // A palette of the designed role alone: every other role follows the
    // window's.
    QPalette own;
    for (const QPalette::ColorGroup group : colourGroups) {
        own.setColor(group, role,
                     legibleColour(designed.value<QColor>(), surfaceBehind(widget, role, group)));
    }
    widget.setPalette(own);
}

// Watches a window: whenever its palette has changed (the desktop's palette
// or the style reached it), the designed colours in it are worked out again
// on the new backgrounds. Only the designed colours are the program's own:
// the window itself keeps the desktop's palette untouched, shared with every
// other window, so that what the style draws and caches for one window serves
// them all.
class TextLegibilityKeeper final : public QObject {
public:
    explicit TextLegibilityKeeper(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(keeperName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::PaletteChange) {
            for (QWidget* widget : m_window.findChildren<QWidget*>()) {
                applyDesignedColour(*widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleColour(const QColor& designed, const QColor& background) {
    return contrastingColour(designed, background,
                             highContrastActive() ? highContrastRatio : legibleContrast);
}

QColor contrastingColour(const QColor& designed, const QColor& background, double minimum) {
    const QColor start = painted(designed);
    if (contrastRatio(start, background) >= minimum) {
        return start;
    }
    const QColor hsl = start.toHsl();
    // A grey has no hue; its variants are greys.
    const float hue = std::max(hsl.hslHueF(), 0.0F);
    const float saturation = hsl.hslSaturationF();
    const int from = static_cast<int>(std::lround(hsl.lightnessF() * lightnessSteps));
    const auto variant = [&](int lightness) {
        return painted(
            QColor::fromHslF(hue, saturation, static_cast<float>(lightness) / lightnessSteps));
    };
    // Outwards from the designed lightness, a step at a time both ways; of two
    // variants equally near that reach the minimum, the one of higher
    // contrast. Black or white, at the ends, always reaches 4.58 : 1 on one
    // side.
    for (int step = 1; step <= lightnessSteps; ++step) {
        QColor best;
        double bestRatio = 0.0;
        for (const int lightness : {from - step, from + step}) {
            if (lightness < 0 || lightness > lightnessSteps) {
                continue;
            }
            const QColor candidate = variant(lightness);
            const double ratio = contrastRatio(candidate, background);
            if (ratio >= minimum && ratio > bestRatio) {
                best = candidate;
                bestRatio = ratio;
            }
        }
        if (best.isValid()) {
            return best;
        }
    }
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

void keepTextsLegible(QWidget& window) {
    if (window.findChild<QObject*>(keeperName, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    new TextLegibilityKeeper(window);
}

void setDesignedColour(QWidget& widget, QPalette::ColorRole role, const QColor& designed) {
    keepTextsLegible(*widget.window());
    widget.setProperty(designedColourProperty, designed);
    widget.setProperty(designedRoleProperty, static_cast<int>(role));
    applyDesignedColour(widget);
}

}  // namespace quorvane::ui
