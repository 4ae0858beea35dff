#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

#include "core/printed_page.h"

class QPainter;

namespace quorvane::ui {

// Paints a page black on white inside `area`, in the painter's device
// pixels: the heading (its first line as the title), the table with its
// header row and ruled lines, and the notes, wrapped to the width. Whatever
// would not fit is shrunk as a whole until it fits, so the page is always one
// sheet, whatever its size and orientation.
void paintPage(QPainter& painter, const QRectF& area, const PrintedPage& page);

// The orientation in which the page's content is shown the larger on a sheet
// of the size: landscape only where it fits better than portrait.
[[nodiscard]] QPageLayout::Orientation betterOrientation(const PrintedPage& page,
                                                         const QPageSize& size);

}  // namespace quorvane::ui
