#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelection>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <utility>

namespace quorvane::ui {

// A table view whose cells assistive technology hears one at a time, as the
// children of a table interface that has no header rows or columns: row by
// row, a column at a time (accessibleChild).
//
// A screen reader that reads the whole row when the cursor moves to another
// row (Orca does so by default in a program's tables) hears only the current
// cell: while the view has the focus, the other cells of the current row are
// not showing, and the view tells of those that stop or start showing. Since
// such a reader says no header while it reads a row, the current cell then
// says the headers that changed itself (saidHeaders): the row's when the
// cursor moved to a row of another header (rowHeaderChanged), and the
// column's as well when the column changed too, or when the focus has just
// come to the view. Moving along a row, the reader says the new column's
// header on its own.
template <typename View>
class CurrentCellVoice : public View {
public:
    using View::View;

    // Which headers the current cell says before its own text.
    struct SaidHeaders {
        bool row = false;
        bool column = false;
    };
    [[nodiscard]] SaidHeaders saidHeaders() const { return m_said; }

    // The child index of a cell in the view's accessible interface.
    [[nodiscard]] int accessibleChild(int row, int column) const {
        return row * this->model()->columnCount() + column;
    }

protected:
    // Whether the row's header differs between two rows of the view.
    [[nodiscard]] virtual bool rowHeaderChanged(int /*from*/, int /*to*/) const { return true; }

    void focusInEvent(QFocusEvent* event) override {
        View::focusInEvent(event);
        // The focus came from elsewhere: both headers are news.
        m_said = {true, true};
        reportShowing({}, this->currentIndex());
        // Said for the cell rather than the view, and after the view's own
        // focus event, which the widget raises once this handler is done: a
        // screen reader speaks the later of the two.
        reportFocusedCellLater();
    }

    void changeEvent(QEvent* event) override {
        View::changeEvent(event);
        // A window that opens with the focus here: the screen reader reads
        // the window as it is activated, then hears of the cell.
        if (event->type() == QEvent::ActivationChange && this->isActiveWindow() &&
            this->hasFocus()) {
            reportFocusedCellLater();
        }
    }

    void focusOutEvent(QFocusEvent* event) override {
        View::focusOutEvent(event);
        reportShowing(this->currentIndex(), {});
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        // Not the table view's: it names the cell by a child of a table with
        // header rows and columns, which this view's interface does not have.
        QAbstractItemView::currentChanged(current,  // NOLINT(bugprone-parent-virtual-call)
                                          previous);
        if (current.isValid() && previous.isValid()) {
            const bool rowChanged = current.row() != previous.row();
            m_said = {rowChanged && rowHeaderChanged(previous.row(), current.row()),
                      rowChanged && current.column() != previous.column()};
        } else {
            m_said = {true, true};
        }
        if (this->hasFocus()) {
            reportShowing(previous, current);
            reportFocusedCell();
        }
    }

    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override {
        QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                            deselected);
        if (!QAccessible::isActive()) {
            return;
        }
        for (const auto& [indexes, change] :
             {std::pair{selected.indexes(), QAccessible::SelectionAdd},
              std::pair{deselected.indexes(), QAccessible::SelectionRemove}}) {
            if (!indexes.isEmpty() && inTable(indexes.first().row(), indexes.first().column())) {
                QAccessibleEvent event(this, change);
                event.setChild(accessibleChild(indexes.first().row(), indexes.first().column()));
                QAccessible::updateAccessibility(&event);
            }
        }
    }

private:
    // Whether a cell is still in the model (a smaller one may have come
    // since the index was made).
    [[nodiscard]] bool inTable(int row, int column) const {
        return row < this->model()->rowCount() && column < this->model()->columnCount();
    }

    void reportFocusedCell() {
        const QModelIndex current = this->currentIndex();
        if (!QAccessible::isActive() || !current.isValid()) {
            return;
        }
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(accessibleChild(current.row(), current.column()));
        QAccessible::updateAccessibility(&event);
    }

    void reportFocusedCellLater() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (this->hasFocus()) {
                    reportFocusedCell();
                }
            },
            Qt::QueuedConnection);
    }

    // Tells assistive technology which cells stopped or started showing when
    // the cell beside which the rest of its row is hidden changed from
    // `before` to `after` (an invalid index: none).
    void reportShowing(const QModelIndex& before, const QModelIndex& after) {
        if (!QAccessible::isActive()) {
            return;
        }
        const auto hidden = [this](const QModelIndex& beside, int row, int column) {
            return beside.isValid() && beside.row() == row && beside.column() != column &&
                   inTable(row, column);
        };
        QList<int> rows;
        for (const QModelIndex& beside : {before, after}) {
            if (beside.isValid() && beside.row() < this->model()->rowCount() &&
                !rows.contains(beside.row())) {
                rows << beside.row();
            }
        }
        for (const int row : std::as_const(rows)) {
            for (int column = 0; column < this->model()->columnCount(); ++column) {
                const bool is = hidden(after, row, column);
                if (hidden(before, row, column) == is) {
                    continue;
                }
                QAccessibleEvent event(this,
                                       is ? QAccessible::ObjectHide : QAccessible::ObjectShow);
                event.setChild(accessibleChild(row, column));
                QAccessible::updateAccessibility(&event);
            }
        }
    }

    SaidHeaders m_said{true, true};
};

}  // namespace quorvane::ui
