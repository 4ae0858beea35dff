#pragma once

#include <QStringList>

class QWidget;

namespace quorvane::ui::test {

// Everything that keeps the texts of a window from being read, as one line
// per finding (empty when all is well), for the labels and buttons of the
// window under its current palette and fonts:
// - a text whose contrast with its background is below minimumContrast;
// - a text that does not fit its box in the font actually used (no length
//   variant of it fits), or runs out of the window;
// - two label texts that overlap.
[[nodiscard]] QStringList textProblems(const QWidget& window);

// The same without the contrast: the texts that do not fit, run out of the
// window or overlap.
[[nodiscard]] QStringList textFitProblems(const QWidget& window);

}  // namespace quorvane::ui::test
