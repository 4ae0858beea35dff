#pragma once

#include <QCoreApplication>

#include <QPointer>
#include <QWidget>
#include <string>

#include "core/metric_view.h"
#include "core/section_choice.h"
#include "core/settings_chart.h"

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace quorvane::ui {

class ChoiceOnScreen;

// What the window is for, in one sentence, as assistive technology is told
// it.
[[nodiscard]] inline QString settingsChartDescription() {
    return QCoreApplication::translate(
        "quorvane::ui::SettingsChartWindow",
        "Every thickness by every electrode; Return on a cell puts it in the "
        "main window.");
}

// "Settings Chart": every thickness by every electrode of the section that
// the main window's wire type and material select, for one gas, read-only.
// It follows the main window after every input and tick; picking a cell puts
// its thickness, electrode and gas into the main window's boxes as if the
// user had picked them there. The main window's current choice has a mark of
// its own: its cell is the one selected cell.
class SettingsChartWindow final : public QWidget {
    Q_OBJECT

public:
    // Shows the one chart window, following the choice on the main window's
    // screen: brings an open one to the front where it is, or makes one,
    // places it and shows it without blocking. It has no owner, is released
    // when closed, and closes when the main window goes.
    static SettingsChartWindow* open(ChoiceOnScreen& choice);

    explicit SettingsChartWindow(ChoiceOnScreen& choice);

    // What the chart shows; empty cells where the material selects no
    // section.
    [[nodiscard]] const SettingsChart& chart() const { return m_chart; }
    // Picks the cell, as a double-click or Return on it does.
    void pick(int row, int column);
    // The Print button: the chart of every gas of the section, a page each,
    // the chart's own gas first.
    void print();

private:
    struct Followed {
        std::int16_t wireType = 0;
        std::string material;
        std::string gas;
        std::string thickness;
        std::string electrode;
        QString ownGas;
    };

    void buildControls();
    // The table's cells in the table's font at the zoom, the marked one bold.
    void refontCells();
    // The window's size for its whole table.
    void fitToTable();
    // Lays the content and the window out at once, rather than at the next
    // turn of the event loop.
    void layOutNow();
    // The least size of the content, where it is this wide.
    [[nodiscard]] QSize leastSize(int width) const;
    // Reads the main window and shows what changed.
    void follow();
    void showSection(const SelectedSection& section, const std::string& gas);
    void markChoice();
    // Brings the table's current cell into the content's view, while the
    // table has the focus.
    void showCurrentCell();
    void picked(const QModelIndex& index);

    QPointer<ChoiceOnScreen> m_choice;
    // The surface that the controls are laid out on, inside the window's
    // scroll area.
    QWidget* m_content = nullptr;
    QScrollArea* m_area = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_gasNote = nullptr;
    QLabel* m_gasLabel = nullptr;
    QComboBox* m_gasBox = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_legend = nullptr;
    QPushButton* m_print = nullptr;
    Followed m_followed;
    // The view the chart was last shown in.
    UnitView m_view = UnitView::Inch;
    bool m_shown = false;
    // The section whose gases the chart's own gas box lists.
    const Section* m_gasBoxFor = nullptr;
    SelectedSection m_section;
    SettingsChart m_chart;
};

}  // namespace quorvane::ui
