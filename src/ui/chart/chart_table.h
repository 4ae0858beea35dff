#pragma once

#include <QTableWidget>

#include "ui/shared/current_cell_voice.h"

namespace quorvane::ui {

// The Settings Chart's table, as assistive technology is given it: a table
// of its cells alone (row by row, a column at a time), each read by its
// accessible text (Qt::AccessibleTextRole) and answering its row's and
// column's headers, which are read by theirs.
//
// A screen reader that reads the whole row when the cursor moves to another
// row hears only the current cell, which says the headers that changed
// itself (see CurrentCellVoice): the row's when the cursor moved to another
// row.
//
// Its selected cells are drawn on the palette's highlight, or on the nearest
// shade of it on which the highlighted text is legible (at the high-contrast
// ratio under the program's high-contrast palette).
class ChartTable final : public CurrentCellVoice<QTableWidget> {
    Q_OBJECT

public:
    explicit ChartTable(QWidget* parent = nullptr);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
};

// The name a cell of a ChartTable is read with: its accessible text, after
// the headers it says (see ChartTable), "Thickness 1/8, Electrode .045, ...".
[[nodiscard]] QString chartCellName(const ChartTable& table, int row, int column);

}  // namespace quorvane::ui
