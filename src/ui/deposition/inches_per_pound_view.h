#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "ui/deposition/inches_per_pound_sheet.h"

namespace quorvane::ui {

// The inches-per-pound sheet as a read-only table model: display text, font,
// alignment and colours of every cell, and its edges under EdgesRole.
class InchesPerPoundModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cell's CellEdges, as an unsigned int.
    static constexpr int EdgesRole = Qt::UserRole;

    explicit InchesPerPoundModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
};

// The sheet drawn at its natural size: fixed column widths and row height,
// white cells, no grid lines, thin black edges where the sheet has them. Its
// cells can be selected and copied (Ctrl+C, or Copy on the context menu) as
// tab-separated lines, and never edited. Tab leaves the view rather than
// moving between cells.
class InchesPerPoundView final : public QTableView {
    Q_OBJECT

public:
    explicit InchesPerPoundView(QWidget* parent = nullptr);

    // The area of a cell that its text is laid out in: inside the cell's own
    // edge pixels, with a small padding on the aligned side.
    [[nodiscard]] QRect textArea(const QModelIndex& index) const;

    // Puts the selected cells on the clipboard: one line per row, the cells
    // of a row separated by tabs.
    void copySelection() const;

    // Which headers the current cell says before its own text, to a screen
    // reader that reads a whole row when the cursor changes rows and then
    // says no header (see sheet_accessibility.h): the material's where it
    // changed, and the diameter's as well where that changed too or where
    // the focus has just come to the sheet.
    struct SaidHeaders {
        bool row = false;
        bool column = false;
    };
    [[nodiscard]] SaidHeaders saidHeaders() const { return m_said; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The current cell and the selection as assistive technology hears of
    // them: the cell of the sheet's own table interface.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void layOutCells();
    void reportFocusedCell();
    // Tells assistive technology which cells stopped or started showing when
    // the cell beside which the rest of its row is hidden changed from
    // `before` to `after` (an invalid index: none).
    void reportShowing(const QModelIndex& before, const QModelIndex& after);

    int m_padding = 0;
    SaidHeaders m_said{true, true};
};

}  // namespace quorvane::ui
