#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "core/section_choice.h"
#include "core/settings_chart.h"
#include "support/form1_probe.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/main/form1.h"

using quorvane::ui::SettingsChartWindow;
using quorvane::ui::test::Choice;

Q_DECLARE_METATYPE(Choice)

namespace {

QTableWidget* tableOf(const QWidget& chart) {
    return chart.findChild<QTableWidget*>(QStringLiteral("chartTable"));
}

QComboBox* gasBoxOf(const QWidget& chart) {
    return chart.findChild<QComboBox*>(QStringLiteral("chartGas"));
}

QString headingOf(const QWidget& chart) {
    return chart.findChild<QLabel*>(QStringLiteral("chartHeading"))->text();
}

QStringList headers(const QTableWidget& table, Qt::Orientation orientation) {
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table.columnCount() : table.rowCount();
    for (int i = 0; i < count; ++i) {
        texts << table.model()->headerData(i, orientation).toString();
    }
    return texts;
}

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QStringList listOf(std::span<const std::string_view> items) {
    QStringList texts;
    for (const std::string_view item : items) {
        texts << text(item);
    }
    return texts;
}

// The cell of a thickness and an electrode, by their header texts.
QModelIndex cellOf(const QTableWidget& table, const QString& thickness, const QString& electrode) {
    const auto row = headers(table, Qt::Vertical).indexOf(thickness);
    const auto column = headers(table, Qt::Horizontal).indexOf(electrode);
    if (row < 0 || column < 0) {
        return {};
    }
    return table.model()->index(static_cast<int>(row), static_cast<int>(column));
}

QModelIndexList marked(const QTableWidget& table) {
    return table.selectionModel()->selectedIndexes();
}

// The accessible state of a cell, as assistive technology reads it.
QAccessible::State accessibleState(QTableWidget& table, const QModelIndex& index) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&table);
    if (view == nullptr || view->tableInterface() == nullptr) {
        return {};
    }
    QAccessibleInterface* cell = view->tableInterface()->cellAt(index.row(), index.column());
    return cell != nullptr ? cell->state() : QAccessible::State();
}

QStringList outputs(const quorvane::ui::Form1& form) {
    QStringList texts;
    for (const char* name :
         {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
        texts << quorvane::ui::test::label(form, name)->text();
    }
    return texts;
}

}  // namespace

class SettingsChartWindowTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QAccessible::setActive(true);
    }

    void headersAndCells_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<const quorvane::Section*>("section");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("gasBox");
        QTest::newRow("steel, the main window's gas")
            << Choice{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"} << &quorvane::steelSection()
            << "Solid wire on steel, gas AR 98% / CO2 2%" << false;
        QTest::newRow("steel, by the mix's former text")
            << Choice{1, "Steel", "1/8", "AR 2% / CO2 98%", ".035"} << &quorvane::steelSection()
            << "Solid wire on steel, gas AR 98% / CO2 2%" << false;
        QTest::newRow("stainless, no gas yet: its own first gas")
            << Choice{1, "Stainless", "Please Specify", "Please Specify", "Please Specify"}
            << &quorvane::stainlessSection() << "Solid wire on stainless, gas HE + AR + CO2"
            << true;
        QTest::newRow("aluminum: any gas, no gas box")
            << Choice{1, "Aluminum", "1/8", "ARGON", ".035"} << &quorvane::aluminumSection()
            << "Solid wire on aluminum, any gas" << false;
        QTest::newRow("flux-cored wire")
            << Choice{2, "Please Specify", "3/8", "CO2", ".094"} << &quorvane::fluxSection()
            << "Flux-cored wire, gas CO2" << false;
    }
    // Thicknesses down, electrodes across, in list order; each cell the
    // texts of its row as the main window would show them, and read with its
    // headers and units.
    void headersAndCells() {
        QFETCH(Choice, choice);
        QFETCH(const quorvane::Section*, section);
        QFETCH(QString, heading);
        QFETCH(bool, gasBox);
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, choice);
        quorvane::ui::test::action(*form, "mnuchart")->trigger();
        SettingsChartWindow* chart = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "SettingsChart" && window->isVisible()) {
                chart = qobject_cast<SettingsChartWindow*>(window);
            }
        }
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("Settings Chart"));
        QCOMPARE(headingOf(*chart), heading);
        QCOMPARE(gasBoxOf(*chart)->isVisibleTo(chart), gasBox);
        QTableWidget* table = tableOf(*chart);
        QCOMPARE(headers(*table, Qt::Vertical), listOf(section->thicknessItems));
        QCOMPARE(headers(*table, Qt::Horizontal), listOf(section->electrodeItems));
        const std::string gas = heading.section(", gas ", 1).toStdString();
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QString thickness = headers(*table, Qt::Vertical)[r];
                const QString electrode = headers(*table, Qt::Horizontal)[c];
                const quorvane::ParameterRow* row =
                    section->find(thickness.toStdString(), gas, electrode.toStdString());
                QStringList expected;
                if (row == nullptr || !quorvane::isLive(row->kind)) {
                    expected << "n/a";
                }
                if (row != nullptr && quorvane::hasShortCircuit(row->kind)) {
                    expected << "S.C. " + text(row->voltsSC) + " / " + text(row->wireFeedSC);
                }
                if (row != nullptr && quorvane::hasSpray(row->kind)) {
                    expected << "Spray " + text(row->voltsSP) + " / " + text(row->wireFeedSP);
                }
                const QModelIndex index = table->model()->index(r, c);
                QCOMPARE(index.data().toString(), expected.join('\n'));
                // Read without its headers, which a screen reader says where
                // they change.
                const QString spoken = index.data(Qt::AccessibleTextRole).toString();
                QVERIFY2(!spoken.contains(thickness) && !spoken.contains("Thickness") &&
                             !spoken.contains("lectrode"),
                         qPrintable(spoken));
                if (expected.front() == "n/a") {
                    QVERIFY2(spoken.startsWith("no recommendation"), qPrintable(spoken));
                } else {
                    QVERIFY2(spoken.contains(" volts, wire feed ") &&
                                 spoken.contains(" inches per minute"),
                             qPrintable(spoken));
                }
                QVERIFY(!(index.flags() & Qt::ItemIsEditable));
            }
        }
        // The legend names the units and where amps and travel speed are.
        const QString legend = chart->findChild<QLabel*>("chartLegend")->text();
        QVERIFY(legend.contains("volts") && legend.contains("in/min") &&
                legend.contains("Amps and travel speed are in the main window"));
    }

    // A change of material, wire type or gas in the main window shows at once
    // in the chart, as does a material that selects no section.
    void followsTheMainWindow() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".035"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QCOMPARE(headingOf(*chart), QStringLiteral("Solid wire on steel, gas CO2"));
        // A dialog to assistive technology, named by its title and described
        // by one sentence of its own: a screen reader reads the heading as
        // the window's first text.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Settings Chart"));
        QCOMPARE(face->text(QAccessible::Description), quorvane::ui::settingsChartDescription());
        QVERIFY(!face->text(QAccessible::Description).contains(headingOf(*chart)));

        form->box(quorvane::Box::Gas).setText("AR 75% / CO2 25%");
        form->inputHappened();
        QCOMPARE(headingOf(*chart), QStringLiteral("Solid wire on steel, gas AR 75% / CO2 25%"));
        QCOMPARE(face->text(QAccessible::Description), quorvane::ui::settingsChartDescription());

        form->box(quorvane::Box::Material).setText("Stainless");
        form->inputHappened();
        QCOMPARE(headers(*tableOf(*chart), Qt::Vertical),
                 listOf(quorvane::stainlessSection().thicknessItems));
        QVERIFY(gasBoxOf(*chart)->isVisibleTo(chart));

        // A change that only the ticks take up is followed too.
        form->box(quorvane::Box::Material).setText("Aluminum");
        quorvane::ui::test::fireTicks(*form);
        QCOMPARE(headingOf(*chart), QStringLiteral("Solid wire on aluminum, any gas"));
        QVERIFY(!gasBoxOf(*chart)->isVisibleTo(chart));

        form->box(quorvane::Box::Material).setText("Copper");
        form->inputHappened();
        QVERIFY(!tableOf(*chart)->isVisibleTo(chart));
        QVERIFY(headingOf(*chart).contains("No chart"));
        const QString note = chart->findChild<QLabel*>("chartGasNote")->text();
        QVERIFY2(note.contains("\"Copper\" selects no section"), qPrintable(note));

        quorvane::ui::test::wireTypeItem(*form, 2)->trigger();
        QVERIFY(tableOf(*chart)->isVisibleTo(chart));
        QCOMPARE(headers(*tableOf(*chart), Qt::Horizontal),
                 listOf(quorvane::fluxSection().electrodeItems));
    }

    // Where the main window's gas is none of the section's, the chart's own
    // gas box chooses, and changes only the chart until a cell is picked.
    // (Above: the chart follows the main window.)
    // Whenever the table grows or shrinks the window takes its size, whole
    // where the screen has room, its top-left corner where it was.
    void sizedToItsTable() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Aluminum", "1/8", "ARGON", ".035"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const auto wholeTable = [chart] {
            const QTableWidget* table = tableOf(*chart);
            return !table->horizontalScrollBar()->isVisible() &&
                   !table->verticalScrollBar()->isVisible();
        };
        QVERIFY(wholeTable());
        const QPoint corner = chart->pos();
        const QSize small = chart->size();
        form->box(quorvane::Box::Material).setText("Steel");
        form->box(quorvane::Box::Gas).setText("AR 75% / CO2 25%");
        form->inputHappened();
        QVERIFY(chart->width() != small.width() || chart->height() != small.height());
        QCOMPARE(chart->pos(), corner);
        const QSize large = chart->size();
        QVERIFY(chart->frameGeometry().bottom() <= chart->screen()->availableGeometry().bottom() ||
                chart->height() == chart->maximumHeight());
        form->box(quorvane::Box::Material).setText("Aluminum");
        form->box(quorvane::Box::Gas).setText("ARGON");
        form->inputHappened();
        // Back to the small table: the window shrinks with it.
        QVERIFY(chart->width() < large.width() || chart->height() < large.height());
        // (Laid out, it takes the table's own width, at most the width it
        // opened at.)
        QVERIFY(chart->width() <= small.width() + 2);
        QCOMPARE(chart->pos(), corner);
        QVERIFY(wholeTable());
    }

    void ownGasChangesOnlyTheChart() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Stainless", "3/16", "Please Specify", ".035"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QComboBox* gas = gasBoxOf(*chart);
        QVERIFY(gas->isVisibleTo(chart));
        QCOMPARE(quorvane::ui::test::items(*gas), listOf(quorvane::stainlessSection().gasItems));
        gas->setCurrentIndex(1);
        emit gas->activated(1);
        QCOMPARE(headingOf(*chart), "Solid wire on stainless, gas " + gas->itemText(1));
        QCOMPARE(form->port().choiceBox(quorvane::Box::Gas).text(), "Please Specify");
        // Nothing is marked: the main window's choice is not in this chart.
        QVERIFY(marked(*tableOf(*chart)).isEmpty());

        QTableWidget* table = tableOf(*chart);
        const QModelIndex index = cellOf(*table, "3/16", ".035");
        chart->pick(index.row(), index.column());
        QCOMPARE(QString::fromUtf8(form->port().choiceBox(quorvane::Box::Gas).text()),
                 gas->itemText(1));
        QCOMPARE(marked(*table), QModelIndexList({index}));
    }

    void pick_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("Return on the current cell") << "Return";
    }
    // A pick puts its thickness, electrode and gas into the main window's
    // boxes, exactly as picking them there does: the results follow.
    void pick() {
        QFETCH(QString, how);
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "22 ga", "AR 98% / CO2 2%", ".030"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QTableWidget* table = tableOf(*chart);
        const QModelIndex index = cellOf(*table, "1/8", ".035");
        QVERIFY(index.isValid());
        if (how == "double-click") {
            const QPoint centre = table->visualRect(index).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        } else {
            chart->activateWindow();
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentIndex(index);
            QTest::keyClick(table, Qt::Key_Return);
        }
        QCOMPARE(form->port().choiceBox(quorvane::Box::Thickness).text(), "1/8");
        QCOMPARE(form->port().choiceBox(quorvane::Box::Gas).text(), "AR 98% / CO2 2%");
        QCOMPARE(form->port().choiceBox(quorvane::Box::Electrode).text(), ".035");
        QCOMPARE(outputs(*form), QStringList({"21 - 22", "160 - 170", "280 - 300", "26", "23 - 24",
                                              "160 - 170", "320 - 340"}));
        // The main window is asked to come forward; the chart marks the pick.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(marked(*table), QModelIndexList({index}));
    }

    // The main window's choice has its own mark, the one selected cell, apart
    // from the keyboard cursor; assistive technology reads it as selected.
    void currentChoiceMark() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTableWidget* table = tableOf(*chart);
        const QModelIndex choice = cellOf(*table, "1/8", ".045");
        QCOMPARE(marked(*table), QModelIndexList({choice}));
        QVERIFY(accessibleState(*table, choice).selected);
        QVERIFY(!accessibleState(*table, cellOf(*table, "1/8", ".035")).selected);
        QVERIFY(table->item(choice.row(), choice.column())->font().bold());
        // Read with its figures, as the current choice (and only it), with
        // its headers beside it.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        QAccessibleInterface* cell = view->tableInterface()->cellAt(choice.row(), choice.column());
        QCOMPARE(cell->text(QAccessible::Name), choice.data(Qt::AccessibleTextRole).toString());
        QVERIFY(cell->text(QAccessible::Name).contains("volts"));
        QVERIFY2(cell->text(QAccessible::Name).endsWith(", current choice"),
                 qPrintable(cell->text(QAccessible::Name)));
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const bool isChoice = r == choice.row() && c == choice.column();
                QCOMPARE(view->tableInterface()
                             ->cellAt(r, c)
                             ->text(QAccessible::Name)
                             .contains("current choice"),
                         isChoice);
            }
        }
        const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(rowHeaders.size(), 1);
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(rowHeaders.front()->text(QAccessible::Name), QStringLiteral("Thickness 1/8"));
        QCOMPARE(columnHeaders.front()->text(QAccessible::Name), QStringLiteral("Electrode .045"));
        QCOMPARE(rowHeaders.front()->role(), QAccessible::RowHeader);
        QCOMPARE(columnHeaders.front()->role(), QAccessible::ColumnHeader);

        // The cursor moves; the mark stays.
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(cellOf(*table, "22 ga", ".030"));
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentIndex(), cellOf(*table, "20 ga", ".035"));
        QCOMPARE(marked(*table), QModelIndexList({choice}));

        // A new choice in the main window moves the mark.
        form->box(quorvane::Box::Thickness).setText("3/16");
        form->inputHappened();
        QCOMPARE(marked(*table), QModelIndexList({cellOf(*table, "3/16", ".045")}));
        QVERIFY(!table->item(choice.row(), choice.column())->font().bold());
        QVERIFY(!choice.data(Qt::AccessibleTextRole).toString().contains("current choice"));
        QVERIFY(cellOf(*table, "3/16", ".045")
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(", current choice"));
        form->box(quorvane::Box::Electrode).setText(".0");
        form->inputHappened();
        QVERIFY(marked(*table).isEmpty());
    }

    // As a screen reader's bridge asks for the headers: a column's of the
    // cell in its first row, a row's of the cell in its first column.
    void everyRowAndColumnAnswersItsHeader() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QTableWidget* table = tableOf(*chart);
        QAccessibleTableInterface* face =
            QAccessible::queryAccessibleInterface(table)->tableInterface();
        QCOMPARE(face->rowCount(), table->rowCount());
        QCOMPARE(face->columnCount(), table->columnCount());
        const auto names = [](const QList<QAccessibleInterface*>& cells) {
            QStringList texts;
            for (const QAccessibleInterface* cell : cells) {
                texts << cell->text(QAccessible::Name);
            }
            return texts;
        };
        for (int c = 0; c < table->columnCount(); ++c) {
            QCOMPARE(names(face->cellAt(0, c)->tableCellInterface()->columnHeaderCells()),
                     QStringList{"Electrode " + headers(*table, Qt::Horizontal)[c]});
            QCOMPARE(face->columnDescription(c), "Electrode " + headers(*table, Qt::Horizontal)[c]);
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            QCOMPARE(names(face->cellAt(r, 0)->tableCellInterface()->rowHeaderCells()),
                     QStringList{"Thickness " + headers(*table, Qt::Vertical)[r]});
        }
        // The table's children are its cells, row by row.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(view->childCount(), table->rowCount() * table->columnCount());
        QAccessibleInterface* cell = face->cellAt(2, 3);
        QCOMPARE(view->indexOfChild(cell), 2 * table->columnCount() + 3);
        QCOMPARE(view->child(view->indexOfChild(cell)), cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 3);
        QCOMPARE(view->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }

    // One cell a move. Landing on the table, the current cell is the
    // focused one and says both headers; a move to another row says the new
    // row's header, a move along the row none (the reader says the new
    // column's); the rest of the current row is not showing while the table
    // has the focus, so a reader that reads the whole row on Up and Down
    // reads the one cell.
    void oneCellAMove() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTableWidget* table = tableOf(*chart);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
        QAccessibleTableInterface* face = view->tableInterface();
        const QModelIndex start = cellOf(*table, "22 ga", ".030");
        table->setCurrentIndex(start);
        chart->findChild<QWidget*>(QStringLiteral("chartPrint"))->setFocus(Qt::TabFocusReason);
        const auto nameAt = [&](const QModelIndex& index) {
            return face->cellAt(index.row(), index.column())->text(QAccessible::Name);
        };
        const auto spokenAt = [](const QModelIndex& index) {
            return index.data(Qt::AccessibleTextRole).toString();
        };
        // Without the focus: every cell in view is showing, and reads alone.
        QCOMPARE(nameAt(start), spokenAt(start));
        QCOMPARE(view->focusChild(), nullptr);
        QVERIFY(!face->cellAt(start.row(), 1)->state().invisible);

        table->setFocus(Qt::TabFocusReason);
        QCOMPARE(view->focusChild(), face->cellAt(start.row(), start.column()));
        QCOMPARE(nameAt(start), "Thickness 22 ga, Electrode .030, " + spokenAt(start));

        QTest::keyClick(table, Qt::Key_Down);
        const QModelIndex below = cellOf(*table, "20 ga", ".030");
        QCOMPARE(table->currentIndex(), below);
        QCOMPARE(view->focusChild(), face->cellAt(below.row(), below.column()));
        QVERIFY(face->cellAt(below.row(), below.column())->state().focused);
        QCOMPARE(nameAt(below), "Thickness 20 ga, " + spokenAt(below));
        QCOMPARE(nameAt(start), spokenAt(start));
        for (int c = 0; c < table->columnCount(); ++c) {
            QCOMPARE(face->cellAt(below.row(), c)->state().invisible, c != below.column());
            QVERIFY(!face->cellAt(start.row(), c)->state().invisible);
        }

        QTest::keyClick(table, Qt::Key_Right);
        const QModelIndex right = cellOf(*table, "20 ga", ".035");
        QCOMPARE(table->currentIndex(), right);
        QCOMPARE(nameAt(right), spokenAt(right));

        // Away and back: both headers again.
        chart->findChild<QWidget*>(QStringLiteral("chartPrint"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(nameAt(right), spokenAt(right));
        QVERIFY(!face->cellAt(below.row(), below.column())->state().invisible);
        table->setFocus(Qt::TabFocusReason);
        QCOMPARE(nameAt(right), "Thickness 20 ga, Electrode .035, " + spokenAt(right));
    }

    void singleInstance() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        for (int i = 0; i < 3; ++i) {
            quorvane::ui::test::action(*form, "mnuchart")->trigger();
        }
        int open = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            open += window->objectName() == "SettingsChart" && window->isVisible() ? 1 : 0;
        }
        QCOMPARE(open, 1);
        // Modeless: the main window still takes input.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Placed and kept on its screen as the other secondary windows are, in
    // the desktop's palette.
    void placedOnTheScreenInTheDesktopsPalette() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        SettingsChartWindow* chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const QRect area = chart->screen()->availableGeometry();
        // With its frame, no larger than the area.
        QCOMPARE(chart->maximumSize(),
                 area.size() - (chart->frameGeometry().size() - chart->size()));
        QVERIFY(area.contains(chart->frameGeometry()));
        QCOMPARE(tableOf(*chart)->palette().color(QPalette::Base), QColor(30, 30, 30));
        QCOMPARE(tableOf(*chart)->palette().color(QPalette::Text), QColor(230, 230, 230));
    }

    void keys_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }
    // Tab reaches the table; the key closes the window from it.
    void keys() {
        QFETCH(QKeyCombination, key);
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        QPointer<SettingsChartWindow> chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTableWidget* table = tableOf(*chart);
        for (int i = 0; i < 4 && QApplication::focusWidget() != table; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(!table->tabKeyNavigation());
        QTest::keyClick(table, key.key(), key.keyboardModifiers());
        QVERIFY(QTest::qWaitFor([&chart] { return chart.isNull() || !chart->isVisible(); }));
    }
};

QTEST_MAIN(SettingsChartWindowTest)
#include "settings_chart_window_test.moc"
