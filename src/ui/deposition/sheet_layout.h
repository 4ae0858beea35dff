#pragma once

#include <QModelIndex>

namespace quorvane::ui {

// The inches-per-pound sheet's layout: the wire diameters in the second row,
// the materials in the first column, each material over two rows (inches per
// pound, then metres per kilogram) from the third row on.
inline constexpr int diameterRow = 1;
inline constexpr int materialColumn = 0;
inline constexpr int firstFigureRow = 2;
inline constexpr int firstFigureColumn = 1;

// The first row of the material that a row of figures belongs to.
[[nodiscard]] inline constexpr int materialRowOf(int row) {
    return firstFigureRow + (row - firstFigureRow) / 2 * 2;
}

// Whether the material, the row header, differs between two rows.
[[nodiscard]] inline constexpr bool sheetRowHeaderChanged(int from, int to) {
    if (from < firstFigureRow || to < firstFigureRow) {
        return from != to;
    }
    return materialRowOf(from) != materialRowOf(to);
}

// Whether a cell is hidden beside the current cell `current` of a focused
// sheet: in its row, not it.
[[nodiscard]] inline bool sheetCellBesideCurrent(const QModelIndex& current, int row, int column) {
    return current.isValid() && current.row() == row && current.column() != column;
}

// The child of the sheet's table interface that a cell is: row by row, a
// column at a time.
[[nodiscard]] inline constexpr int sheetChildIndex(int row, int column, int columns) {
    return row * columns + column;
}

}  // namespace quorvane::ui
