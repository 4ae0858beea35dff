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

#include "ui/shared/high_contrast.h"
#include "ui/shared/legibility.h"

namespace quorvane::ui {

namespace {

QString headerText(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
    const QString spoken =
        model.headerData(section, orientation, Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? model.headerData(section, orientation, Qt::DisplayRole).toString()
                            : spoken;
}

// A row's or a column's header: a header cell of the table's, not one of its
// children (those are the cells).
class ChartHeader final : public QAccessibleInterface {
public:
    ChartHeader(ChartTable* table, Qt::Orientation orientation, int section)
        : m_table(table), m_orientation(orientation), m_section(section) {}

    [[nodiscard]] bool isValid() const override {
        return m_table != nullptr && m_section < count();
    }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return m_table != nullptr ? m_table->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_table.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return headerText(*m_table->model(), m_section, m_orientation);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QHeaderView* header = m_orientation == Qt::Horizontal ? m_table->horizontalHeader()
                                                                    : m_table->verticalHeader();
        const int start = header->sectionViewportPosition(m_section);
        const int size = header->sectionSize(m_section);
        const QRect local = m_orientation == Qt::Horizontal
                                ? QRect(start, 0, size, header->height())
                                : QRect(0, start, header->width(), size);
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
    [[nodiscard]] int count() const {
        return m_orientation == Qt::Horizontal ? m_table->columnCount() : m_table->rowCount();
    }

    QPointer<ChartTable> m_table;
    Qt::Orientation m_orientation;
    int m_section;
};

// One cell of the chart.
class ChartCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ChartCell(ChartTable* table, int row, int column)
        : m_table(table), m_row(row), m_column(column) {}

    [[nodiscard]] bool isValid() const override {
        return m_table != nullptr && m_row < m_table->rowCount() &&
               m_column < m_table->columnCount();
    }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return m_table != nullptr ? m_table->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_table.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return chartCellName(*m_table, m_row, m_column);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect cell = m_table->visualRect(index());
        return {m_table->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        const QModelIndex current = m_table->currentIndex();
        const bool focusedTable = m_table->hasFocus() && current.isValid();
        state.focused = focusedTable && current == index();
        state.active = state.focused;
        // Outside the viewport; or, while the table has the focus, beside
        // the current cell in its row (see ChartTable).
        const bool inView = m_table->viewport()->rect().intersects(m_table->visualRect(index()));
        const bool besideCurrent = focusedTable && current.row() == m_row && !state.focused;
        state.invisible = !inView || besideCurrent;
        state.offscreen = !inView;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    [[nodiscard]] bool isSelected() const override {
        return isValid() && m_table->selectionModel()->isSelected(index());
    }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override;
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override;
    [[nodiscard]] int columnIndex() const override { return m_column; }
    [[nodiscard]] int rowIndex() const override { return m_row; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    [[nodiscard]] QModelIndex index() const { return m_table->model()->index(m_row, m_column); }

    QPointer<ChartTable> m_table;
    int m_row;
    int m_column;
};

// The chart as a table of its cells.
class ChartTableFace final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartTableFace(ChartTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
    ~ChartTableFace() override {
        for (const QHash<int, QAccessible::Id>* made :
             {&m_cells, &m_rowHeaders, &m_columnHeaders}) {
            for (const QAccessible::Id id : *made) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    ChartTableFace(const ChartTableFace&) = delete;
    ChartTableFace& operator=(const ChartTableFace&) = delete;
    ChartTableFace(ChartTableFace&&) = delete;
    ChartTableFace& operator=(ChartTableFace&&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] int childCount() const override { return rowCount() * columnCount(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return cellAt(index / columnCount(), index % columnCount());
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const ChartCell*>(child);
        if (cell == nullptr || !cell->isValid() || cell->parent() != this) {
            return -1;
        }
        return table()->accessibleChild(cell->rowIndex(), cell->columnIndex());
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index =
            table()->indexAt(table()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const QModelIndex current = table()->currentIndex();
        return table()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                        : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return made(m_cells, row * maxSections + column,
                    [&] { return new ChartCell(table(), row, column); });
    }
    [[nodiscard]] QAccessibleInterface* header(Qt::Orientation orientation, int section) const {
        const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
        if (section < 0 || section >= count) {
            return nullptr;
        }
        return made(orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders, section,
                    [&] { return new ChartHeader(table(), orientation, section); });
    }
    [[nodiscard]] int selectedCellCount() const override {
        return static_cast<int>(table()->selectionModel()->selectedIndexes().size());
    }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : table()->selectionModel()->selectedIndexes()) {
            cells << cellAt(index.row(), index.column());
        }
        return cells;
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
    [[nodiscard]] int selectedColumnCount() const override {
        return static_cast<int>(selectedColumns().size());
    }
    [[nodiscard]] int selectedRowCount() const override {
        return static_cast<int>(selectedRows().size());
    }
    [[nodiscard]] int columnCount() const override { return table()->columnCount(); }
    [[nodiscard]] int rowCount() const override { return table()->rowCount(); }
    [[nodiscard]] QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnSelected(column)) {
                columns << column;
            }
        }
        return columns;
    }
    [[nodiscard]] QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            if (isRowSelected(row)) {
                rows << row;
            }
        }
        return rows;
    }
    [[nodiscard]] bool isColumnSelected(int column) const override {
        return table()->selectionModel()->isColumnSelected(column);
    }
    [[nodiscard]] bool isRowSelected(int row) const override {
        return table()->selectionModel()->isRowSelected(row);
    }
    // The selection is the mark of the main window's choice: only the window
    // sets it.
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // The cells read the model as it is when asked; those beyond a smaller
    // chart are invalid until it grows again.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    // More rows or columns than any section has lists.
    static constexpr int maxSections = 1 << 12;

    [[nodiscard]] ChartTable* table() const { return static_cast<ChartTable*>(widget()); }

    template <typename Make>
    static QAccessibleInterface* made(QHash<int, QAccessible::Id>& cache, int key, Make make) {
        if (const auto found = cache.constFind(key); found != cache.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        QAccessibleInterface* face = make();
        cache.insert(key, QAccessible::registerAccessibleInterface(face));
        return face;
    }

    mutable QHash<int, QAccessible::Id> m_cells;
    mutable QHash<int, QAccessible::Id> m_rowHeaders;
    mutable QHash<int, QAccessible::Id> m_columnHeaders;
};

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

QAccessibleInterface* chartFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ChartTable::staticMetaObject.className())) {
        if (auto* table = qobject_cast<ChartTable*>(object)) {
            return new ChartTableFace(table);
        }
    }
    return nullptr;
}

}  // namespace

ChartTable::ChartTable(QWidget* parent) : QTableWidget(parent) {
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
    if (!table.hasFocus() || table.currentIndex() != index) {
        return spoken;
    }
    const ChartTable::SaidHeaders said = table.saidHeaders();
    QStringList parts;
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
    QTableWidget::initViewItemOption(option);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        option->palette.setColor(
            group, QPalette::Highlight,
            contrastingColour(option->palette.color(group, QPalette::Highlight),
                              option->palette.color(group, QPalette::HighlightedText),
                              std::max(legibleContrast, markContrast())));
    }
}

void ChartTable::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // The focus came from elsewhere: both headers are news.
    m_said = {true, true};
    reportShowing({}, currentIndex());
    // Said for the cell rather than the table, and after the table's own
    // focus event, which the widget raises once this handler is done: a
    // screen reader speaks the later of the two.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                reportFocusedCell();
            }
        },
        Qt::QueuedConnection);
}

void ChartTable::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // A window that opens with the focus here: the screen reader reads the
    // window as it is activated, then hears of the cell.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && hasFocus()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus()) {
                    reportFocusedCell();
                }
            },
            Qt::QueuedConnection);
    }
}

void ChartTable::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    reportShowing(currentIndex(), {});
}

void ChartTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Not the table view's: it names the cell by a child of a table with
    // header rows and columns, which this table's interface does not have.
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    if (current.isValid() && previous.isValid()) {
        const bool rowChanged = current.row() != previous.row();
        m_said = {rowChanged, rowChanged && current.column() != previous.column()};
    } else {
        m_said = {true, true};
    }
    if (hasFocus()) {
        reportShowing(previous, current);
        reportFocusedCell();
    }
}

void ChartTable::reportShowing(const QModelIndex& before, const QModelIndex& after) {
    if (!QAccessible::isActive()) {
        return;
    }
    const auto hidden = [this](const QModelIndex& beside, int row, int column) {
        return beside.isValid() && beside.row() == row && beside.column() != column &&
               row < rowCount() && column < columnCount();
    };
    QList<int> rows;
    for (const QModelIndex& beside : {before, after}) {
        if (beside.isValid() && beside.row() < rowCount() && !rows.contains(beside.row())) {
            rows << beside.row();
        }
    }
    for (const int row : std::as_const(rows)) {
        for (int column = 0; column < columnCount(); ++column) {
            const bool is = hidden(after, row, column);
            if (hidden(before, row, column) == is) {
                continue;
            }
            QAccessibleEvent event(this, is ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            event.setChild(accessibleChild(row, column));
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ChartTable::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                        deselected);
    if (!QAccessible::isActive()) {
        return;
    }
    for (const auto& [indexes, change] :
         {std::pair{selected.indexes(), QAccessible::SelectionAdd},
          std::pair{deselected.indexes(), QAccessible::SelectionRemove}}) {
        if (!indexes.isEmpty() && indexes.first().row() < rowCount() &&
            indexes.first().column() < columnCount()) {
            QAccessibleEvent event(this, change);
            event.setChild(accessibleChild(indexes.first().row(), indexes.first().column()));
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ChartTable::reportFocusedCell() {
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !current.isValid()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(accessibleChild(current.row(), current.column()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorvane::ui
