#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

#include "core/printed_page.h"

class QPainter;

namespace quorvane::ui {

// Paints a page black on white inside `area`, in the painter's device
// pixels: the heading (its first line as the title), the table with its
// header row and ruled lines, and the notes, wrapped to the width. It is
// drawn up to half as large again where the area has room, and whatever would
// not fit is shrunk as a whole until it fits, so the page is always one sheet,
// whatever its size and orientation.
void paintPage(QPainter& painter, const QRectF& area, const PrintedPage& page);

// The orientation in which the page's content could be shown the larger
// inside the layout's margins: landscape only where it fits better than
// portrait, as a table wider than it is high does.
[[nodiscard]] QPageLayout::Orientation betterOrientation(const PrintedPage& page,
                                                         const QPageLayout& layout);

}  // namespace quorvane::ui
