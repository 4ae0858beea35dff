#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "ui/deposition/inches_per_pound_sheet.h"
#include "ui/shared/current_cell_voice.h"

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
//
// A screen reader hears its cells one at a time (see CurrentCellVoice); the
// current cell says the material's name where the material changed, as the
// cells of sheet_accessibility.h read it.
class InchesPerPoundView final : public CurrentCellVoice<QTableView> {
    Q_OBJECT

public:
    explicit InchesPerPoundView(QWidget* parent = nullptr);

    // The area of a cell that its text is laid out in: inside the cell's own
    // edge pixels, with a small padding on the aligned side.
    [[nodiscard]] QRect textArea(const QModelIndex& index) const;

    // Puts the selected cells on the clipboard: one line per row, the cells
    // of a row separated by tabs.
    void copySelection() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool rowHeaderChanged(int from, int to) const override;

private:
    void layOutCells();

    int m_padding = 0;
};

}  // namespace quorvane::ui
