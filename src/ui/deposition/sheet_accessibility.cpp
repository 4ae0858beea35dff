#include "ui/deposition/sheet_accessibility.h"

#include <QCoreApplication>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "ui/deposition/inches_per_pound_sheet.h"
#include "ui/deposition/inches_per_pound_view.h"
#include "ui/shared/qt_text.h"

namespace quorvane::ui {

namespace {

QString textAt(int row, int column) {
    const std::string_view text = inchesPerPoundSheet()
                                      .at(static_cast<std::size_t>(row))
                                      .at(static_cast<std::size_t>(column))
                                      .text;
    return shownSheetText(text).trimmed();
}

bool isFigureCell(int row, int column) {
    return row >= firstFigureRow && column >= firstFigureColumn;
}

// A material's name: its two lines joined ("Stainless (3xx Series)").
QString materialName(int row) {
    const int first = materialRowOf(row);
    const QString upper = textAt(first, materialColumn);
    const QString lower = textAt(first + 1, materialColumn);
    return lower.isEmpty() ? upper : upper + QLatin1Char(' ') + lower;
}

// The figure of a cell's text without its unit ("4956 in", "276.9 mm",
// "83.8"), or none.
QString figureOf(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) {
        ++end;
    }
    const QString figure = text.left(end);
    return std::any_of(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); })
               ? figure
               : QString();
}

QAccessible::Role roleOf(int row, int column) {
    if (row == diameterRow || (row < diameterRow && column >= firstFigureColumn)) {
        return QAccessible::ColumnHeader;
    }
    if (column == materialColumn && row >= firstFigureRow) {
        return QAccessible::RowHeader;
    }
    return QAccessible::Cell;
}

class SheetTable;

// One cell of the sheet.
class SheetCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SheetCell(InchesPerPoundView* view, int row, int column)
        : m_view(view), m_row(row), m_column(column) {}

    [[nodiscard]] bool isValid() const override { return m_view != nullptr; }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return m_view != nullptr ? m_view->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        QString name = sheetCellName(m_row, m_column);
        if (m_view == nullptr || !isFigureCell(m_row, m_column) || !m_view->hasFocus() ||
            m_view->currentIndex() != index()) {
            return name;
        }
        const InchesPerPoundView::SaidHeaders said = m_view->saidHeaders();
        QStringList parts;
        if (said.row) {
            parts << materialName(m_row);
            if (said.column) {
                parts << sheetCellName(diameterRow, m_column);
            }
        }
        parts << name;
        return parts.join(QStringLiteral(", "));
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (m_view == nullptr) {
            return {};
        }
        const QRect cell = m_view->visualRect(index());
        return {m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return roleOf(m_row, m_column); }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        if (m_view == nullptr) {
            state.invalid = true;
            return state;
        }
        state.selected = isSelected();
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        state.active = state.focused;
        // Beside the current cell of the focused sheet (see sheetCellName).
        state.invisible =
            m_view->hasFocus() && sheetCellBesideCurrent(m_view->currentIndex(), m_row, m_column);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    [[nodiscard]] bool isSelected() const override {
        return m_view != nullptr && m_view->selectionModel()->isSelected(index());
    }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
    [[nodiscard]] int columnIndex() const override { return m_column; }
    [[nodiscard]] int rowIndex() const override { return m_row; }
    [[nodiscard]] int columnExtent() const override {
        return m_view != nullptr ? m_view->columnSpan(m_row, m_column) : 1;
    }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    [[nodiscard]] QModelIndex index() const { return m_view->model()->index(m_row, m_column); }

    QPointer<InchesPerPoundView> m_view;
    int m_row;
    int m_column;
};

// The sheet as a table of its cells.
class SheetTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SheetTable(InchesPerPoundView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~SheetTable() override {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    SheetTable(const SheetTable&) = delete;
    SheetTable& operator=(const SheetTable&) = delete;
    SheetTable(SheetTable&&) = delete;
    SheetTable& operator=(SheetTable&&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] int childCount() const override { return sheetRowCount * sheetColumnCount; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return cellAt(index / sheetColumnCount, index % sheetColumnCount);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const auto* cell = dynamic_cast<const SheetCell*>(child);
        if (cell == nullptr || cell->parent() != this) {
            return -1;
        }
        return sheetChildIndex(cell->rowIndex(), cell->columnIndex(), sheetColumnCount);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                       : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= sheetRowCount || column < 0 || column >= sheetColumnCount) {
            return nullptr;
        }
        const int key = sheetChildIndex(row, column, sheetColumnCount);
        if (const auto found = m_cells.constFind(key); found != m_cells.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* cell = new SheetCell(view(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    [[nodiscard]] int selectedCellCount() const override {
        return static_cast<int>(view()->selectionModel()->selectedIndexes().size());
    }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
            cells << cellAt(index.row(), index.column());
        }
        return cells;
    }
    [[nodiscard]] QString columnDescription(int column) const override {
        return column >= 0 && column < sheetColumnCount ? sheetCellName(diameterRow, column)
                                                        : QString();
    }
    [[nodiscard]] QString rowDescription(int row) const override {
        return row >= firstFigureRow && row < sheetRowCount ? materialName(row) : QString();
    }
    [[nodiscard]] int selectedColumnCount() const override {
        return static_cast<int>(selectedColumns().size());
    }
    [[nodiscard]] int selectedRowCount() const override {
        return static_cast<int>(selectedRows().size());
    }
    [[nodiscard]] int columnCount() const override { return sheetColumnCount; }
    [[nodiscard]] int rowCount() const override { return sheetRowCount; }
    [[nodiscard]] QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int column = 0; column < sheetColumnCount; ++column) {
            if (isColumnSelected(column)) {
                columns << column;
            }
        }
        return columns;
    }
    [[nodiscard]] QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < sheetRowCount; ++row) {
            if (isRowSelected(row)) {
                rows << row;
            }
        }
        return rows;
    }
    [[nodiscard]] bool isColumnSelected(int column) const override {
        return view()->selectionModel()->isColumnSelected(column);
    }
    [[nodiscard]] bool isRowSelected(int row) const override {
        return view()->selectionModel()->isRowSelected(row);
    }
    // The selection is the reader's own, made with the keys or the mouse.
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // The sheet never changes.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    [[nodiscard]] InchesPerPoundView* view() const {
        return static_cast<InchesPerPoundView*>(widget());
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

// A figure column's header is its wire diameter, and a figure row's the
// material's name, for every cell of the column or row: screen readers ask
// the first cell of a column for the column's header and the first cell of
// a row for the row's, whatever the cells there are. (A header answers
// itself.)
bool hasColumnHeader(int column) {
    return column >= firstFigureColumn;
}

bool hasRowHeader(int row) {
    return row >= firstFigureRow;
}

QList<QAccessibleInterface*> SheetCell::columnHeaderCells() const {
    if (!hasColumnHeader(m_column)) {
        return {};
    }
    return {parent()->tableInterface()->cellAt(diameterRow, m_column)};
}

QList<QAccessibleInterface*> SheetCell::rowHeaderCells() const {
    if (!hasRowHeader(m_row)) {
        return {};
    }
    return {parent()->tableInterface()->cellAt(materialRowOf(m_row), materialColumn)};
}

QAccessibleInterface* sheetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(InchesPerPoundView::staticMetaObject.className())) {
        if (auto* view = qobject_cast<InchesPerPoundView*>(object)) {
            return new SheetTable(view);
        }
    }
    return nullptr;
}

}  // namespace

QString sheetCellName(int row, int column) {
    if (row < 0 || row >= sheetRowCount || column < 0 || column >= sheetColumnCount) {
        return {};
    }
    if (roleOf(row, column) == QAccessible::RowHeader) {
        return materialName(row);
    }
    if (!isFigureCell(row, column)) {
        return textAt(row, column);
    }
    const QString figure = figureOf(textAt(row, column));
    if (figure.isEmpty()) {
        return QCoreApplication::translate("InchesPerPoundSheet", "no figure");
    }
    const bool firstRow = row == materialRowOf(row);
    return firstRow ? QCoreApplication::translate("InchesPerPoundSheet", "%1 inches per pound")
                          .arg(figure)
                    : QCoreApplication::translate("InchesPerPoundSheet", "%1 metres per kilogram")
                          .arg(figure);
}

void installSheetAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(sheetFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quorvane::ui
