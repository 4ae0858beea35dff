/*
 * Prints from the program's windows, reads the PDF back and compares its text with what the
 * windows and the core functions give for the same choice. Where a ScopedPrintDesk stands in for
 * the print dialog, its answer, file and page range are set before Print is triggered, and its
 * counts, offers and failures are read straight after. The short write runs in a child process,
 * the desktop's own dialog is worked through a desk defined here, and page selection, orientation
 * and painting are checked by direct calls. Expected texts come largely from the form and chart
 * under test, so the choice has to be made first.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/phrases.h"
#include "core/printed_page.h"
#include "core/section_choice.h"
#include "core/settings_card.h"
#include "core/settings_chart.h"
#include "support/form1_probe.h"
#include "support/print_desk.h"
#include "support/process.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/main/message_line.h"
#include "ui/shared/page_painter.h"
#include "version.h"

using quorvane::ui::test::Choice;
using quorvane::ui::test::PdfContent;
using quorvane::ui::test::ScopedPrintDesk;
using quorvane::ui::test::TestPrintDesk;

// The test tables have columns of these types. QTest carries a column's values by Qt's meta-type
// system, so the types are declared to it here, at global scope and ahead of the first addColumn
// that names them.
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(QPrinter::PrintRange)

namespace {

// A cell ends at two or more white-space characters, so a single space stays inside it: "a b   c"
// gives "a b" and "c". Indentation at the start of a line gives no empty cell, because empty parts
// are skipped.
QStringList cellsOf(const QString& cardLine) {
    return cardLine.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
}

// A file that cannot be opened and an empty file both give an empty array. A comparison with this
// result therefore proves that a file is there only if the expected bytes are not empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a temporary file left behind under a name that starts with a
// dot shows up in the comparison.
QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// Text for failure messages. The page count is filled in first; the size and the lines then go in
// together in one call, so that a "%" and digit within the printed text is not taken for a place
// marker.
QString describe(const PdfContent& content) {
    return QStringLiteral("%1 page(s), %2:\n%3")
        .arg(content.pages)
        .arg(content.pageSize, content.lines.join(QLatin1Char('\n')));
}

// The steel section's chart under CO2, as a printed page.
quorvane::PrintedPage steelChartPage() {
    // Built from the core functions alone, so the tests of orientation and painting need neither a
    // window nor a desk. The date is a fixed text, which keeps the page the same on every run.
    const quorvane::SettingsChart steel = quorvane::settingsChart(
        quorvane::selectedSection(quorvane::parameterTable(), 1, "Steel"), "CO2");
    return quorvane::chartPage(steel, "Quorvane", "2031-05-06");
}

// The desktop's own dialog, over a documents folder and a date of the test.
class DesktopDialogDesk final : public quorvane::ui::PrintDesk {
public:
    explicit DesktopDialogDesk(QString documents) : m_documents(std::move(documents)) {}

    // The dialog is the real one. The callback is handed on as it came, so the caller's print goes
    // on from the dialog's answer just as it would under the desktop's desk.
    void askToPrint(QPrinter& printer, QWidget* parent, const quorvane::ui::PrintOffer& offer,
                    std::function<void(bool)> chosen) override {
        m_desktop.askToPrint(printer, parent, offer, std::move(chosen));
    }
    // Failures are collected and no box is opened, so a test can check that there were none and
    // quote them if there were.
    void showFailure(QWidget* /*parent*/, const QString& message) override { failures << message; }
    [[nodiscard]] QDate today() const override { return {2031, 5, 6}; }
    // The suggested file lies in this folder, so a temporary directory here keeps what the dialog
    // writes inside the test.
    [[nodiscard]] QString documentsFolder() const override { return m_documents; }

    QStringList failures;

private:
    // A member and not a local of askToPrint, since askToPrint returns while the dialog is still
    // open: the test finds the dialog and fills it in after the trigger has returned.
    quorvane::ui::DesktopPrintDesk m_desktop;
    QString m_documents;
};

// Puts a DesktopDialogDesk in for its life, and the desk it replaced back.
class DeskInPlace {
public:
    // Gives the caller a plain pointer through the reference, for reading the failures, while the
    // ownership goes to the program with the unique_ptr. The pointer is good only as long as this
    // object lives. The desk handed back by the exchange is kept for the destructor.
    DeskInPlace(DesktopDialogDesk*& desk, const QString& documents) {
        desk = new DesktopDialogDesk(documents);
        m_replaced = quorvane::ui::replacePrintDesk(std::unique_ptr<quorvane::ui::PrintDesk>(desk));
    }
    // The exchange hands back the test's desk, and as nobody takes it, it is destroyed here.
    // Windows that may still use the desk should be declared after this object, so that they go
    // first.
    ~DeskInPlace() { quorvane::ui::replacePrintDesk(std::move(m_replaced)); }
    // Neither copied nor moved: a second holder would put a desk back a second time, and the one
    // emptied by a move would put back a null one.
    DeskInPlace(const DeskInPlace&) = delete;
    DeskInPlace& operator=(const DeskInPlace&) = delete;
    DeskInPlace(DeskInPlace&&) = delete;
    DeskInPlace& operator=(DeskInPlace&&) = delete;

private:
    std::unique_ptr<quorvane::ui::PrintDesk> m_replaced;
};

}  // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row, so the two names
// have to be changed together.
class PrintingTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void settingsPrintOnOnePage_data() {
        QTest::addColumn<Choice>("choice");
        // The object name of the radio button that the test clicks, not the text of a unit.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QPageSize::PageSizeId>("sheet");
        // Whether the page should give a recommendation. The two false rows get there differently,
        // one through a gas left unchosen and one through a full choice that has no settings, and
        // both must print the reason.
        QTest::addColumn<bool>("recommended");
        const Choice dual{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"};
        QTest::newRow("dual row, A4") << dual << "Option1" << QPageSize::A4 << true;
        QTest::newRow("dual row, Letter") << dual << "Option1" << QPageSize::Letter << true;
        QTest::newRow("short-circuit row, CM / M")
            << Choice{1, "Steel", "22 ga", "CO2", ".030"} << "Option2" << QPageSize::Letter << true;
        QTest::newRow("incomplete choice") << Choice{1, "Steel", "1/8", "Please Specify", ".035"}
                                           << "Option1" << QPageSize::A4 << false;
        QTest::newRow("no settings") << Choice{1, "Aluminum", "1/4", "ARGON", ".035"} << "Option1"
                                     << QPageSize::Letter << false;
        QTest::newRow("flux-cored wire, MM / S")
            << Choice{2, "Please Specify", "3/8", "CO2", ".094"} << "Option3" << QPageSize::A4
            << true;
    }
    // The page holds the program and version, the date, the choice line, every
    // line of the settings card with its cells in order, every figure the
    // window shows, and the note; on one sheet of the chosen size.
    void settingsPrintOnOnePage() {
        QFETCH(Choice, choice);
        QFETCH(QString, unit);
        QFETCH(QPageSize::PageSizeId, sheet);
        QFETCH(bool, recommended);
        const QTemporaryDir dir;
        // Declared before the form, so that the form is destroyed first and the desk is still in
        // place while it closes. The answer, file and sheet are set before the trigger, because
        // the print is over when trigger() returns.
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("settings.pdf"));
        desk->pageSize = QPageSize(sheet);

        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, choice);
        // Clicked after the choice is made, so the labels and port texts compared below are in the
        // unit of the row, and the page has to follow them.
        form->findChild<QRadioButton*>(unit)->click();
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        // One trigger asks exactly once. The orientation is what the program proposed to the desk
        // before any answer.
        QCOMPARE(desk->asked, 1);
        QCOMPARE(desk->offeredOrientation, QPageLayout::Portrait);
        QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));

        const PdfContent pdf = quorvane::ui::test::readPdf(desk->file);
        const QString all = describe(pdf);
        QCOMPARE(pdf.pages, 1);
        QVERIFY2(pdf.pageSize.contains(sheet == QPageSize::A4 ? "(A4)" : "(letter)"),
                 qPrintable(pdf.pageSize));
        const auto has = [&pdf](const QStringList& texts) {
            return quorvane::ui::test::hasLineWith(pdf.lines, texts);
        };
        QVERIFY2(has({QStringLiteral("Quorvane " QUORVANE_FULL_VERSION)}), qPrintable(all));
        QVERIFY2(has({"2031-05-06"}), qPrintable(all));
        // The expected card is worked out from the form's own port and wire type after the choice,
        // so a change in the tables needs no change here. What is tested is that the page agrees
        // with the program.
        const std::string card =
            quorvane::settingsCard(form->port(), form->lookup().state().WireType);
        // Expected in all six rows, the two without a recommendation included: the polarity does
        // not wait for settings to be found.
        QVERIFY2(has({QStringLiteral("Polarity: DCEP (electrode positive)")}), qPrintable(all));
        // Blank lines of the card are skipped, as they have no text to look for. Table lines are
        // compared by cell because the gaps between the cells may differ between the card and the
        // page.
        for (const QString& line : QString::fromStdString(card).split('\n', Qt::SkipEmptyParts)) {
            // The choice line whole; the table's lines cell by cell.
            const QStringList cells = line.contains(", ") ? QStringList{line} : cellsOf(line);
            QVERIFY2(has(cells), qPrintable(cells.join(" | ") + "\n" + all));
        }
        for (const char* name :
             {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8"}) {
            QVERIFY2(has({quorvane::ui::test::label(*form, name)->text()}), name);
        }
        // The deposition rates as the window shows them, without the unit.
        for (const char* name : {"Label15", "Label16"}) {
            // Keeps what stands before the first double space, so a label reading "4.1  unit"
            // gives "4.1". A label without a double space is looked for whole.
            const QString rate = quorvane::ui::test::label(*form, name)->text().section("  ", 0, 0);
            QVERIFY2(has({rate}), name);
        }
        QVERIFY2(has({"Note: these settings are a starting point."}), qPrintable(all));
        // The choice heads the page; volts, amps and wire feed are read from
        // a metre away: at least 20 points high.
        QVERIFY2(pdf.lines.join('\n').trimmed().startsWith(
                     QString::fromStdString(card.substr(0, card.find('\n')))),
                 qPrintable(all));
        // The lines used so far carry no sizes, so the words are read separately with their
        // heights.
        const QList<quorvane::ui::test::PdfWord> words = quorvane::ui::test::pdfWords(desk->file);
        for (const quorvane::OutputField field :
             {quorvane::OutputField::VoltsSC, quorvane::OutputField::AmpsSP,
              quorvane::OutputField::WireFeedSC}) {
            // The figure alone, up to the first space, since the unit is a word of its own in the
            // PDF: "18 volts" would give "18".
            const QString figure =
                QString::fromUtf8(form->port().outputText(field).data()).section(' ', 0, 0);
            // Takes the first word in the list that equals the figure. If the same number came
            // earlier in small type, that one would be measured and the height check would fail.
            const auto found = std::find_if(words.begin(), words.end(),
                                            [&figure](const auto& w) { return w.text == figure; });
            QVERIFY2(found != words.end(), qPrintable(figure));
            QVERIFY2(found->height >= 20.0,
                     qPrintable(figure + " " + QString::number(found->height)));
        }
        // A weld record to fill in by hand.
        for (const char* record : {"Job", "Welder", "Machine", "Wire classification", "Gas flow",
                                   "Notes", "Date checked"}) {
            QVERIFY2(has({QString::fromLatin1(record)}), record);
        }
        // Tested both ways: the line has to be there when nothing is recommended, and has to be
        // absent when something is.
        QCOMPARE(has({QString::fromLatin1(quorvane::phrases::noRecommendationLine.text.data())}),
                 !recommended);
        // And why, as the message line says it.
        const QString reason = form->findChild<quorvane::ui::MessageLine*>()->reason();
        // The window's reason is empty exactly when there is a recommendation, so the page and the
        // message line cannot disagree about which case this is.
        QCOMPARE(reason.isEmpty(), recommended);
        if (!recommended) {
            // Only the first 24 characters are looked for, so a long reason may be broken over
            // several lines of the page as long as the break comes after them.
            QVERIFY2(has({reason.left(24)}), qPrintable(reason + "\n" + all));
        }
    }

    // Neither an answer nor a file is set, as only the asking counts here. The key goes to the
    // window itself, so the shortcut has to work without the menu being open.
    void ctrlPAsksToPrint() {
        ScopedPrintDesk desk;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(desk->asked, 1);
    }

    void ctrlPInTheChartPrintsTheChart() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("chart.pdf"));
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Aluminum", "1/8", "ARGON", ".035"});
        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        // A shortcut is carried out only in the active window, so the key must not be sent before
        // the chart has become active.
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(desk->asked, 1);
        // The count of one would be the same if the main window had taken the key. The chart's
        // heading in the file is what shows that the chart was printed.
        QVERIFY(quorvane::ui::test::hasLineWith(quorvane::ui::test::readPdf(desk->file).lines,
                                                {"Solid wire on aluminum, any gas"}));
    }

    void cancelPrintsNothing() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        // A file is named although the answer is Cancel: a print that went ahead regardless would
        // leave it in the directory, where the check for an empty directory would find it.
        desk->file = dir.filePath(QStringLiteral("settings.pdf"));
        desk->answer = TestPrintDesk::Answer::Cancel;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        // Counted after the form is shown and before the print. An equal count afterwards means
        // that the cancelled print left no box or other window behind.
        const auto windows = QApplication::topLevelWidgets().size();
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        QCOMPARE(desk->asked, 1);
        QVERIFY(desk->failures.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void unwritableFile_data() {
        // The path below the temporary directory. The first row fails because the parent folders
        // do not exist, the second because the path is itself a folder.
        QTest::addColumn<QString>("relative");
        QTest::newRow("in a missing folder") << "missing/folder/settings.pdf";
        QTest::newRow("a folder") << "folder";
    }
    // Nothing is written, and the user is told the file and the reason.
    void unwritableFile() {
        QFETCH(QString, relative);
        const QTemporaryDir dir;
        // Made for both rows, though only one of them prints to it, so that the listing expected
        // at the end is the same for both.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(relative);
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        QCOMPARE(desk->failures.size(), 1);
        const QString failure = desk->failures.front();
        QVERIFY2(failure.startsWith("The file " + desk->file + " could not be written: "),
                 qPrintable(failure));
        // The reason comes from the system and its words are not fixed here; it is enough that
        // some text follows the colon.
        QVERIFY2(failure.size() > ("The file " + desk->file + " could not be written: ").size(),
                 qPrintable(failure));
        // Nothing half-written: no file, and no temporary one beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"folder"}));
        // With the folder itself as the target, a stray file could also have landed inside it,
        // where the listing above does not look.
        QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    }

    // A real short write: the page printed by a process of its own whose
    // file-size limit (4 KiB, with SIGXFSZ ignored) stops the file part way,
    // as a full disk does. The failure box names the file and the system's
    // reason; no file is left where there was none, and a file that was
    // there keeps every byte. Without the limit the same page prints whole.
    void shortWriteLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("existing");
        // In bytes, and 0 for none. The two rows without a limit are the counterpart of the
        // others: they show that the same child prints the whole page when nothing stops it, so
        // the failures do come from the limit.
        QTest::addColumn<int>("limit");
        QTest::newRow("settings page, new file") << "settings" << false << 4096;
        QTest::newRow("settings page, existing file") << "settings" << true << 4096;
        QTest::newRow("chart, new file") << "chart" << false << 4096;
        QTest::newRow("chart, existing file") << "chart" << true << 4096;
        QTest::newRow("settings page, existing file, no limit") << "settings" << true << 0;
        QTest::newRow("chart, new file, no limit") << "chart" << false << 0;
    }
    void shortWriteLeavesTheFileAsItWas() {
        QFETCH(QString, what);
        QFETCH(bool, existing);
        QFETCH(int, limit);
        const QTemporaryDir dir;
        // A directory apart from the one printed into, so that settings and caches written by the
        // child do not turn up among the entries that are compared.
        const QTemporaryDir home;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        QByteArray before;
        if (existing) {
            // Larger than the limit, so that only the new file's writes can
            // be what the limit stops.
            before = QByteArray("The page printed before, kept byte for byte.\n").repeated(200);
            // The 45-byte line taken 200 times makes 9000 bytes, over twice the 4096 of the limit.
            // The file object ends with this block, which flushes and closes it before the child
            // starts, so the child finds all the bytes on disk.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        // The order is the one the child reads: what to print, the file, the limit. It refuses any
        // other number of arguments.
        quorvane::test::ProcessSetup setup{
            .arguments = {what.toStdString(), file.toStdString(), std::to_string(limit)}};
        // Nothing of the user's own: the child's settings and caches go to a
        // folder of the test.
        for (const char* variable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            setup.environment.emplace_back(variable, home.path().toStdString());
        }
        const quorvane::test::ProcessResult run =
            quorvane::test::runProgram(QUORVANE_PRINT_TO_FILE_PATH, setup);
        // A failed print also ends with 0. Another status means that the child did not get as far
        // as printing, for example because its window did not show, and its error output then says
        // why.
        QVERIFY2(run.status == 0, run.err.c_str());
        const QString failures = QString::fromStdString(run.out);
        if (limit == 0) {
            QCOMPARE(failures, QString());
            // One entry, hidden ones counted: a finished print leaves no temporary file beside the
            // page.
            QCOMPARE(entriesOf(dir.path()), QStringList({"page.pdf"}));
            // The steel chart prints a page for each of its three gases.
            QCOMPARE(quorvane::ui::test::readPdf(file).pages, what == u"chart" ? 3 : 1);
            return;
        }
        // Compared whole, so one box and no second one. The reason is built with strerror from the
        // same error number, so the wording follows the system the test runs on and is not written
        // out here.
        QCOMPARE(failures, QStringLiteral("failure: The file %1 could not be written: %2\n")
                               .arg(file, QString::fromLocal8Bit(std::strerror(EFBIG))));
        if (existing) {
            QCOMPARE(entriesOf(dir.path()), QStringList({"page.pdf"}));
            // All 9000 bytes are compared, not just the size, so a file partly overwritten in
            // place would be noticed.
            QVERIFY(contentOf(file) == before);
        } else {
            QCOMPARE(entriesOf(dir.path()), QStringList());
        }
    }

    // The desktop's failure box: a warning over the window, not blocking it,
    // in the words it is given.
    void failureIsShownInAMessageBox() {
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        // Called directly and not put in place of the program's desk, since only its failure box
        // is under test.
        quorvane::ui::DesktopPrintDesk desk;
        const QString message = QStringLiteral("The file /x/y.pdf could not be written: No room");
        desk.showFailure(form.get(), message);
        // Looked up below the form, so the box must have the window it was given as its parent.
        // That this line is reached with the box still open shows that showFailure does not wait
        // for an answer.
        auto* box = form->findChild<QMessageBox*>(QStringLiteral("printFailure"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->text(), message);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        // Closed by the test, so that no modal box is still open over the form when the form is
        // destroyed.
        box->accept();
    }

    // The dialog is offered a PDF file named from the choice, in the desk's
    // documents folder, and a document of the same name; the chart's names
    // its section and gas.
    void theDialogSuggestsAFileNamedFromTheChoice() {
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::Cancel;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, Choice{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"});
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        // A slash cannot stand in a file name: "1/8" becomes "1-8", and "AR 98% / CO2 2%" loses
        // its slash and percent signs and becomes "AR 98 CO2 2". The wire size keeps its leading
        // point, hence " .035.pdf".
        QCOMPARE(desk->offeredFile,
                 QStringLiteral("/nonexistent/Documents/Steel 1-8 AR 98 CO2 2 .035.pdf"));
        QCOMPARE(desk->offeredDocName, QStringLiteral("Steel 1-8 AR 98 CO2 2 .035.pdf"));
        QCOMPARE(desk->offeredPages, 1);
        // The printer has no file of its own: the dialog keeps the desktop's
        // printer rather than preselecting "Print to File".
        QCOMPARE(desk->printerFile, QString());

        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        QCOMPARE(desk->offeredFile,
                 QStringLiteral("/nonexistent/Documents/Chart Steel AR 98 CO2 2.pdf"));
        // The three gases of the steel section, a page for each, although the chart on screen
        // shows one.
        QCOMPARE(desk->offeredPages, 3);
        QCOMPARE(desk->printerFile, QString());
        // The same desk served both windows, so its count runs on: one for the settings page and
        // one for the chart.
        QCOMPARE(desk->asked, 2);
    }

    void refusingPrinter() {
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::RefusingPrinter;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        // No print server here: the desktop's printer takes no job, and says
        // so in the words for a printer without a name.
        QCOMPARE(desk->failures, QStringList({"The printer did not accept the job."}));
    }

    // The chart's first page, the chart on screen: its heading, a header row
    // of electrodes and one row a thickness, each cell's lines in order, in
    // landscape.
    void chartPrintsItsHeadingAndRows_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        // The pages of the whole document: three where the section has three gases, one for
        // aluminum, whose single chart holds for any gas.
        QTest::addColumn<int>("pages");
        QTest::newRow("steel, four electrodes")
            << Choice{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"} << QPageLayout::Landscape << 3;
        QTest::newRow("aluminum, three")
            << Choice{1, "Aluminum", "1/8", "ARGON", ".035"} << QPageLayout::Landscape << 1;
        QTest::newRow("flux-cored, three")
            << Choice{2, "", "1/8", "None", ".045"} << QPageLayout::Landscape << 3;
    }
    void chartPrintsItsHeadingAndRows() {
        QFETCH(Choice, choice);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(int, pages);
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("chart.pdf"));
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, choice);
        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
        const PdfContent pdf = quorvane::ui::test::readPdf(desk->file);
        const QString all = describe(pdf);
        QCOMPARE(pdf.pages, pages);
        QCOMPARE(pdf.sheets.size(), pages);
        QCOMPARE(desk->offeredOrientation, orientation);
        // Only the first sheet is compared with the window, since it is the one for the gas on
        // screen; the other sheets hold other gases.
        const QStringList& sheet = pdf.sheets.front();
        const auto has = [&sheet](const QStringList& texts) {
            return quorvane::ui::test::hasLineWith(sheet, texts);
        };
        // The chart as the window holds it gives the expected headings and cells, so the test
        // needs no figures of its own.
        const quorvane::SettingsChart& content = chart->chart();
        // The section and gas head the page.
        QVERIFY2(sheet.join('\n').trimmed().startsWith(QString::fromStdString(content.heading())),
                 qPrintable(all));
        QVERIFY2(has({"settings chart"}), qPrintable(all));
        QVERIFY2(has({QString::fromStdString(content.heading())}), qPrintable(all));
        QVERIFY2(has({"2031-05-06"}), qPrintable(all));
        QStringList header{"Thickness"};
        for (const std::string& electrode : content.electrodes) {
            header << QString::fromStdString(electrode);
        }
        QVERIFY2(has(header), qPrintable(all));
        // A row's first lines side by side on one text line, its second
        // lines on the next.
        for (std::size_t r = 0; r < content.thicknesses.size(); ++r) {
            QStringList first{QString::fromStdString(content.thicknesses[r])};
            QStringList second;
            for (std::size_t c = 0; c < content.electrodes.size(); ++c) {
                // front() needs at least one line, so a cell has to hold some text even where
                // there are no settings for it.
                const auto& lines = content.cell(r, c).lines;
                first << QString::fromStdString(lines.front());
                // A cell of one line adds nothing here, so the second list can be shorter than the
                // row, and stays empty when no cell has a second line.
                if (lines.size() > 1) {
                    second << QString::fromStdString(lines[1]);
                }
            }
            const auto at = std::find_if(sheet.begin(), sheet.end(), [&](const QString& l) {
                return quorvane::ui::test::hasLineWith({l}, first);
            });
            QVERIFY2(at != sheet.end(), qPrintable(first.join(" | ") + "\n" + all));
            if (!second.isEmpty()) {
                // The row may be on the last text line of the sheet, so the next position is
                // compared with the end before it is read.
                QVERIFY2(std::next(at) != sheet.end() &&
                             quorvane::ui::test::hasLineWith({*std::next(at)}, second),
                         qPrintable(second.join(" | ") + "\n" + all));
            }
        }
        QVERIFY2(has({"Each cell: volts / wire feed speed"}), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("main window")), qPrintable(all));
        // Only the label is looked for; the polarity of each gas is compared in full in
        // chartPrintsAPageForEveryGas.
        QVERIFY2(has({"Polarity: "}), qPrintable(all));
    }

    // The chart's Print offers a page for every gas of the section, the
    // chart's own first and the others in list order, each headed by its
    // section and gas, numbered, with its own polarity; the dialog's page
    // range, "Current Page" and "Reverse" choose which are printed.
    void chartPrintsAPageForEveryGas_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<int>("ownGas");  // the item picked in the chart's gas box; -1: none
        QTest::addColumn<QPrinter::PrintRange>("range");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QStringList>("headings");  // as printed, in order
        // The number printed on each page. An empty text stands for a document of one page, which
        // carries no number.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("polarities");
        const Choice steel{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"};
        const QString steelAr98 = QStringLiteral("Solid wire on steel, gas AR 98% / CO2 2%");
        const QString steelCo2 = QStringLiteral("Solid wire on steel, gas CO2");
        const QString steelAr75 = QStringLiteral("Solid wire on steel, gas AR 75% / CO2 25%");
        const QString positive = QStringLiteral("DCEP (electrode positive)");
        const QString selfShielded = QStringLiteral(
            "DCEN (electrode negative) for most self-shielded wire; check the wire's label");
        const QString gasShielded = QStringLiteral(
            "DCEP (electrode positive) for most gas-shielded wire; check the wire's label");
        const QStringList threeOf{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"};
        QTest::newRow("steel, every page") << steel << -1 << QPrinter::AllPages << "" << false
                                           << QStringList{steelAr98, steelCo2, steelAr75} << threeOf
                                           << QStringList{positive, positive, positive};
        // Numbers belong to the whole document and not to the selection, so page 2 printed alone
        // still reads "Page 2 of 3".
        QTest::newRow("steel, page 2 alone")
            << steel << -1 << QPrinter::PageRange << "2" << false << QStringList{steelCo2}
            << QStringList{"Page 2 of 3"} << QStringList{positive};
        // The range is applied first and the order after it: 2-3 selects CO2 and AR 75% / CO2 25%,
        // and last page first then prints page 3 ahead of page 2, each with its own number.
        QTest::newRow("steel, pages 2 to 3, last first")
            << steel << -1 << QPrinter::PageRange << "2-3" << true
            << QStringList{steelAr75, steelCo2} << QStringList{"Page 3 of 3", "Page 2 of 3"}
            << QStringList{positive, positive};
        QTest::newRow("steel, pages 1 and 3")
            << steel << -1 << QPrinter::PageRange << "1,3" << false
            << QStringList{steelAr98, steelAr75} << QStringList{"Page 1 of 3", "Page 3 of 3"}
            << QStringList{positive, positive};
        QTest::newRow("steel, the current page: the chart on screen")
            << steel << -1 << QPrinter::CurrentPage << "" << false << QStringList{steelAr98}
            << QStringList{"Page 1 of 3"} << QStringList{positive};
        // The main window has no gas chosen here, so the chart's own box decides. Item 1 is picked
        // in it, and the gas picked becomes page 1.
        QTest::newRow("stainless, the gas picked in the chart")
            << Choice{1, "Stainless", "1/8", "Please Specify", ".035"} << 1 << QPrinter::AllPages
            << "" << false
            << QStringList{"Solid wire on stainless, gas AR 98% / CO2 2%",
                           "Solid wire on stainless, gas HE + AR + CO2"}
            << QStringList{"Page 1 of 2", "Page 2 of 2"} << QStringList{positive, positive};
        QTest::newRow("aluminum, one page for any gas")
            << Choice{1, "Aluminum", "1/8", "ARGON", ".035"} << -1 << QPrinter::AllPages << ""
            << false << QStringList{"Solid wire on aluminum, any gas"} << QStringList{""}
            << QStringList{positive};
        // The chosen CO2 comes first and the others keep their list order. The middle page is the
        // one without gas, and it alone has the negative polarity, so a polarity taken from the
        // first page for all of them would fail.
        QTest::newRow("flux-cored, gas-shielded first")
            << Choice{2, "", "1/8", "CO2", ".045"} << -1 << QPrinter::AllPages << "" << false
            << QStringList{"Flux-cored wire, gas CO2", "Flux-cored wire, gas None",
                           "Flux-cored wire, gas AR 75% / CO2 25%"}
            << threeOf << QStringList{gasShielded, selfShielded, gasShielded};
    }
    void chartPrintsAPageForEveryGas() {
        QFETCH(Choice, choice);
        QFETCH(int, ownGas);
        QFETCH(QPrinter::PrintRange, range);
        QFETCH(QString, ranges);
        QFETCH(bool, reversed);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, polarities);
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("chart.pdf"));
        // Stands for what a user sets in the dialog, and so has to be in the desk before Print is
        // clicked.
        desk->range = range;
        desk->ranges = QPageRanges::fromString(ranges);
        desk->order = reversed ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, choice);
        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        if (ownGas >= 0) {
            auto* gas = chart->findChild<QComboBox*>(QStringLiteral("chartGas"));
            QVERIFY(gas->isVisibleTo(chart));
            gas->setCurrentIndex(ownGas);
            // setCurrentIndex does not send activated, which Qt keeps for a choice made by the
            // user. It is sent by hand so that the chart reacts as it does to a real pick.
            emit gas->activated(ownGas);
        }
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
        // The dialog is offered every gas's page, whatever it chose of them.
        const int gases = numbers.front().isEmpty() ? 1 : numbers.front().section(' ', -1).toInt();
        // The count is the last word of the first number: "Page 2 of 3" gives 3, though that row
        // prints a single page. An empty number gives 1.
        QCOMPARE(desk->offeredPages, gases);
        const PdfContent pdf = quorvane::ui::test::readPdf(desk->file);
        const QString all = describe(pdf);
        QCOMPARE(pdf.pages, headings.size());
        QCOMPARE(pdf.sheets.size(), headings.size());
        for (qsizetype i = 0; i < headings.size(); ++i) {
            const QStringList& sheet = pdf.sheets[i];
            const QString text = sheet.join('\n');
            // The line break is part of the comparison, so the heading must fill its line: "gas
            // CO2" does not match a longer heading that merely starts the same way.
            QVERIFY2(text.trimmed().startsWith(headings[i] + '\n'), qPrintable(all));
            if (numbers[i].isEmpty()) {
                // A document of one page must not be numbered at all, not even as page 1 of 1.
                QVERIFY2(!text.contains(QStringLiteral("Page ")), qPrintable(all));
            } else {
                QVERIFY2(quorvane::ui::test::hasLineWith(sheet, {numbers[i]}), qPrintable(all));
            }
            // The polarity of the page's own gas, whole, on its line.
            QVERIFY2(text.simplified().contains("Polarity: " + polarities[i] + ' '),
                     qPrintable(all));
        }
    }

    // A page range that holds none of the document's pages prints nothing
    // and says so.
    void aRangeOfNoPageOfTheDocumentPrintsNothing() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("chart.pdf"));
        desk->range = QPrinter::PageRange;
        desk->ranges = QPageRanges::fromString(QStringLiteral("4-5"));
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".035"});
        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        // The whole list is compared, so there is one message and no second one about the file.
        // The range 4-5 lies wholly past the three pages.
        QCOMPARE(
            desk->failures,
            QStringList{"None of the pages chosen is in the document, which has pages 1 to 3."});
        // Not even an empty file: the selection has to be found empty before the output is opened,
        // or the file has to be removed again.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Which pages a dialog's answer prints, counted from 0, in order.
    void pagesToPrint_data() {
        QTest::addColumn<QPrinter::PrintRange>("range");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("serverPicks");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("all") << QPrinter::AllPages << "" << false << false << QList<int>{0, 1, 2};
        QTest::newRow("all, last first")
            << QPrinter::AllPages << "" << true << false << QList<int>{2, 1, 0};
        QTest::newRow("from 2 to 3")
            << QPrinter::PageRange << "2-3" << false << false << QList<int>{1, 2};
        // A range reaching past the end is cut to the document: of 3 to 7 only page 3 exists,
        // which is index 2.
        QTest::newRow("past the last page")
            << QPrinter::PageRange << "3-7" << false << false << QList<int>{2};
        // The result is an empty list and not all the pages, so the caller can tell a range that
        // misses the document from no range at all.
        QTest::newRow("none of the pages")
            << QPrinter::PageRange << "4-7" << false << false << QList<int>{};
        // The page on screen is the first of the document, so the current page is index 0.
        QTest::newRow("current page")
            << QPrinter::CurrentPage << "" << false << false << QList<int>{0};
        // The print server picks the pages of "Pages: 2" itself: it is sent
        // all of them, or it would pick from those already picked.
        QTest::newRow("picked by the print server")
            << QPrinter::PageRange << "2" << false << true << QList<int>{0, 1, 2};
    }
    void pagesToPrint() {
        QFETCH(QPrinter::PrintRange, range);
        QFETCH(QString, ranges);
        QFETCH(bool, reversed);
        QFETCH(bool, serverPicks);
        QFETCH(QList<int>, printed);
        // The fields are filled by position, in the order range, ranges, order and server's
        // choice. Ranges count from 1 as in the dialog, while the result counts from 0.
        const quorvane::ui::PageChoice choice{
            range, QPageRanges::fromString(ranges),
            reversed ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst, serverPicks};
        QList<int> pages;
        for (const std::size_t page : quorvane::ui::pagesToPrint(choice, 3)) {
            pages << static_cast<int>(page);
        }
        QCOMPARE(pages, printed);
    }

    // The desktop's own print dialog: the offered file in its file field and
    // not on the printer, so that the desktop's printer stays chosen where
    // there is one; the chart's pages as its page range; and what it is set
    // to print is printed, here a page of the range into the file it holds.
    void theDesktopDialogOffersTheFileAndThePages() {
        const QTemporaryDir documents;
        // Filled in by the next line and owned by the program's printing from then on. The
        // directory is declared before the desk and the form after it, so they are taken down in
        // the reverse order.
        DesktopDialogDesk* desk = nullptr;
        const DeskInPlace inPlace(desk, documents.path());
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"});

        // The settings page: one page, no range to choose.
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        // The trigger returns with the dialog open, and the dialog is a child of the window that
        // asked, which is how it is told from the chart's dialog later.
        auto* settings = form->findChild<QPrintDialog*>(QStringLiteral("printDialog"));
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        // "filename", like "printers", "printRange", "from" and "to" below, is an object name
        // inside Qt's own dialog. If Qt names these fields otherwise, the search gives null and
        // this test has to follow.
        QCOMPARE(settings->findChild<QLineEdit*>(QStringLiteral("filename"))->text(),
                 documents.filePath(QStringLiteral("Steel 1-8 AR 98 CO2 2 .035.pdf")));
        QCOMPARE(settings->printer()->outputFileName(), QString());
        QVERIFY(!settings->testOption(QAbstractPrintDialog::PrintPageRange));
        settings->reject();
        // Lets the events that follow the rejection run before the folder is checked, so a file
        // written late would still be seen.
        QCoreApplication::processEvents();
        QVERIFY(QDir(documents.path()).isEmpty());

        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        auto* dialog = chart->findChild<QPrintDialog*>(QStringLiteral("printDialog"));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString file = documents.filePath(QStringLiteral("Chart Steel AR 98 CO2 2.pdf"));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->text(), file);
        QCOMPARE(dialog->printer()->outputFileName(), QString());
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
        // The dialog counts pages from 1. Its range is preset to the whole document, so a user who
        // switches to the range without touching it still gets all three pages.
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 3);
        QCOMPARE(dialog->fromPage(), 1);
        QCOMPARE(dialog->toPage(), 3);

        // No printer here but the file: pages 2 to 2 into it, as the welder
        // sets them in the dialog.
        QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("printers"))->currentText(),
                 QStringLiteral("Print to File (PDF)"));
        // The range is switched on as well as filled in, since the two page fields count only
        // while this button is chosen.
        dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
        dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(2);
        // The button is found by its standard role and not by its text, which depends on the
        // language and the desktop's style.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCoreApplication::processEvents();
        QVERIFY2(desk->failures.isEmpty(), qPrintable(desk->failures.join('\n')));
        const PdfContent pdf = quorvane::ui::test::readPdf(file);
        QCOMPARE(pdf.pages, 1);
        // The chart on screen is for AR 98% / CO2 2%, which is page 1, so page 2 is the next gas
        // of the list, CO2. The line break keeps a longer heading from matching.
        QVERIFY2(pdf.lines.join('\n').trimmed().startsWith("Solid wire on steel, gas CO2\n"),
                 qPrintable(describe(pdf)));
        QVERIFY2(quorvane::ui::test::hasLineWith(pdf.lines, {"Page 2 of 3"}),
                 qPrintable(describe(pdf)));
        // The page went into the suggested file, and the settings dialog rejected earlier left
        // nothing beside it.
        QCOMPARE(entriesOf(documents.path()), QStringList{"Chart Steel AR 98 CO2 2.pdf"});
    }

    // The chart, wider than high, goes across the sheet of either size.
    void orientationFollowsTheContent() {
        const quorvane::PrintedPage page = steelChartPage();
        for (const auto sheet : {QPageSize::A4, QPageSize::Letter}) {
            // The layout starts out in portrait, so an answer of landscape has to come from the
            // shape of the content and cannot be the layout's own value handed back. The margins
            // are in points, 36 being half an inch.
            const QPageLayout layout(QPageSize(sheet), QPageLayout::Portrait,
                                     QMarginsF(36, 36, 36, 36));
            QCOMPARE(quorvane::ui::betterOrientation(page, layout), QPageLayout::Landscape);
        }
    }

    // Painted black on white inside its area only, shrunk to fit a small one.
    void pageIsBlackOnWhiteInsideItsArea() {
        const quorvane::PrintedPage page = steelChartPage();
        for (const QSize size : {QSize(794, 1123), QSize(300, 200)}) {
            // Forty pixels more each way leave a border of 20 on every side of the area, where any
            // stroke that strays can be caught.
            QImage image(size + QSize(40, 40), QImage::Format_RGB32);
            // 3780 dots a metre are about 96 an inch. At that density 794 by 1123 pixels come to
            // 210 by 297 mm, an A4 sheet, while 300 by 200 is far too small for the chart at its
            // full size.
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            // A colour whose three parts differ, so it can be mistaken neither for black or white
            // nor for the grey of a smoothed edge.
            const QColor outside(0, 128, 255);
            image.fill(outside);
            {
                // The painter lives in a block of its own, so that it has finished with the image
                // before the pixels are read.
                QPainter painter(&image);
                quorvane::ui::paintPage(painter, QRectF(QPointF(20, 20), QSizeF(size)), page);
            }
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // The far edges are left out: for the area 300 wide, x runs from 20 to 319,
                    // and 320 already belongs to the border.
                    const bool inside =
                        x >= 20 && y >= 20 && x < 20 + size.width() && y < 20 + size.height();
                    if (!inside) {
                        QVERIFY2(pixel == outside, qPrintable(QString("%1,%2").arg(x).arg(y)));
                        continue;
                    }
                    // Equal parts allow black, white and the greys of smoothed text. The fill
                    // colour fails this as well, so the page has to paint its own white over the
                    // whole area, not just its text.
                    QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue(),
                             qPrintable(pixel.name()));
                    // Counts the darker half of the greys as ink. Without the count a page left
                    // entirely white would pass the checks above.
                    ink += pixel.red() < 128 ? 1 : 0;
                }
            }
            QVERIFY(ink > 0);
        }
    }
};

// Supplies a main that makes the QApplication the windows need and runs the slots. The class with
// Q_OBJECT is defined in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
