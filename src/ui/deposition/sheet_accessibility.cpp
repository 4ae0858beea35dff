/*
 * Presents the inches-per-pound view to assistive technology as a table of cells, each with a
 * spoken name, a role and its headers. Qt asks the installed factory for an interface when a view
 * is first queried; the table it gets creates cell interfaces on demand and keeps their ids for
 * reuse. Names come from the fixed sheet, while focus, selection and position are read from the
 * view at each query, so cells hold nothing but their row and column. The factory has to be
 * installed before a view is queried for these interfaces to be used.
 */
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
#include "ui/shared/cell_table_face.h"
#include "ui/shared/leaf_interface.h"
#include "ui/shared/qt_text.h"

namespace quorvane::ui {

namespace {

// Takes a position inside the sheet: at() throws std::out_of_range for any other, so callers check
// the range first.
QString textAt(int row, int column) {
    const std::string_view text = inchesPerPoundSheet()
                                      .at(static_cast<std::size_t>(row))
                                      .at(static_cast<std::size_t>(column))
                                      .text;
    return shownSheetText(text).trimmed();
}

// True by position alone, so a figure cell may still hold "_" or nothing.
bool isFigureCell(int row, int column) {
    return row >= firstFigureRow && column >= firstFigureColumn;
}

// A material's name: its two lines joined ("Stainless (3xx Series)").
QString materialName(int row) {
    // Either row of a pair gives the same name: row 3 goes back to 2 + (3 - 2) / 2 * 2 = 2, and
    // rows 2 and 3 are read. The row must be a figure row.
    const int first = materialRowOf(row);
    const QString upper = textAt(first, materialColumn);
    const QString lower = textAt(first + 1, materialColumn);
    return lower.isEmpty() ? upper : upper + QLatin1Char(' ') + lower;
}

// The figure of a cell's text without its unit ("4956 in", "276.9 mm",
// "83.8"), or none.
QString figureOf(const QString& text) {
    // Only the leading run of digits and points is taken, so ".030 (.76 mm)" would give ".030".
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) {
        ++end;
    }
    const QString figure = text.left(end);
    // A run without a digit, such as a lone point, is no figure; "_" stops the scan at once and
    // leaves the run empty.
    return std::any_of(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); })
               ? figure
               : QString();
}

// Both rows above the figures count as column headers over the figure columns, and the diameter
// row does in column 0 too; the top left cell stays a plain cell.
QAccessible::Role roleOf(int row, int column) {
    if (row == diameterRow || (row < diameterRow && column >= firstFigureColumn)) {
        return QAccessible::ColumnHeader;
    }
    if (column == materialColumn && row >= firstFigureRow) {
        return QAccessible::RowHeader;
    }
    return QAccessible::Cell;
}

// Inside this unnamed namespace, SheetCell below hides the struct of the same name that holds the
// sheet's data.
class SheetTable;

// One cell of the sheet.
class SheetCell final : public LeafInterface<InchesPerPoundView>,
                        public QAccessibleTableCellInterface {
public:
    SheetCell(InchesPerPoundView* view, int row, int column)
        : LeafInterface(view), m_row(row), m_column(column) {}

    [[nodiscard]] bool isValid() const override { return owner() != nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        QString name = sheetCellName(m_row, m_column);
        // The null check has to come first, since index() goes through the owner. Only the current
        // figure cell of a focused view says more than its plain name.
        if (owner() == nullptr || !isFigureCell(m_row, m_column) || !owner()->hasFocus() ||
            owner()->currentIndex() != index()) {
            return name;
        }
        const InchesPerPoundView::SaidHeaders said = owner()->saidHeaders();
        QStringList parts;
        // The diameter is added only along with the material; a change of column alone leaves the
        // plain figure. With both changed, the order is material, diameter, figure.
        if (said.row) {
            parts << materialName(m_row);
            if (said.column) {
                parts << sheetCellName(diameterRow, m_column);
            }
        }
        parts << name;
        return parts.join(QStringLiteral(", "));
    }
    [[nodiscard]] QRect rect() const override {
        if (owner() == nullptr) {
            return {};
        }
        // visualRect is in viewport coordinates, so the corner is mapped from the viewport, not
        // from the view.
        const QRect cell = owner()->visualRect(index());
        return {owner()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return roleOf(m_row, m_column); }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        if (owner() == nullptr) {
            state.invalid = true;
            return state;
        }
        state.selected = isSelected();
        state.focused = owner()->hasFocus() && owner()->currentIndex() == index();
        state.active = state.focused;
        // Beside the current cell of the focused sheet (see sheetCellName).
        state.invisible =
            owner()->hasFocus() && sheetCellBesideCurrent(owner()->currentIndex(), m_row, m_column);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // The cast matters: the table cell base lies at its own offset in the object, and a
            // void pointer made straight from this would point to the wrong base.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    [[nodiscard]] bool isSelected() const override {
        return owner() != nullptr && owner()->selectionModel()->isSelected(index());
    }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
    [[nodiscard]] int columnIndex() const override { return m_column; }
    [[nodiscard]] int rowIndex() const override { return m_row; }
    [[nodiscard]] int columnExtent() const override {
        return owner() != nullptr ? owner()->columnSpan(m_row, m_column) : 1;
    }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    // Needs a living owner; each caller checks for null before it.
    [[nodiscard]] QModelIndex index() const { return owner()->model()->index(m_row, m_column); }

    int m_row;
    int m_column;
};

// The sheet as a table of its cells. The selection is the reader's own,
// made with the keys or the mouse; the sheet never changes.
class SheetTable final : public CellTableFace {
public:
    explicit SheetTable(InchesPerPoundView* view) : CellTableFace(view) {}
    ~SheetTable() override {
        // The cells were registered with QAccessible, which owns them from then on, so they are
        // deleted through their ids. A copied table would delete the same ids again, hence no
        // copying or moving.
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    SheetTable(const SheetTable&) = delete;
    SheetTable& operator=(const SheetTable&) = delete;
    SheetTable(SheetTable&&) = delete;
    SheetTable& operator=(SheetTable&&) = delete;

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const auto* cell = dynamic_cast<const SheetCell*>(child);
        // A cell of another sheet's table is not a child here, even though its row and column
        // would give a valid index.
        if (cell == nullptr || cell->parent() != this) {
            return -1;
        }
        return sheetChildIndex(cell->rowIndex(), cell->columnIndex(), sheetColumnCount);
    }

    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= sheetRowCount || column < 0 || column >= sheetColumnCount) {
            return nullptr;
        }
        // The key is the child index, so row 3, column 2 is 3 * 7 + 2 = 23. Repeated requests
        // return the same interface while it stays registered.
        const int key = sheetChildIndex(row, column, sheetColumnCount);
        if (const auto found = m_cells.constFind(key); found != m_cells.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* cell = new SheetCell(view(), row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    [[nodiscard]] QString columnDescription(int column) const override {
        return column >= 0 && column < sheetColumnCount ? sheetCellName(diameterRow, column)
                                                        : QString();
    }
    [[nodiscard]] QString rowDescription(int row) const override {
        return row >= firstFigureRow && row < sheetRowCount ? materialName(row) : QString();
    }
    [[nodiscard]] int columnCount() const override { return sheetColumnCount; }
    [[nodiscard]] int rowCount() const override { return sheetRowCount; }

private:
    [[nodiscard]] InchesPerPoundView* view() const {
        return static_cast<InchesPerPoundView*>(widget());
    }

    // Child index to registered id; mutable because the const cellAt fills it on demand.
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
    // Both rows of a material point to the header cell in its first row: a cell in row 5 gets the
    // one in row 4.
    return {parent()->tableInterface()->cellAt(materialRowOf(m_row), materialColumn)};
}

QAccessibleInterface* sheetFactory(const QString& className, QObject* object) {
    // Qt tries the class names of an object from the most derived upwards, and null lets it go on
    // to other factories and base classes.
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
    // Tested before the figures, so that both lines of a material's name are read as the whole
    // name rather than as half of it.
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
    // The unit follows from the row, not from the cell's text: row 2 is its own material row and
    // reads as inches per pound, row 3 goes back to 2 and reads as metres per kilogram.
    const bool firstRow = row == materialRowOf(row);
    return firstRow ? QCoreApplication::translate("InchesPerPoundSheet", "%1 inches per pound")
                          .arg(figure)
                    : QCoreApplication::translate("InchesPerPoundSheet", "%1 metres per kilogram")
                          .arg(figure);
}

void installSheetAccessibility() {
    // A local static's initialiser runs on the first call only, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(sheetFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quorvane::ui
