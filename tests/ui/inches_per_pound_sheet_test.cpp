/*
 * Checks a fixed sheet of wire lengths per weight in two ways. Two tests read the sheet's data
 * directly: one holds its inch figures against the parameter tables, the other holds its metric
 * figures against a conversion of the inch figures. The rest work on a view of the sheet, which
 * init makes anew before each test and cleanup destroys after it. For texts, spans and edges the
 * reference is expectedSheet, written out by hand; rows compares it with the model, and
 * bordersAsDrawn with the pixels painted.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/parameter_table.h"
#include "support/legibility.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/deposition/inches_per_pound_sheet.h"
#include "ui/deposition/inches_per_pound_view.h"
#include "ui/deposition/sheet_accessibility.h"
#include "ui/shared/fonts.h"

using quorvane::ui::InchesPerPoundModel;
using quorvane::ui::InchesPerPoundView;
namespace test = quorvane::ui::test;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Edges of a cell as letters: l(eft), t(op), r(ight), b(ottom).
unsigned edgesFrom(const QString& letters) {
    // The letters are gathered as bits, so their order does not matter: "ltr" gives LeftEdge |
    // TopEdge | RightEdge. An empty text, or a letter that is none of the four, adds nothing.
    unsigned edges = 0;
    for (const QChar letter : letters) {
        edges |= letter == u'l'   ? quorvane::ui::LeftEdge
                 : letter == u't' ? quorvane::ui::TopEdge
                 : letter == u'r' ? quorvane::ui::RightEdge
                 : letter == u'b' ? quorvane::ui::BottomEdge
                                  : 0U;
    }
    return edges;
}

Qt::Alignment alignmentFrom(QChar letter) {
    // Whatever is not L or R comes out centred, "." too; rows() leaves a covered cell before it
    // compares alignments, so that value is not used.
    const Qt::Alignment horizontal = letter == u'L'   ? Qt::AlignLeft
                                     : letter == u'R' ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
    return horizontal | Qt::AlignBottom;
}

// The expected sheet, row by row: texts, alignment (L, C, R; "." for the
// cells covered by a span), weight (B bold, . regular), column span (the
// number of columns a cell's text is laid over; 0 for a covered cell) and
// edges.
struct ExpectedRow {
    // Each of the five members needs one entry for each of the seven columns, as the tests index
    // them by column without looking at their length.
    QStringList texts;
    QString alignments;
    QString weights;
    QList<int> spans;
    // In the letters of edgesFrom. A covered cell has "" here, and rows() holds the model to that
    // as well; what is drawn around a span is decided by the cell it starts at.
    QStringList edges;
};

const QList<ExpectedRow>& expectedSheet() {
    const QString ltr = QStringLiteral("ltr");
    const QString lrb = QStringLiteral("lrb");
    // A material takes two rows, and these two lists make one box of them: the upper row has no
    // bottom edge and the lower no top edge, so no line parts the inches from the metres below.
    const QStringList upper{ltr, ltr, ltr, ltr, ltr, ltr, ltr};
    const QStringList lower{lrb, lrb, lrb, lrb, lrb, lrb, lrb};
    const QList<int> single{1, 1, 1, 1, 1, 1, 1};
    // Static, so that the reference returned stays good after the call; the tests keep references
    // to single rows of it.
    static const QList<ExpectedRow> rows{
        {{"", "Wire Diameter", "", "", "", "", ""},
         "LL.....",
         ".B.....",
         {1, 6, 0, 0, 0, 0, 0},
         {"rb", "", "", "", "", "", ""}},
        {{"Material", ".030 (.76 mm)", ".035 (.89 mm)", ".045 (1.14 mm)", "3/64 (1.18 mm)",
          "1/16 (1.58 mm)", "3/32 (2.38 mm)"},
         "LCCCCCC",
         "B......",
         single,
         {"ltrb", "ltrb", "ltrb", "ltrb", "ltrb", "ltrb", "ltrb"}},
        {{"Mild Steel", "4956 in", "3648 in", "2196 in", "_", "1152 in", "516 in"},
         "RCCCCCC",
         ".......",
         single,
         upper},
        {{"", "276.9 m/kg", "203.9 m/kg", "122.7 m/kg", "", "64.4 m/kg", "28.8 m/kg"},
         "RCCCCCC",
         ".......",
         single,
         lower},
        {{"Stainless", "4872 in", "3588 in", "2196 in", "_", "1140 in", "504 in"},
         "RCCCCCC",
         ".......",
         single,
         upper},
        {{"(3xx Series)", "272.2 m/kg", "200.9 m/kg", "122.7 m/kg", "", "63.7 m/kg", "28.2 m/kg"},
         "RCCCCCC",
         ".......",
         single,
         lower},
        {{"Aluminum", "14412 in", "10596 in", "_", "6408 in", "3372 in", "1500 in"},
         "RCCCCCC",
         ".......",
         single,
         upper},
        {{"", "805.3 m/kg", "592.1 m/kg", "", "358.1 m/kg", "188.4 m/kg", "83.8 m/kg"},
         "RCCCCCC",
         ".......",
         single,
         lower},
        {{"Copper", "4356 in", "3192 in", "1932 in", "_", "1020 in", "432 in"},
         "RCCCCCC",
         ".......",
         single,
         upper},
        {{"", "243.4 m/kg", "178.4 m/kg", "108 m/kg", "", "57 m/kg", "24.1 m/kg"},
         "RCCCCCC",
         ".......",
         single,
         lower},
        {{"Sillicon", "4596 in", "3372 in", "2040 in", "_", "1068 in", "480 in"},
         "RCCCCCC",
         ".......",
         single,
         upper},
        {{"Bronze", "256.8 m/kg", "188.4 m/kg", "114 m/kg", "", "59.7 m/kg", "26.8 m/kg"},
         "RCCCCCC",
         ".......",
         single,
         lower},
    };
    return rows;
}

// Black with some tolerance: each channel has to be below 64, so (63, 63, 63) still counts, while
// a grey line of (128, 128, 128) does not.
bool isBlack(QRgb pixel) {
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

}  // namespace

class InchesPerPoundSheetTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // Every inches-per-pound figure that a solid-wire row reckons its
    // deposition rate with is the sheet's figure for its material and wire
    // diameter, but for the two differences the data has on purpose.
    void cellsMatchTheTables() {
        using quorvane::ParameterRow;
        using quorvane::Section;
        // Indexed by row and then column, both from 0. Rows 0 and 1 are headings and column 0
        // holds the material names, so the figures start at [2][1].
        const quorvane::ui::Sheet& sheet = quorvane::ui::inchesPerPoundSheet();
        struct Material {
            // A reference and not a copy, since the exception for stainless below is found by
            // comparing addresses. With a copy it would not match, and ".045" would be held to
            // 2196.
            const Section& section;
            int sheetRow;  // the row of its inch figures, 0-based
        };
        const Material materials[] = {{quorvane::steelSection(), 2},
                                      {quorvane::stainlessSection(), 4},
                                      {quorvane::aluminumSection(), 6}};
        // The sheet's columns B to G by the electrode texts of the lists:
        // .030, .035, .045, 3/64, 1/16 (.063) and 3/32 (.094).
        const auto columnOf = [](std::string_view electrode) {
            // In the order of the sheet's columns, so that place i stands for column i + 1: ".045"
            // is at 2 and gives column 3, where mild steel has "2196 in". The match is by exact
            // text.
            const std::string_view electrodes[] = {".030", ".035", ".045", "3/64", ".063", ".094"};
            for (int i = 0; i < 6; ++i) {
                if (electrodes[i] == electrode) {
                    return i + 1;
                }
            }
            // Aluminum ".052" is reckoned with the 3/64 figure.
            return electrode == ".052" ? 4 : -1;
        };
        // Counts the rows compared, so that the test cannot pass by having found none.
        int checked = 0;
        for (const Material& material : materials) {
            for (const ParameterRow& row : material.section.rows) {
                if (!quorvane::isLive(row.kind)) {
                    continue;
                }
                // Names the table row in a failure message, as the loops would otherwise not tell
                // which one differed.
                const QString where = QStringLiteral("%1 %2 %3 %4")
                                          .arg(text(material.section.name), text(row.thickness),
                                               text(row.gas), text(row.electrode));
                const int column = columnOf(row.electrode);
                // Has to come before the cast below, where -1 would turn into a huge index.
                QVERIFY2(column > 0, qPrintable(where));
                const std::string_view cell = sheet[static_cast<std::size_t>(material.sheetRow)]
                                                   [static_cast<std::size_t>(column)]
                                                       .text;
                int figure = 0;
                // Reading stops at the first character that is no digit, so "4956 in" gives 4956
                // with end at the space. A "_" has no digits and leaves an error.
                const auto [end, error] =
                    std::from_chars(cell.data(), cell.data() + cell.size(), figure);
                // What is left must be exactly " in", so a figure with another unit, or with none,
                // fails as well.
                QVERIFY2(error == std::errc() &&
                             std::string_view(end, cell.data() + cell.size() - end) == " in",
                         qPrintable(where));
                // Stainless ".045" reckons 2160 where the sheet shows 2196.
                const bool stainless045 =
                    &material.section == &quorvane::stainlessSection() && row.electrode == ".045";
                QVERIFY2(row.wirePerPound == (stainless045 ? 2160 : figure), qPrintable(where));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    // Under every figure in inches per pound stands the same length of wire
    // in metres per kilogram, labelled so: inches × 0.0254 m ÷ 0.4536 kg,
    // within 0.4 % (the sheet takes a kilogram as 2.2 lb, 0.2 % short, and
    // rounds to a tenth). Under a "_" stands nothing.
    void metresPerKilogramUnderEveryFigure() {
        const quorvane::ui::Sheet& sheet = quorvane::ui::inchesPerPoundSheet();
        // A figure and then its unit, as the cell has them, or -1.
        const auto figure = [](std::string_view cell, std::string_view unit) {
            // Parsed as a double because the metric figures have a decimal, such as 276.9; the
            // inch figures pass through the same way.
            double value = -1;
            const auto [end, error] =
                std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (error != std::errc() ||
                std::string_view(end, cell.data() + cell.size() - end) != unit) {
                // No length is negative, so one check of > 0 at the caller catches both a text
                // that is no number and a wrong unit.
                return -1.0;
            }
            return value;
        };
        int checked = 0;
        // Starts below the two heading rows and goes by pairs: row has the inches and row + 1 the
        // metres. The sheet must therefore have an even number of rows, or the last step would
        // read past its end.
        for (std::size_t row = 2; row < sheet.size(); row += 2) {
            for (std::size_t column = 1; column < sheet[row].size(); ++column) {
                const std::string_view inches = sheet[row][column].text;
                const std::string_view metres = sheet[row + 1][column].text;
                // Names the metric cell as a spreadsheet would: index row + 1, counted from 1, is
                // row + 2. For row 2 and column 1 that is B4.
                const QString where = QStringLiteral("%1%2")
                                          .arg(QChar(static_cast<char16_t>(u'A' + column)))
                                          .arg(row + 2);
                // A pair without a figure is checked for its blank and then left out of the count
                // below.
                if (inches == "_") {
                    QVERIFY2(metres.empty(), qPrintable(where));
                    continue;
                }
                const double perPound = figure(inches, " in");
                const double perKilogram = figure(metres, " m/kg");
                QVERIFY2(perPound > 0 && perKilogram > 0, qPrintable(where + ": " + text(metres)));
                // For 4956 in this gives about 277.5 m/kg. The sheet has 276.9, which is 0.6 away
                // where 1.1 is allowed. Small figures have less room: 432 in gives 24.19, and 24.1
                // is 0.09 away where 0.097 is allowed.
                const double exact = perPound * 0.0254 / 0.4536;
                QVERIFY2(
                    std::abs(perKilogram - exact) <= 0.004 * exact,
                    qPrintable(
                        QStringLiteral("%1: %2 for %3").arg(where).arg(perKilogram).arg(exact)));
                ++checked;
            }
        }
        // Five materials by six diameters are 30 pairs, less one "_" for each material. A figure
        // added to the sheet or taken from it changes this number.
        QCOMPARE(checked, 25);
    }

    // Qt Test calls this before each test function, and before each data row of one, so a
    // selection or a current cell does not carry over.
    void init() {
        // As the Deposition Rate window does before it makes its sheet.
        quorvane::ui::installSheetAccessibility();
        m_view = std::make_unique<InchesPerPoundView>();
        // The grid takes 626 by 204 pixels and its closing lines one more each way. The rest is
        // the white margin that bordersAsDrawn samples at x 627 and y 206.
        m_view->setGeometry(0, 0, 629, 208);
        m_view->show();
        // Positions, spans and painted pixels are asked for in the tests, so they wait until the
        // window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    // Takes the place of the base class's cleanup for Qt Test, which looks it up by name, and so
    // has to call that one itself, after the view is gone.
    void cleanup() {
        m_view.reset();
        WindowTest::cleanup();
    }

    void rows_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < expectedSheet().size(); ++row) {
            // Labelled from 1, as the rows of a sheet are, while the value handed to the test
            // counts from 0.
            QTest::addRow("row %d", row + 1) << row;
        }
    }

    // Texts, what a screen reader reads, alignment, weight, spans and edges,
    // row by row.
    void rows() {
        QFETCH(int, row);
        const ExpectedRow& expected = expectedSheet().at(row);
        const QAbstractItemModel& model = *m_view->model();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_view.get());
        // An interface that is no table returns null from tableInterface(), and the cells below
        // are reached through it.
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        // Unfocused: the current cell reads alone, without the headers it
        // says as the focus comes to it (see sheet_accessibility_test).
        m_view->clearFocus();
        for (int column = 0; column < 7; ++column) {
            const QModelIndex index = model.index(row, column);
            const QString where = QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row + 1);
            const QString text = expected.texts.at(column);
            QVERIFY2(index.data(Qt::DisplayRole).toString() == text, qPrintable(where));
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
            QVERIFY2(cell != nullptr, qPrintable(where));
            // A figure is read with its unit, a blank or "_" as no figure
            // (see sheet_accessibility_test), a material by its whole name,
            // every other cell as it shows.
            const QString name = cell->text(QAccessible::Name);
            if (row >= 2 && column >= 1) {
                // The part before the first space: "4956 in" gives "4956". The name must then
                // begin with "4956 ", whose space keeps a longer number such as 49560 from
                // passing.
                const QString figure = text.section(QLatin1Char(' '), 0, 0);
                QVERIFY2(text.isEmpty() || text == u"_" ? name == u"no figure"
                                                        : name.startsWith(figure + u' '),
                         qPrintable(where + ": " + name));
            } else if (row >= 2) {
                // Contained and not equal, because a row may show just a part of the name, as
                // "Stainless" and "(3xx Series)" do on their two rows.
                QVERIFY2(name.contains(text), qPrintable(where + ": " + name));
            } else {
                QCOMPARE(name, text);
            }
            // Stands before the check for a span, so it holds covered cells too: they must report
            // no edges of their own.
            QCOMPARE(index.data(InchesPerPoundModel::EdgesRole).toUInt(),
                     edgesFrom(expected.edges.at(column)));

            const int span = expected.spans.at(column);
            if (span == 0) {
                // Covered by the span of a cell to its left: empty and hidden.
                QVERIFY2(text.isEmpty(), qPrintable(where));
                // A point two pixels inside the place the cell would have. For a covered cell
                // indexAt answers with the cell whose span lies there: at C1 it gives column 1,
                // which is less than 2. Without the span it would give C1 itself.
                const int x = m_view->columnViewportPosition(column) + 2;
                const int y = m_view->rowViewportPosition(row) + 2;
                QVERIFY2(m_view->indexAt(QPoint(x, y)).column() < column, qPrintable(where));
                continue;
            }
            QCOMPARE(m_view->columnSpan(row, column), span);
            // Compares the whole flag value, so the bottom alignment is checked together with the
            // horizontal one.
            QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(),
                     static_cast<int>(alignmentFrom(expected.alignments.at(column))));
            QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(),
                     expected.weights.at(column) == u'B');
        }
    }

    void layout() {
        // These add up to 626, which the right end of the last cell below depends on; change a
        // width and that number changes with it.
        const QList<int> widths{74, 87, 86, 96, 98, 89, 96};
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(m_view->columnWidth(column), widths.at(column));
        }
        for (int row = 0; row < 12; ++row) {
            QCOMPARE(m_view->rowHeight(row), 17);
        }
        QCOMPARE(m_view->model()->rowCount(), 12);
        QCOMPARE(m_view->model()->columnCount(), 7);
        // The grid starts at the corner and fits, whole, in the view.
        QCOMPARE(m_view->visualRect(m_view->model()->index(0, 0)).topLeft(), QPoint(0, 0));
        const QRect last = m_view->visualRect(m_view->model()->index(11, 6));
        // QRect::right() is the last pixel inside, so 626 pixels from 0 end at 625; likewise 12
        // rows of 17 are 204 pixels and end at 203.
        QCOMPARE(last.right(), 625);
        QCOMPARE(last.bottom(), 203);
        // One pixel more to the right and below, since the closing lines of the grid are drawn at
        // x 626 and y 204, just outside the last cell.
        QVERIFY(m_view->viewport()->rect().contains(last.adjusted(0, 0, 1, 1)));
        // Qt's own grid would rule a line at each cell, also where the sheet has none, as around
        // the heading "Wire Diameter".
        QVERIFY(!m_view->showGrid());
    }

    // Arial (as substituted), 10 pt, black on white; each text fits the area
    // it is drawn in, also when the cell is selected.
    void cellsAreLegible() {
        const QAbstractItemModel& model = *m_view->model();
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QModelIndex index = model.index(row, column);
                const QString where = QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row + 1);
                const auto font = index.data(Qt::FontRole).value<QFont>();
                // family() is the name asked for; the QFontInfo below tells the font really found
                // for it. The widths measured further down hold for that font, so the machine
                // running the test needs it.
                QCOMPARE(font.family(), QStringLiteral("Arial"));
                QCOMPARE(font.pointSizeF(), 10.0);
                QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
                QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
                QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
                const QString text = index.data().toString();
                // An empty text has nothing to fit, but its font and colours have been checked by
                // now.
                if (text.isEmpty() || m_view->columnSpan(row, column) == 0) {
                    continue;
                }
                // Asked of the view and not taken from the cell's rectangle, so that the text is
                // measured against the room the view gives it.
                const QRect area = m_view->textArea(index);
                const QFontMetrics metrics(font);
                QVERIFY2(metrics.horizontalAdvance(text) <= area.width(), qPrintable(where));
                QVERIFY2(metrics.height() <= area.height(), qPrintable(where));
            }
        }
        // Selected cells take their colours from the view's palette and not from the model's
        // roles, so they are checked apart.
        const QPalette& palette = m_view->palette();
        QVERIFY(test::contrastRatio(palette.color(QPalette::HighlightedText),
                                    palette.color(QPalette::Highlight)) >= test::minimumContrast);
    }

    void cellsAreLegible_darkDesktop() {
        const QPalette original = QApplication::palette();
        QApplication::setPalette(test::darkPalette());
        // A second view, because m_view was made by init before the dark palette was set, and it
        // is the making of a view under that palette that is tried here.
        InchesPerPoundView view;
        // Put back before the checks: a failing QCOMPARE returns at once and would leave the dark
        // palette to the tests that follow.
        QApplication::setPalette(original);
        QCOMPARE(view.palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(view.palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(test::contrastRatio(view.palette().color(QPalette::HighlightedText),
                                    view.palette().color(QPalette::Highlight)) >=
                test::minimumContrast);
    }

    // The edges as drawn: every grid-line segment of every cell is black
    // exactly where the expected sheet gives the cell or its neighbour an
    // edge there, and the pixels beyond the grid are white.
    void bordersAsDrawn() {
        // So that no mark of the focused cell lies over a line that is sampled.
        m_view->clearFocus();
        // Grabbed from the viewport, so that the cell positions below serve as pixel positions;
        // this holds at a device pixel ratio of 1.
        const QImage image = m_view->viewport()->grab().toImage();
        // Gives no edges outside the grid, so the cells at its rim can ask for a neighbour without
        // a case of their own.
        const auto edges = [&](int row, int column) -> unsigned {
            if (row < 0 || row >= 12 || column < 0 || column >= 7) {
                return 0U;
            }
            return edgesFrom(expectedSheet().at(row).edges.at(column));
        };
        // Walks left to the cell whose span covers this one: from G1 it goes to B1. A cell that is
        // not covered gives its own column.
        const auto spanStart = [&](int row, int column) {
            while (column > 0 && expectedSheet().at(row).spans.at(column) == 0) {
                --column;
            }
            return column;
        };
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QString where = QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row + 1);
                const int x = m_view->columnViewportPosition(column);
                const int y = m_view->rowViewportPosition(row);
                const int w = m_view->columnWidth(column);
                const int h = m_view->rowHeight(row);
                // Taken from the start of the span, so C1 to G1 answer with the edges of B1, which
                // has none: the line above them and the one to the right of G1 must be missing.
                const unsigned own = edges(row, spanStart(row, column));
                // Inside a span there is no grid line, only the text laid over it.
                const bool spanInside = expectedSheet().at(row).spans.at(column) == 0;
                // Two neighbours share one line, drawn at the left cell's end, so either may ask
                // for it. B1 has no left edge, but A1 has a right one, and the line at x 74 must
                // be black.
                const bool left = (own & quorvane::ui::LeftEdge) != 0U ||
                                  (edges(row, column - 1) & quorvane::ui::RightEdge) != 0U;
                const bool top = (own & quorvane::ui::TopEdge) != 0U ||
                                 (edges(row - 1, column) & quorvane::ui::BottomEdge) != 0U;
                if (!spanInside) {
                    // Sampled half way down the side, clear of the corners where other lines meet.
                    // The comparison works both ways: a line that should not be there fails too.
                    QVERIFY2(isBlack(image.pixel(x, y + h / 2)) == left,
                             qPrintable(where + " left"));
                }
                QVERIFY2(isBlack(image.pixel(x + w / 2, y)) == top, qPrintable(where + " top"));
                // Lines are otherwise checked from the cell to their right or below; the last
                // column and the last row have no such cell, so their closing lines are looked at
                // here.
                if (column == 6) {
                    const bool right = (own & quorvane::ui::RightEdge) != 0U;
                    QVERIFY2(isBlack(image.pixel(x + w, y + h / 2)) == right,
                             qPrintable(where + " right"));
                }
                if (row == 11) {
                    const bool bottom = (own & quorvane::ui::BottomEdge) != 0U;
                    QVERIFY2(isBlack(image.pixel(x + w / 2, y + h)) == bottom,
                             qPrintable(where + " bottom"));
                }
            }
        }
        // Both points lie past the closing lines at x 626 and y 204, so a line running on beyond
        // the grid would show.
        QCOMPARE(image.pixel(627, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(300, 206), qRgb(255, 255, 255));
    }

    // Tries each way in: the item's flag, a write straight to the model, and then a double click,
    // F2 and typing, which are the usual ways to open an editor in a Qt table.
    void cellsCannotBeEdited() {
        QAbstractItemModel& model = *m_view->model();
        const QModelIndex b7 = model.index(6, 1);
        QVERIFY(!model.flags(b7).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.setData(b7, QStringLiteral("1")));
        // F2 and typed keys act on the current cell, so it has to be this one for them to mean
        // anything.
        m_view->setCurrentIndex(b7);
        const QPoint centre = m_view->visualRect(b7).center();
        // Mouse events of an item view arrive at its viewport, while the keys below go to the view
        // itself.
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, centre);
        QTest::keyClick(m_view.get(), Qt::Key_F2);
        QTest::keyClicks(m_view.get(), QStringLiteral("9"));
        // A line edit is what Qt opens for a text by default. The search goes through all levels,
        // so one inside the viewport would be found.
        QVERIFY(m_view->findChild<QLineEdit*>() == nullptr);
        // Neither the refused write of "1" nor the typed "9" may have left a trace.
        QCOMPARE(b7.data().toString(), QStringLiteral("14412 in"));
    }

    // The copied text has a tab between columns and a line break between rows, with none after the
    // last.
    void copiesTheSelection_data() {
        QTest::addColumn<QPoint>("from");  // column, row
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("copied");
        QTest::newRow("one cell") << QPoint(0, 10) << QPoint(0, 10) << QStringLiteral("Sillicon");
        QTest::newRow("aluminum .030 and .035")
            << QPoint(1, 6) << QPoint(2, 7)
            << QStringLiteral("14412 in\t10596 in\n805.3 m/kg\t592.1 m/kg");
        // The blank under "_" still gives its tab, so the second line starts with one and 358.1
        // m/kg stays in the column of 6408 in.
        QTest::newRow("empty cells stay in place")
            << QPoint(3, 6) << QPoint(4, 7) << QStringLiteral("_\t6408 in\n\t358.1 m/kg");
    }
    void copiesTheSelection() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, copied);
        // The copy keys need the focus, which a widget has only in an active window; hence the
        // wait before setFocus.
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        m_view->setFocus();
        const QAbstractItemModel& model = *m_view->model();
        // The two cells are opposite corners, top left and bottom right, of the block selected,
        // and what was selected before is dropped.
        m_view->selectionModel()->select(
            QItemSelection(model.index(from.y(), from.x()), model.index(to.y(), to.x())),
            QItemSelectionModel::ClearAndSelect);
        // Emptied first, so that a text left by an earlier data row cannot pass for this one's
        // copy.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(m_view.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

private:
    // The view has no parent, so this is its one owner. It is set from init to cleanup and empty
    // outside them.
    std::unique_ptr<InchesPerPoundView> m_view;
};

// Makes the application object that widgets need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(InchesPerPoundSheetTest)
#include "inches_per_pound_sheet_test.moc"
