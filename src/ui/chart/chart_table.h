#pragma once

#include <QTableWidget>

namespace quorvane::ui {

// The Settings Chart's table, as assistive technology is given it: a table
// of its cells alone (row by row, a column at a time), each read by its
// accessible text (Qt::AccessibleTextRole) and answering its row's and
// column's headers, which are read by theirs.
//
// A screen reader that reads the whole row when the cursor moves to another
// row (Orca does so by default in the tables of a program) hears only the
// current cell: while the table has the focus, the other cells of the
// current row are not showing. Since such a reader says no header while it
// reads a row, the current cell then says the headers that changed itself:
// the row's when the cursor moved to another row, and the column's as well
// when it changed too, or when the focus has just come to the table. Moving
// along a row, the reader says the new column's header on its own.
//
// Its selected cells are drawn on the palette's highlight, or on the nearest
// shade of it on which the highlighted text is legible (at the high-contrast
// ratio under the program's high-contrast palette).
class ChartTable final : public QTableWidget {
    Q_OBJECT

public:
    explicit ChartTable(QWidget* parent = nullptr);

    // Which headers the current cell says before its own text.
    struct SaidHeaders {
        bool row = false;
        bool column = false;
    };
    [[nodiscard]] SaidHeaders saidHeaders() const { return m_said; }

    // The child index of a cell in the table's accessible interface.
    [[nodiscard]] int accessibleChild(int row, int column) const {
        return row * columnCount() + column;
    }

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void reportFocusedCell();
    // Tells assistive technology which cells stopped or started showing when
    // the cell beside which the rest of its row is hidden changed from
    // `before` to `after` (an invalid index: none).
    void reportShowing(const QModelIndex& before, const QModelIndex& after);

    SaidHeaders m_said{true, true};
};

// The name a cell of a ChartTable is read with: its accessible text, after
// the headers it says (see ChartTable), "Thickness 1/8, Electrode .045, ...".
[[nodiscard]] QString chartCellName(const ChartTable& table, int row, int column);

}  // namespace quorvane::ui
