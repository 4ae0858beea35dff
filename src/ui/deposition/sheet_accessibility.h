#pragma once

#include <QString>

#include "ui/deposition/sheet_layout.h"

namespace quorvane::ui {

// What assistive technology reads of the inches-per-pound sheet: a table of
// its 12 rows and 7 columns, each cell with its row and column. A figure's
// cell is read as the figure with its unit, inches per pound in a material's
// first row and metres per kilogram in its second ("4956 inches per pound"),
// or as "no figure" where the sheet has "_" or nothing; its row header is
// the material's name ("Mild Steel") and its column header the wire
// diameter (".030 (.76 mm)").
//
// A screen reader that reads the whole row when the cursor moves to another
// row (Orca does so by default in a program's tables) hears only the current
// cell: while the sheet has the focus, the other cells of the current row
// are not showing. Since such a reader says no header while it reads a row,
// the current cell then says the headers that changed itself
// (InchesPerPoundView::saidHeaders): "Aluminum, .045 (1.14 mm), no figure".
//
// The name that a cell is read with, apart from the headers it may say.
[[nodiscard]] QString sheetCellName(int row, int column);

// Gives every InchesPerPoundView its table and cell interfaces, from now on.
// Called by the window that makes a view, before it makes it; installs the
// factory once.
void installSheetAccessibility();

}  // namespace quorvane::ui
