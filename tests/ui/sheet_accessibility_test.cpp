// What assistive technology is given of the secondary windows, through
// their accessible interfaces: each window a dialog named by its title and
// described by its first text, and the inches-per-pound sheet a table whose
// cells are read with their units and their material and wire diameter as
// row and column headers, the current cell as the focused one.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "support/window_test.h"
#include "support/windows.h"
#include "ui/deposition/inches_per_pound_sheet.h"
#include "ui/deposition/inches_per_pound_view.h"

using quorvane::ui::InchesPerPoundView;
using Kind = quorvane::ui::test::WindowKind;

namespace {

QStringList names(const QList<QAccessibleInterface*>& cells) {
    QStringList result;
    for (QAccessibleInterface* cell : cells) {
        result << cell->text(QAccessible::Name);
    }
    return result;
}

}  // namespace

class SheetAccessibilityTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // Each window as a dialog, with its title as its name. The About window
    // is described by its first text; the Deposition Rate window, whose first
    // text is a paragraph read as the window opens, by one short sentence of
    // its own that none of its texts repeats.
    void windowsAreDialogs_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("description");
        QTest::newRow("deposition rate")
            << Kind::DepositionRate << "Deposition Rate" << QString()
            << "How the deposition rate is worked out, and how many inches of wire make a pound.";
        QTest::newRow("about") << Kind::About << "About"
                               << "Label8" << QString();
    }
    void windowsAreDialogs() {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(QString, firstText);
        QFETCH(QString, description);
        QPointer<QWidget> window = quorvane::ui::test::openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.data());
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), title);
        if (!firstText.isEmpty()) {
            const auto* label = window->findChild<QLabel*>(firstText);
            QVERIFY(label != nullptr);
            QVERIFY(!label->text().isEmpty());
            description = label->text();
        } else {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                QVERIFY2(
                    !label->text().contains(description) && !description.contains(label->text()),
                    qPrintable(label->text()));
            }
            // One sentence.
            QCOMPARE(description.count(QLatin1Char('.')), 1);
        }
        QCOMPARE(face->text(QAccessible::Description), description);
        // Its controls are still reached through it.
        QVERIFY(face->childCount() > 0);
    }

    // Cells as a screen reader reads them: the figure and its unit, "no
    // figure" for "_" and for the blank under it, the materials and
    // diameters as their rows' and columns' headers.
    void cellsAreReadWithTheirHeaders_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("diameter");
        const auto row = [](const char* where, int r, int c, const char* name, const char* material,
                            const char* diameter) {
            QTest::newRow(where) << r << c << name << material << diameter;
        };
        row("B3", 2, 1, "4956 inches per pound", "Mild Steel", ".030 (.76 mm)");
        row("B4", 3, 1, "276.9 metres per kilogram", "Mild Steel", ".030 (.76 mm)");
        row("E3", 2, 4, "no figure", "Mild Steel", "3/64 (1.18 mm)");
        row("E4", 3, 4, "no figure", "Mild Steel", "3/64 (1.18 mm)");
        row("C6", 5, 2, "200.9 metres per kilogram", "Stainless (3xx Series)", ".035 (.89 mm)");
        row("D7", 6, 3, "no figure", "Aluminum", ".045 (1.14 mm)");
        row("G8", 7, 6, "83.8 metres per kilogram", "Aluminum", "3/32 (2.38 mm)");
        row("F10", 9, 5, "57 metres per kilogram", "Copper", "1/16 (1.58 mm)");
        row("G11", 10, 6, "480 inches per pound", "Sillicon Bronze", "3/32 (2.38 mm)");
        row("B12", 11, 1, "256.8 metres per kilogram", "Sillicon Bronze", ".030 (.76 mm)");
    }
    void cellsAreReadWithTheirHeaders() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QString, material);
        QFETCH(QString, diameter);
        InchesPerPoundView view;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::Table);
        QCOMPARE(face->text(QAccessible::Name),
                 QStringLiteral("Wire per pound by material and diameter"));
        QAccessibleTableInterface* table = face->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), quorvane::ui::sheetRowCount);
        QCOMPARE(table->columnCount(), quorvane::ui::sheetColumnCount);
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->parent(), face);
        QCOMPARE(face->child(face->indexOfChild(cell)), cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place != nullptr);
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->table(), face);
        QCOMPARE(names(place->rowHeaderCells()), QStringList{material});
        QCOMPARE(names(place->columnHeaderCells()), QStringList{diameter});
        QCOMPARE(place->rowHeaderCells().first()->role(), QAccessible::RowHeader);
        QCOMPARE(place->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->rowDescription(row), material);
        QCOMPARE(table->columnDescription(column), diameter);
        // The same cell each time it is asked for.
        QCOMPARE(table->cellAt(row, column), cell);
    }

    // As a screen reader's bridge asks for the headers: a column's of the
    // cell in its first row, a row's of the cell in its first column, for
    // every column and row. Every figure column answers its wire diameter and
    // every figure row its material; the column of the materials and the two
    // rows above the figures have none.
    void headersAnsweredForEveryRowAndColumn() {
        InchesPerPoundView view;
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(&view)->tableInterface();
        const QStringList diameters{"",
                                    ".030 (.76 mm)",
                                    ".035 (.89 mm)",
                                    ".045 (1.14 mm)",
                                    "3/64 (1.18 mm)",
                                    "1/16 (1.58 mm)",
                                    "3/32 (2.38 mm)"};
        for (int column = 0; column < quorvane::ui::sheetColumnCount; ++column) {
            const QStringList expected =
                diameters[column].isEmpty() ? QStringList() : QStringList{diameters[column]};
            QCOMPARE(names(table->cellAt(0, column)->tableCellInterface()->columnHeaderCells()),
                     expected);
        }
        const QStringList materials{"Mild Steel", "Stainless (3xx Series)", "Aluminum", "Copper",
                                    "Sillicon Bronze"};
        for (int row = 0; row < sheetRows(); ++row) {
            const QStringList expected =
                row < 2 ? QStringList() : QStringList{materials[(row - 2) / 2]};
            QCOMPARE(names(table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells()),
                     expected);
        }
    }

    // The headers and the title row are not figures: they read as they show,
    // the title spanning the six diameters.
    void headersReadAsTheyShow() {
        InchesPerPoundView view;
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(&view)->tableInterface();
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Wire Diameter"));
        QCOMPARE(table->cellAt(0, 1)->tableCellInterface()->columnExtent(), 6);
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Material"));
        QCOMPARE(table->cellAt(1, 0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->cellAt(1, 6)->text(QAccessible::Name), QStringLiteral("3/32 (2.38 mm)"));
        QCOMPARE(table->cellAt(1, 6)->role(), QAccessible::ColumnHeader);
        QVERIFY(table->cellAt(1, 6)->tableCellInterface()->rowHeaderCells().isEmpty());
        // A header is its own header.
        QCOMPARE(names(table->cellAt(1, 6)->tableCellInterface()->columnHeaderCells()),
                 QStringList{"3/32 (2.38 mm)"});
        QCOMPARE(table->cellAt(sheetRows(), 0), nullptr);
    }

    // The cell that the keys move to is the table's focused child, focused
    // and selected. (The view names it by the same child index in the focus
    // and selection events it raises; those are only raised while a screen
    // reader's bridge is active, which an offscreen test has not.)
    void theCurrentCellIsTheFocusedChild() {
        QPointer<QWidget> window = quorvane::ui::test::openWindow(Kind::DepositionRate);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* view = window->findChild<InchesPerPoundView*>(QStringLiteral("OLE1"));
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(view->model()->index(2, 1));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Right);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
        QAccessibleInterface* cell = face->tableInterface()->cellAt(3, 2);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("203.9 metres per kilogram"));
        QVERIFY(cell->state().focused);
        QVERIFY(cell->state().selected);
        QCOMPARE(face->focusChild(), cell);
        QCOMPARE(face->child(face->indexOfChild(cell)), cell);
        QVERIFY(!face->tableInterface()->cellAt(2, 1)->state().focused);
        QCOMPARE(face->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{cell});
        // Where the mouse points.
        QCOMPARE(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }

    // One cell a move, as in the Settings Chart: landing on the sheet, the
    // current cell says its material and diameter; a move to a row of
    // another material says the material; a move within the material or
    // along the row says no header (the reader says the new column's); the
    // rest of the current row is not showing while the sheet has the focus.
    void oneCellAMove() {
        QPointer<QWidget> window = quorvane::ui::test::openWindow(Kind::DepositionRate);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* view = window->findChild<InchesPerPoundView*>(QStringLiteral("OLE1"));
        window->findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(view->model()->index(2, 2));
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        const auto name = [table](int row, int column) {
            return table->cellAt(row, column)->text(QAccessible::Name);
        };
        QCOMPARE(name(2, 2), QStringLiteral("3648 inches per pound"));
        QVERIFY(!table->cellAt(2, 1)->state().invisible);
        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(name(2, 2), QStringLiteral("Mild Steel, .035 (.89 mm), 3648 inches per pound"));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(name(3, 2), QStringLiteral("203.9 metres per kilogram"));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(name(4, 2), QStringLiteral("Stainless (3xx Series), 3588 inches per pound"));
        for (int column = 0; column < quorvane::ui::sheetColumnCount; ++column) {
            QCOMPARE(table->cellAt(4, column)->state().invisible, column != 2);
            QVERIFY(!table->cellAt(3, column)->state().invisible);
        }
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(name(4, 3), QStringLiteral("2196 inches per pound"));
        QCOMPARE(name(4, 2), QStringLiteral("3588 inches per pound"));
    }

private:
    static int sheetRows() { return quorvane::ui::sheetRowCount; }
};

QTEST_MAIN(SheetAccessibilityTest)
#include "sheet_accessibility_test.moc"
