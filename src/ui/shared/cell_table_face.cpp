/*
 * Answers assistive technology's questions about an item view, keeping no state of its own:
 * position, focus and selection are read from the view at each call. Child indexes and screen
 * points are turned into a row and column, for which cellAt supplies the cell's interface. The
 * selected rows and columns are counted from the lists built here, so count and list agree.
 */
#include "ui/shared/cell_table_face.h"

#include <QItemSelectionModel>
#include <QModelIndex>
#include <QPoint>

namespace quorvane::ui {

CellTableFace::CellTableFace(QAbstractItemView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

void* CellTableFace::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the table part of this object lies at another address than the widget
    // part, and the caller gets only a void pointer.
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int CellTableFace::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* CellTableFace::child(int index) const {
    // Also guards the division below: with no columns childCount() is 0, so every index is
    // refused.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // With 3 columns, index 7 is row 2, column 1, the reverse of
    // CurrentCellVoice::accessibleChild.
    return cellAt(index / columnCount(), index % columnCount());
}

QAccessibleInterface* CellTableFace::childAt(int x, int y) const {
    // Screen coordinates come in, but indexAt expects the viewport's.
    const QModelIndex index =
        itemView()->indexAt(itemView()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* CellTableFace::focusChild() const {
    const QModelIndex current = itemView()->currentIndex();
    return itemView()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                       : nullptr;
}

int CellTableFace::selectedCellCount() const {
    return static_cast<int>(itemView()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> CellTableFace::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : itemView()->selectionModel()->selectedIndexes()) {
        cells << cellAt(index.row(), index.column());
    }
    return cells;
}

int CellTableFace::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

int CellTableFace::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> CellTableFace::selectedColumns() const {
    QList<int> columns;
    // Only wholly selected columns count: one selected cell in a 3 by 4 table gives none.
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnSelected(column)) {
            columns << column;
        }
    }
    return columns;
}

QList<int> CellTableFace::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowSelected(row)) {
            rows << row;
        }
    }
    return rows;
}

bool CellTableFace::isColumnSelected(int column) const {
    return itemView()->selectionModel()->isColumnSelected(column);
}

bool CellTableFace::isRowSelected(int row) const {
    return itemView()->selectionModel()->isRowSelected(row);
}

QAbstractItemView* CellTableFace::itemView() const {
    // Unchecked, but the constructor accepts only a QAbstractItemView.
    return static_cast<QAbstractItemView*>(widget());
}

}  // namespace quorvane::ui
