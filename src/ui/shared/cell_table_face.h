#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QString>

namespace quorvane::ui {

// A view as assistive technology's table of its cells alone, row by row and
// a column at a time, with no header rows or columns of its own: the answers
// every such table gives alike. A table gives its size, its cells (cellAt)
// and their child indexes (indexOfChild), and its headers' descriptions.
//
// The selection is the view's own business: assistive technology neither
// makes nor clears it. The cells read the model as it is when asked, so a
// change of the model needs no answer.
class CellTableFace : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CellTableFace(QAbstractItemView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] int selectedCellCount() const override;
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override;
    [[nodiscard]] int selectedColumnCount() const override;
    [[nodiscard]] int selectedRowCount() const override;
    [[nodiscard]] QList<int> selectedColumns() const override;
    [[nodiscard]] QList<int> selectedRows() const override;
    [[nodiscard]] bool isColumnSelected(int column) const override;
    [[nodiscard]] bool isRowSelected(int row) const override;
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

protected:
    [[nodiscard]] QAbstractItemView* itemView() const;
};

}  // namespace quorvane::ui
