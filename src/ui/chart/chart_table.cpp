/*
 * Gives assistive technology a view of the chart table and keeps selected cells legible. The first
 * table constructed installs a factory, through which Qt obtains a table face; that face makes
 * cell and header objects when they are first asked for and finds them again by their registered
 * ids. Cells and headers store only a position and read the live table on each question, so they
 * need no update when the chart is refilled, but must check their position first. A cell reaches
 * its headers through its parent face, and its name depends on the table's focus, current cell and
 * recently said headers.
 */
#include "ui/chart/chart_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QWindow>
#include <algorithm>
#include <array>

#include "ui/shared/cell_table_face.h"
#include "ui/shared/high_contrast.h"
#include "ui/shared/leaf_interface.h"
#include "ui/shared/legibility.h"

namespace quorvane::ui {

namespace {

// Prefers the accessible text, so "Thickness 1/8" is read where the header shows just "1/8"; a
// section without one falls back to what it displays.
QString headerText(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
    const QString spoken =
        model.headerData(section, orientation, Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? model.headerData(section, orientation, Qt::DisplayRole).toString()
                            : spoken;
}

// A row's or a column's header: a header cell of the table's, not one of its
// children (those are the cells).
class ChartHeader final : public LeafInterface<ChartTable> {
public:
    ChartHeader(ChartTable* table, Qt::Orientation orientation, int section)
        : LeafInterface(table), m_orientation(orientation), m_section(section) {}

    // The null test has to come first, since count() goes through the owner. The section is
    // compared with the present count because the object stays registered when the table shrinks.
    [[nodiscard]] bool isValid() const override {
        return owner() != nullptr && m_section < count();
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return headerText(*owner()->model(), m_section, m_orientation);
    }
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QHeaderView* header = m_orientation == Qt::Horizontal ? owner()->horizontalHeader()
                                                                    : owner()->verticalHeader();
        // The position is relative to the viewport and so already includes scrolling: a column
        // that starts at 200 in a table scrolled across by 150 gives 50. It turns negative once
        // the section starts before the visible edge.
        const int start = header->sectionViewportPosition(m_section);
        const int size = header->sectionSize(m_section);
        const QRect local = m_orientation == Qt::Horizontal
                                ? QRect(start, 0, size, header->height())
                                : QRect(0, start, header->width(), size);
        // Accessible rectangles are in screen coordinates, hence the mapping; the size needs none.
        return {header->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invalid = !isValid();
        return state;
    }

private:
    // Uses the owner unchecked: call it only after owner() is known not to be null, as isValid()
    // does.
    [[nodiscard]] int count() const {
        return m_orientation == Qt::Horizontal ? owner()->columnCount() : owner()->rowCount();
    }

    Qt::Orientation m_orientation;
    int m_section;
};

// One cell of the chart.
class ChartCell final : public LeafInterface<ChartTable>, public QAccessibleTableCellInterface {
public:
    ChartCell(ChartTable* table, int row, int column)
        : LeafInterface(table), m_row(row), m_column(column) {}

    // A cell stands for a position, not for its content: after a refill the same object answers
    // for whatever is now at that row and column.
    [[nodiscard]] bool isValid() const override {
        return owner() != nullptr && m_row < owner()->rowCount() &&
               m_column < owner()->columnCount();
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return chartCellName(*owner(), m_row, m_column);
    }
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // visualRect() answers in the viewport's coordinates. Mapping from the table itself would
        // shift the cell by the space its headers take.
        const QRect cell = owner()->visualRect(index());
        return {owner()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        // Leaves early because everything after this goes through the owner and a model index,
        // which an invalid cell may not have.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        const QModelIndex current = owner()->currentIndex();
        // A table keeps its current cell when the focus goes elsewhere, so both are needed before
        // a cell may count as focused.
        const bool focusedTable = owner()->hasFocus() && current.isValid();
        state.focused = focusedTable && current == index();
        state.active = state.focused;
        // Outside the viewport; or, while the table has the focus, beside
        // the current cell in its row (see ChartTable).
        const bool inView = owner()->viewport()->rect().intersects(owner()->visualRect(index()));
        // With the focus on row 2, column 1, the cells at columns 0 and 2 of row 2 are reported
        // invisible though they are drawn; those of row 3 are not affected. Only inView decides
        // offscreen.
        const bool besideCurrent = focusedTable && current.row() == m_row && !state.focused;
        state.invisible = !inView || besideCurrent;
        state.offscreen = !inView;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // The cast matters: the cell interface is a second base class, at another address than
            // the object's first one, and the void pointer returned here loses the type that would
            // correct it.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    [[nodiscard]] bool isSelected() const override {
        return isValid() && owner()->selectionModel()->isSelected(index());
    }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
    [[nodiscard]] int columnIndex() const override { return m_column; }
    [[nodiscard]] int rowIndex() const override { return m_row; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    // Needs a living owner, so callers check isValid() first.
    [[nodiscard]] QModelIndex index() const { return owner()->model()->index(m_row, m_column); }

    int m_row;
    int m_column;
};

// The chart as a table of its cells. The selection is the mark of the main
// window's choice, which only the window sets; the cells beyond a smaller
// chart are invalid until it grows again.
class ChartTableFace final : public CellTableFace {
public:
    explicit ChartTableFace(ChartTable* table) : CellTableFace(table) {}
    // The registered cells and headers belong to Qt's accessibility cache, not to the hashes,
    // which hold ids alone. Deleting by id both unregisters and frees them.
    ~ChartTableFace() override {
        for (const QHash<int, QAccessible::Id>* made :
             {&m_cells, &m_rowHeaders, &m_columnHeaders}) {
            for (const QAccessible::Id id : *made) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    // A copy would hold the same ids and delete them a second time.
    ChartTableFace(const ChartTableFace&) = delete;
    ChartTableFace& operator=(const ChartTableFace&) = delete;
    ChartTableFace(ChartTableFace&&) = delete;
    ChartTableFace& operator=(ChartTableFace&&) = delete;

    // A header fails the cast and gets -1, as headers are not children; so does a cell of another
    // table or one beyond the present chart.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const ChartCell*>(child);
        if (cell == nullptr || !cell->isValid() || cell->parent() != this) {
            return -1;
        }
        return table()->accessibleChild(cell->rowIndex(), cell->columnIndex());
    }

    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        // Row and column are packed into one key: row 2, column 3 gives 2 * 4096 + 3 = 8195. Keys
        // stay distinct only while columns number at most 4096.
        return made(m_cells, row * maxSections + column,
                    [&] { return new ChartCell(table(), row, column); });
    }
    [[nodiscard]] QAccessibleInterface* header(Qt::Orientation orientation, int section) const {
        const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
        if (section < 0 || section >= count) {
            return nullptr;
        }
        // Rows and columns have a hash each, because row 0 and column 0 would otherwise share the
        // key 0.
        return made(orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders, section,
                    [&] { return new ChartHeader(table(), orientation, section); });
    }
    [[nodiscard]] QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount()
                   ? headerText(*table()->model(), column, Qt::Horizontal)
                   : QString();
    }
    [[nodiscard]] QString rowDescription(int row) const override {
        return row >= 0 && row < rowCount() ? headerText(*table()->model(), row, Qt::Vertical)
                                            : QString();
    }
    [[nodiscard]] int columnCount() const override { return table()->columnCount(); }
    [[nodiscard]] int rowCount() const override { return table()->rowCount(); }

private:
    // More rows or columns than any section has lists.
    static constexpr int maxSections = 1 << 12;

    [[nodiscard]] ChartTable* table() const { return static_cast<ChartTable*>(widget()); }

    // Returns the same object for the same key every time, so a client that holds a cell can
    // compare it with a later answer. The maker runs only on a miss, and before this returns, so
    // it may capture the caller's locals by reference.
    template <typename Make>
    static QAccessibleInterface* made(QHash<int, QAccessible::Id>& cache, int key, Make make) {
        if (const auto found = cache.constFind(key); found != cache.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        QAccessibleInterface* face = make();
        cache.insert(key, QAccessible::registerAccessibleInterface(face));
        return face;
    }

    // Mutable because const queries fill them on first use.
    mutable QHash<int, QAccessible::Id> m_cells;
    mutable QHash<int, QAccessible::Id> m_rowHeaders;
    mutable QHash<int, QAccessible::Id> m_columnHeaders;
};

// Defined after the table face, whose complete type the cast needs. A valid cell's column is
// within the count, so header() does not answer null here.
QList<QAccessibleInterface*> ChartCell::columnHeaderCells() const {
    if (!isValid()) {
        return {};
    }
    return {static_cast<ChartTableFace*>(parent())->header(Qt::Horizontal, m_column)};
}

QList<QAccessibleInterface*> ChartCell::rowHeaderCells() const {
    if (!isValid()) {
        return {};
    }
    return {static_cast<ChartTableFace*>(parent())->header(Qt::Vertical, m_row)};
}

// Qt offers a factory the names of an object's class and then its base classes; null lets the
// search go on to other factories, so other widgets keep their usual interfaces.
QAccessibleInterface* chartFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ChartTable::staticMetaObject.className())) {
        if (auto* table = qobject_cast<ChartTable*>(object)) {
            return new ChartTableFace(table);
        }
    }
    return nullptr;
}

}  // namespace

ChartTable::ChartTable(QWidget* parent) : CurrentCellVoice(parent) {
    // The static initialiser runs once per process, however many tables are made.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
}

QString chartCellName(const ChartTable& table, int row, int column) {
    const QAbstractItemModel& model = *table.model();
    const QModelIndex index = model.index(row, column);
    if (!index.isValid()) {
        return {};
    }
    QString spoken = index.data(Qt::AccessibleTextRole).toString();
    if (spoken.isEmpty()) {
        spoken = index.data(Qt::DisplayRole).toString();
    }
    // Only the focused table's current cell says headers; any other cell is named by its own text.
    if (!table.hasFocus() || table.currentIndex() != index) {
        return spoken;
    }
    const ChartTable::SaidHeaders said = table.saidHeaders();
    QStringList parts;
    // The column's header is said only along with the row's: when the cursor moves within a row,
    // the name is the cell's text alone.
    if (said.row) {
        parts << headerText(model, row, Qt::Vertical);
        if (said.column) {
            parts << headerText(model, column, Qt::Horizontal);
        }
    }
    parts << spoken;
    return parts.join(QStringLiteral(", "));
}

void ChartTable::initViewItemOption(QStyleOptionViewItem* option) const {
    // The base call comes first because it fills in the palette adjusted below. The change is made
    // to this option only, so the widget's own palette stays as it was.
    QTableWidget::initViewItemOption(option);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        option->palette.setColor(
            group, QPalette::Highlight,
            contrastingColour(option->palette.color(group, QPalette::Highlight),
                              option->palette.color(group, QPalette::HighlightedText),
                              std::max(legibleContrast, markContrast())));
    }
}

}  // namespace quorvane::ui
