#include "ui/chart/settings_chart_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/file_name.h"
#include "core/phrases.h"
#include "core/polarity.h"
#include "core/printed_page.h"
#include "ui/chart/chart_table.h"
#include "ui/shared/choice_on_screen.h"
#include "ui/shared/combo_choice_box.h"
#include "ui/shared/legibility.h"
#include "ui/shared/placement.h"
#include "ui/shared/printing.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/scrolling.h"
#include "ui/shared/secondary_window.h"
#include "ui/shared/translation.h"
#include "ui/shared/window_keys.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

// The legend under the chart: what a cell holds, then the polarity to set.
std::string legendText(const SettingsChart& chart) {
    std::string legend = chartLegendText();
    if (!chart.polarity.empty()) {
        legend.append("\n").append(polarityLine(chart.polarity));
    }
    return legend;
}

QPointer<SettingsChartWindow>& instance() {
    static QPointer<SettingsChartWindow> window;
    return window;
}

// What a cell is read as: its settings, and whether it is the main window's
// current choice, which its bold text and selection show.
QString spokenCell(const ChartCell& cell, bool currentChoice) {
    QString spoken = qtText(cell.spoken);
    if (currentChoice) {
        spoken = SettingsChartWindow::tr("%1, current choice").arg(spoken);
    }
    return spoken;
}

QString cellText(const ChartCell& cell) {
    QStringList lines;
    for (const std::string& line : cell.lines) {
        lines << qtText(line);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

SettingsChartWindow* SettingsChartWindow::open(ChoiceOnScreen& choice) {
    QPointer<SettingsChartWindow>& window = instance();
    if (window != nullptr && window->isVisible() && window->m_choice == &choice) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return window;
    }
    if (window != nullptr) {
        window->close();
    }
    auto* chart = new SettingsChartWindow(choice);
    window = chart;
    placeWindow(*chart);
    chart->show();
    return chart;
}

SettingsChartWindow::SettingsChartWindow(ChoiceOnScreen& choice)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_choice(&choice) {
    setObjectName(QStringLiteral("SettingsChart"));
    presentAsDialog(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings Chart"));
    // A screen reader reads the heading as the window's first text: the
    // description says what the window is for, and repeats nothing.
    describeWindow(*this, settingsChartDescription());
    buildControls();
    follow();

    // After every input and every Timer1 tick of the main window: whatever
    // changed its boxes.
    connect(&choice, &ChoiceOnScreen::choiceSettled, this, &SettingsChartWindow::follow);
    connect(&choice, &QObject::destroyed, this, &QWidget::close);
    zoomWindowFont(*this);
    addZoomKeys(*this);
    fitToTable();
    followZoom(*this, [this] {
        refontCells();
        fitToTable();
    });
}

void SettingsChartWindow::refontCells() {
    QFont plain = m_table->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            item->setFont(item->font().bold() ? bold : plain);
        }
    }
}

void SettingsChartWindow::layOutNow() {
    m_content->layout()->activate();
    layout()->activate();
    // The scroll area sizes the content for the window's size and the
    // content's least size, and works its scroll bars out, now.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_area, &request);
}

QSize SettingsChartWindow::leastSize(int width) const {
    // The content's least size at this width: the wrapped labels take
    // another height at another width.
    QSize least = m_content->minimumSizeHint();
    if (m_content->hasHeightForWidth()) {
        least.setHeight(
            std::max(least.height(), m_content->heightForWidth(std::max(width, least.width()))));
    }
    return least;
}

void SettingsChartWindow::showCurrentCell() {
    if (!m_table->hasFocus() || !m_table->currentIndex().isValid()) {
        return;
    }
    const QRect cell =
        m_table->visualRect(m_table->currentIndex()).intersected(m_table->viewport()->rect());
    if (cell.isEmpty()) {
        return;
    }
    const QPoint centre = m_table->viewport()->mapTo(m_content, cell.center());
    m_area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 1, cell.height() / 2 + 1);
}

void SettingsChartWindow::fitToTable() {
    // The whole table where the screen has room, and the table scrolls in
    // what is left. (A table's own size hint stops at 36 by 24 lines of
    // text.)
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int frame = 2 * m_table->frameWidth();
    const QSize whole(m_table->verticalHeader()->sizeHint().width() +
                          m_table->horizontalHeader()->length() + frame,
                      m_table->horizontalHeader()->sizeHint().height() +
                          m_table->verticalHeader()->length() + frame);
    m_content->layout()->activate();
    if (!isVisible()) {
        // Not laid out yet: by the layout's measure.
        resize(m_content->sizeHint() + (whole - m_table->sizeHint()).expandedTo(QSize(0, 0)));
        layOutNow();
        return;
    }
    // Shown: the window grows or shrinks by what its table lacks or has to
    // spare, as far as its maximum size allows and never below what the
    // other controls need at their least sizes; a table cut one way takes
    // the room of its scroll bar the other way. The labels that wrap take
    // another height at another width, so the window is measured again
    // until it holds still. Where even the controls' least sizes need more
    // than the window may have, the content scrolls; the window takes the
    // room of the content's scroll bar the other way, so that the content
    // scrolls across or down only where the window has all the room the
    // screen gives it that way.
    // Its top-left corner stays where it was, unless the new size would
    // leave the screen.
    const QPoint corner = pos();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const auto resizeTo = [this](QSize wanted) {
        resize(wanted.boundedTo(maximumSize()));
        layOutNow();
    };
    constexpr int mostPasses = 4;
    for (int pass = 0; pass < mostPasses; ++pass) {
        const QSize before = size();
        QSize wanted = size() + (whole - m_table->size());
        wanted = wanted.expandedTo(leastSize(wanted.width()));
        resizeTo(wanted);
        if (size() == before) {
            break;
        }
    }
    QSize room = whole;
    if (m_table->height() < whole.height()) {
        room.rwidth() += bar;
    }
    if (m_table->width() < whole.width()) {
        room.rheight() += bar;
    }
    if (room != whole) {
        resizeTo(size() + (room - m_table->size()).expandedTo(QSize(0, 0)));
    }
    const QSize contentCut =
        (m_content->size() - m_area->viewport()->size()).expandedTo(QSize(0, 0));
    if (!contentCut.isNull()) {
        resizeTo(size() + contentCut);
    }
    if (const QScreen* screen = this->screen(); screen != nullptr) {
        move(keptInside(QRect(corner, outerSizeOf(*this)), screen->availableGeometry()));
    }
    // A table that was cut keeps the scroll bars it showed, each making room
    // for the other, even once it has the room in one direction or both: in
    // each direction it now has the room for, it works its bar out again.
    const bool cutDown = m_table->height() < whole.height();
    const bool cutAcross = m_table->width() < whole.width();
    if (!cutAcross && m_table->width() >= whole.width() + (cutDown ? bar : 0)) {
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (!cutDown && m_table->height() >= whole.height() + (cutAcross ? bar : 0)) {
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void SettingsChartWindow::buildControls() {
    // Where the screen has too little room for the controls at their least
    // sizes (a large zoom on a small screen), the content scrolls.
    auto* layout = new QVBoxLayout;
    m_content = &addLaidOutContent(*this, *layout);
    m_area = findChild<QScrollArea*>(QString::fromLatin1(scrollAreaName));
    QWidget* content = m_content;

    m_heading = new QLabel(content);
    m_heading->setObjectName(QStringLiteral("chartHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    QFont bold = m_heading->font();
    bold.setBold(true);
    setZoomedFont(*m_heading, bold);
    layout->addWidget(m_heading);

    auto* gasRow = new QHBoxLayout;
    m_gasNote = new QLabel(content);
    m_gasNote->setObjectName(QStringLiteral("chartGasNote"));
    m_gasNote->setTextFormat(Qt::PlainText);
    m_gasNote->setWordWrap(true);
    gasRow->addWidget(m_gasNote, 1);
    m_gasLabel = new QLabel(tr("&Gas:"), content);
    m_gasBox = new QComboBox(content);
    m_gasBox->setObjectName(QStringLiteral("chartGas"));
    m_gasBox->setAccessibleName(tr("Gas of the chart"));
    keepListShutOnClosedWindow(*m_gasBox);
    m_gasLabel->setBuddy(m_gasBox);
    gasRow->addWidget(m_gasLabel);
    gasRow->addWidget(m_gasBox);
    layout->addLayout(gasRow);
    // The chart's own gas changes the chart only; the main window's gas
    // follows only when a cell is picked.
    connect(m_gasBox, &QComboBox::activated, this, [this] { follow(); });

    m_table = new ChartTable(content);
    m_table->setObjectName(QStringLiteral("chartTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current choice's mark is the selection, which only the window sets;
    // the keyboard cursor moves on its own.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setCornerButtonEnabled(false);
    connect(m_table, &QAbstractItemView::activated, this, &SettingsChartWindow::picked);
    // The table scrolls itself to its current cell (it is connected first);
    // where the content scrolls too, the cell is brought into its view.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showCurrentCell(); });
    layout->addWidget(m_table, 1);

    m_legend = new QLabel(qtText(chartLegendText()), content);
    m_legend->setObjectName(QStringLiteral("chartLegend"));
    m_legend->setTextFormat(Qt::PlainText);
    m_legend->setWordWrap(true);
    layout->addWidget(m_legend);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_print = new QPushButton(tr("&Print"), content);
    m_print->setObjectName(QStringLiteral("chartPrint"));
    connect(m_print, &QPushButton::clicked, this, &SettingsChartWindow::print);
    // Ctrl+P prints what the window shows, as in the main window.
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    printKey->setObjectName(QStringLiteral("printKey"));
    printKey->setContext(Qt::WindowShortcut);
    connect(printKey, &QShortcut::activated, this, &SettingsChartWindow::print);
    buttons->addWidget(m_print);
    auto* close = new QPushButton(tr("&Close"), content);
    close->setObjectName(QStringLiteral("Command1"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    addCloseKeys(*this, true);

    setTabOrder(m_gasBox, m_table);
    setTabOrder(m_table, m_print);
    setTabOrder(m_print, close);
}

void SettingsChartWindow::follow() {
    if (m_choice == nullptr) {
        return;
    }
    const ChoiceOnScreen& choice = *m_choice;
    // Every tick of the main window asks: an unchanged choice costs a few
    // comparisons and no allocation.
    const auto same = [&choice](Box box, const std::string& followed) {
        return choice.boxText(box) == followed;
    };
    if (m_shown && choice.wireType() == m_followed.wireType &&
        same(Box::Material, m_followed.material) && same(Box::Gas, m_followed.gas) &&
        same(Box::Thickness, m_followed.thickness) && same(Box::Electrode, m_followed.electrode) &&
        m_gasBox->currentText() == m_followed.ownGas && m_view == unitView()) {
        return;
    }
    const auto text = [&choice](Box box) { return std::string(choice.boxText(box)); };
    Followed now{choice.wireType(),    text(Box::Material),  text(Box::Gas),
                 text(Box::Thickness), text(Box::Electrode), m_gasBox->currentText()};
    const SelectedSection section = selectedSection(choice.table(), now.wireType, now.material);

    // The gas: the main window's where it is one of the section's, else the
    // chart's own box; none where the rows take any gas.
    std::string gas;
    const std::optional<std::string_view> followed = followedGas(section, now.gas);
    const bool ownGas = section && section.keyHasGas && !followed;
    const bool viewChanged = m_view != unitView();
    m_view = unitView();
    if (ownGas) {
        if (m_gasBoxFor != section.section || viewChanged) {
            // Each gas shown in the language on screen, with its key.
            const QVariant kept = m_gasBox->currentData();
            m_gasBox->clear();
            for (const std::string_view item : section.gases) {
                m_gasBox->addItem(qtText(shownItem(Box::Gas, item, section.section)), qtText(item));
            }
            m_gasBox->setCurrentIndex(std::max(0, m_gasBox->findData(kept)));
            m_gasBoxFor = section.section;
        }
        gas = m_gasBox->currentData().toString().toStdString();
    } else if (followed) {
        gas = std::string(*followed);
    }
    m_gasLabel->setVisible(ownGas);
    m_gasBox->setVisible(ownGas);
    if (!section) {
        m_gasNote->setText(tr("The material \"%1\" selects no section: there is no chart for it.")
                               .arg(shownText(phrases::boxItemContext, now.material)));
    } else if (!section.keyHasGas) {
        m_gasNote->setText(tr("These settings take any gas."));
    } else if (ownGas) {
        m_gasNote->setText(
            tr("The gas of the main window is none of this section's: the chart shows the gas "
               "chosen here."));
    } else {
        m_gasNote->setText(tr("The gas of the main window."));
    }

    now.ownGas = m_gasBox->currentText();
    if (!m_shown || section.section != m_section.section || gas != m_chart.gas || viewChanged) {
        showSection(section, gas);
        // Another table: the window takes its size, within its screen.
        if (m_shown) {
            fitToTable();
            keepOnScreen(*this);
        }
    }
    m_followed = now;
    m_shown = true;
    markChoice();
}

void SettingsChartWindow::showSection(const SelectedSection& section, const std::string& gas) {
    m_section = section;
    m_chart = settingsChart(section, gas);
    m_heading->setText(section ? qtText(m_chart.heading()) : tr("No chart for this material"));
    m_table->setVisible(static_cast<bool>(section));
    m_legend->setVisible(static_cast<bool>(section));
    m_legend->setText(qtText(legendText(m_chart)));
    m_print->setEnabled(static_cast<bool>(section));

    const QModelIndex cursor = m_table->currentIndex();
    m_table->clear();
    m_table->setRowCount(static_cast<int>(m_chart.thicknesses.size()));
    m_table->setColumnCount(static_cast<int>(m_chart.electrodes.size()));
    QStringList rows;
    for (const std::string& thickness : m_chart.thicknesses) {
        rows << qtText(shownItem(Box::Thickness, thickness, section.section));
    }
    QStringList columns;
    for (const std::string& electrode : m_chart.electrodes) {
        columns << qtText(shownItem(Box::Electrode, electrode, section.section));
    }
    m_table->setVerticalHeaderLabels(rows);
    m_table->setHorizontalHeaderLabels(columns);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        m_table->verticalHeaderItem(r)->setData(Qt::AccessibleTextRole,
                                                tr("Thickness %1").arg(rows[r]));
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const ChartCell& cell =
                m_chart.cell(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
            auto* item = new QTableWidgetItem(cellText(cell));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(Qt::AccessibleTextRole, spokenCell(cell, false));
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(r, c, item);
        }
    }
    for (int c = 0; c < m_table->columnCount(); ++c) {
        m_table->horizontalHeaderItem(c)->setData(Qt::AccessibleTextRole,
                                                  tr("Electrode %1").arg(columns[c]));
    }
    m_table->setAccessibleName(
        tr("Settings chart, %1: thickness by electrode").arg(qtText(m_chart.heading())));
    if (cursor.isValid() && cursor.row() < m_table->rowCount() &&
        cursor.column() < m_table->columnCount()) {
        m_table->setCurrentCell(cursor.row(), cursor.column(), QItemSelectionModel::NoUpdate);
    } else if (m_table->rowCount() > 0 && m_table->columnCount() > 0) {
        m_table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    }
}

void SettingsChartWindow::markChoice() {
    QItemSelectionModel* selection = m_table->selectionModel();
    const auto at = [](const std::vector<std::string>& list, const std::string& text) {
        const auto found = std::find(list.begin(), list.end(), text);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    const int row = at(m_chart.thicknesses, m_followed.thickness);
    const int column = at(m_chart.electrodes, m_followed.electrode);
    // The choice is in the chart only where its gas is the chart's.
    const bool gasMatches =
        !m_section || !m_section.keyHasGas ||
        m_section.section->offeredGas(m_followed.gas) == std::string_view(m_chart.gas);
    QFont plain = m_table->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const bool marked = gasMatches && r == row && c == column;
            QTableWidgetItem* item = m_table->item(r, c);
            if (item->font().bold() != marked) {
                item->setFont(marked ? bold : plain);
                item->setData(Qt::AccessibleTextRole,
                              spokenCell(m_chart.cell(static_cast<std::size_t>(r),
                                                      static_cast<std::size_t>(c)),
                                         marked));
            }
        }
    }
    if (gasMatches && row >= 0 && column >= 0) {
        const QModelIndex index = m_table->model()->index(row, column);
        if (!selection->isSelected(index) || selection->selectedIndexes().size() != 1) {
            selection->select(index, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selection->hasSelection()) {
        selection->clearSelection();
    }
}

void SettingsChartWindow::picked(const QModelIndex& index) {
    pick(index.row(), index.column());
}

void SettingsChartWindow::pick(int row, int column) {
    if (m_choice == nullptr || !m_section || row < 0 || column < 0 ||
        row >= static_cast<int>(m_chart.thicknesses.size()) ||
        column >= static_cast<int>(m_chart.electrodes.size())) {
        return;
    }
    std::vector<BoxText> texts{
        {Box::Thickness, m_chart.thicknesses[static_cast<std::size_t>(row)]}};
    if (m_section.keyHasGas) {
        texts.push_back({Box::Gas, m_chart.gas});
    }
    texts.push_back({Box::Electrode, m_chart.electrodes[static_cast<std::size_t>(column)]});
    m_choice->putChoice(texts);
}

void SettingsChartWindow::print() {
    if (!m_section) {
        return;
    }
    // Every gas of the section, a page each, the gas on screen first.
    printPages(this, chartPages(m_section, m_chart.gas, programLine(), todayText()),
               PageTurn::WhereBetter, chartFileName(m_chart, m_section.section->material));
}

}  // namespace quorvane::ui
