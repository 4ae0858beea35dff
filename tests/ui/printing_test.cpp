#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

Q_DECLARE_METATYPE(Choice)

namespace {

QStringList cellsOf(const QString& cardLine) {
    return cardLine.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& directory) {
    return QDir(directory).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

QString describe(const PdfContent& content) {
    return QStringLiteral("%1 page(s), %2:\n%3")
        .arg(content.pages)
        .arg(content.pageSize, content.lines.join(QLatin1Char('\n')));
}

// The steel section's chart under CO2, as a printed page.
quorvane::PrintedPage steelChartPage() {
    const quorvane::SettingsChart steel = quorvane::settingsChart(
        quorvane::selectedSection(quorvane::parameterTable(), 1, "Steel"), "CO2");
    return quorvane::chartPage(steel, "Quorvane", "2031-05-06");
}

}  // namespace

class PrintingTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void settingsPrintOnOnePage_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QPageSize::PageSizeId>("sheet");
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
        ScopedPrintDesk desk;
        desk->answer = TestPrintDesk::Answer::PrintToFile;
        desk->file = dir.filePath(QStringLiteral("settings.pdf"));
        desk->pageSize = QPageSize(sheet);

        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, choice);
        form->findChild<QRadioButton*>(unit)->click();
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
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
        const std::string card =
            quorvane::settingsCard(form->port(), form->lookup().state().WireType);
        QVERIFY2(has({QStringLiteral("Polarity: DCEP (electrode positive)")}), qPrintable(all));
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
            const QString rate = quorvane::ui::test::label(*form, name)->text().section("  ", 0, 0);
            QVERIFY2(has({rate}), name);
        }
        QVERIFY2(has({"Note: these settings are a starting point."}), qPrintable(all));
        // The choice heads the page; volts, amps and wire feed are read from
        // a metre away: at least 20 points high.
        QVERIFY2(pdf.lines.join('\n').trimmed().startsWith(
                     QString::fromStdString(card.substr(0, card.find('\n')))),
                 qPrintable(all));
        const QList<quorvane::ui::test::PdfWord> words = quorvane::ui::test::pdfWords(desk->file);
        for (const quorvane::OutputField field :
             {quorvane::OutputField::VoltsSC, quorvane::OutputField::AmpsSP,
              quorvane::OutputField::WireFeedSC}) {
            const QString figure =
                QString::fromUtf8(form->port().outputText(field).data()).section(' ', 0, 0);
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
        QCOMPARE(has({QString::fromLatin1(quorvane::phrases::noRecommendationLine.text.data())}),
                 !recommended);
        // And why, as the message line says it.
        const QString reason = form->findChild<quorvane::ui::MessageLine*>()->reason();
        QCOMPARE(reason.isEmpty(), recommended);
        if (!recommended) {
            QVERIFY2(has({reason.left(24)}), qPrintable(reason + "\n" + all));
        }
    }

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
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(desk->asked, 1);
        QVERIFY(quorvane::ui::test::hasLineWith(quorvane::ui::test::readPdf(desk->file).lines,
                                                {"Solid wire on aluminum, any gas"}));
    }

    void cancelPrintsNothing() {
        const QTemporaryDir dir;
        ScopedPrintDesk desk;
        desk->file = dir.filePath(QStringLiteral("settings.pdf"));
        desk->answer = TestPrintDesk::Answer::Cancel;
        auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        const auto windows = QApplication::topLevelWidgets().size();
        quorvane::ui::test::action(*form, "mnuprint")->trigger();
        QCOMPARE(desk->asked, 1);
        QVERIFY(desk->failures.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    void unwritableFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("in a missing folder") << "missing/folder/settings.pdf";
        QTest::newRow("a folder") << "folder";
    }
    // Nothing is written, and the user is told the file and the reason.
    void unwritableFile() {
        QFETCH(QString, relative);
        const QTemporaryDir dir;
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
        QVERIFY2(failure.size() > ("The file " + desk->file + " could not be written: ").size(),
                 qPrintable(failure));
        // Nothing half-written: no file, and no temporary one beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"folder"}));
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
        const QTemporaryDir home;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        QByteArray before;
        if (existing) {
            // Larger than the limit, so that only the new file's writes can
            // be what the limit stops.
            before = QByteArray("The page printed before, kept byte for byte.\n").repeated(200);
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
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
        QVERIFY2(run.status == 0, run.err.c_str());
        const QString failures = QString::fromStdString(run.out);
        if (limit == 0) {
            QCOMPARE(failures, QString());
            QCOMPARE(entriesOf(dir.path()), QStringList({"page.pdf"}));
            QCOMPARE(quorvane::ui::test::readPdf(file).pages, 1);
            return;
        }
        QCOMPARE(failures, QStringLiteral("failure: The file %1 could not be written: %2\n")
                               .arg(file, QString::fromLocal8Bit(std::strerror(EFBIG))));
        if (existing) {
            QCOMPARE(entriesOf(dir.path()), QStringList({"page.pdf"}));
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
        quorvane::ui::DesktopPrintDesk desk;
        const QString message = QStringLiteral("The file /x/y.pdf could not be written: No room");
        desk.showFailure(form.get(), message);
        auto* box = form->findChild<QMessageBox*>(QStringLiteral("printFailure"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->text(), message);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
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
        QCOMPARE(desk->offeredFile,
                 QStringLiteral("/nonexistent/Documents/Steel 1-8 AR 98 CO2 2 .035.pdf"));
        QCOMPARE(desk->offeredDocName, QStringLiteral("Steel 1-8 AR 98 CO2 2 .035.pdf"));

        auto* chart = quorvane::ui::SettingsChartWindow::open(form->choice());
        chart->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
        QCOMPARE(desk->offeredFile,
                 QStringLiteral("/nonexistent/Documents/Chart Steel AR 98 CO2 2.pdf"));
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

    // The chart's page: its heading, a header row of electrodes and one row
    // a thickness, each cell's lines in order, in landscape.
    void chartPrintsItsHeadingAndRows_data() {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("steel, four electrodes")
            << Choice{1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"} << QPageLayout::Landscape;
        QTest::newRow("aluminum, three")
            << Choice{1, "Aluminum", "1/8", "ARGON", ".035"} << QPageLayout::Landscape;
        QTest::newRow("flux-cored, three")
            << Choice{2, "", "1/8", "None", ".045"} << QPageLayout::Landscape;
    }
    void chartPrintsItsHeadingAndRows() {
        QFETCH(Choice, choice);
        QFETCH(QPageLayout::Orientation, orientation);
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
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(desk->offeredOrientation, orientation);
        const auto has = [&pdf](const QStringList& texts) {
            return quorvane::ui::test::hasLineWith(pdf.lines, texts);
        };
        const quorvane::SettingsChart& content = chart->chart();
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
                const auto& lines = content.cell(r, c).lines;
                first << QString::fromStdString(lines.front());
                if (lines.size() > 1) {
                    second << QString::fromStdString(lines[1]);
                }
            }
            const auto at = std::find_if(pdf.lines.begin(), pdf.lines.end(), [&](const QString& l) {
                return quorvane::ui::test::hasLineWith({l}, first);
            });
            QVERIFY2(at != pdf.lines.end(), qPrintable(first.join(" | ") + "\n" + all));
            if (!second.isEmpty()) {
                QVERIFY2(std::next(at) != pdf.lines.end() &&
                             quorvane::ui::test::hasLineWith({*std::next(at)}, second),
                         qPrintable(second.join(" | ") + "\n" + all));
            }
        }
        QVERIFY2(has({"Each cell: volts / wire feed speed"}), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("main window")), qPrintable(all));
        QVERIFY2(has({"Polarity: "}), qPrintable(all));
    }

    // The chart, wider than high, goes across the sheet of either size.
    void orientationFollowsTheContent() {
        const quorvane::PrintedPage page = steelChartPage();
        for (const auto sheet : {QPageSize::A4, QPageSize::Letter}) {
            const QPageLayout layout(QPageSize(sheet), QPageLayout::Portrait,
                                     QMarginsF(36, 36, 36, 36));
            QCOMPARE(quorvane::ui::betterOrientation(page, layout), QPageLayout::Landscape);
        }
    }

    // Painted black on white inside its area only, shrunk to fit a small one.
    void pageIsBlackOnWhiteInsideItsArea() {
        const quorvane::PrintedPage page = steelChartPage();
        for (const QSize size : {QSize(794, 1123), QSize(300, 200)}) {
            QImage image(size + QSize(40, 40), QImage::Format_RGB32);
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            const QColor outside(0, 128, 255);
            image.fill(outside);
            {
                QPainter painter(&image);
                quorvane::ui::paintPage(painter, QRectF(QPointF(20, 20), QSizeF(size)), page);
            }
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    const bool inside =
                        x >= 20 && y >= 20 && x < 20 + size.width() && y < 20 + size.height();
                    if (!inside) {
                        QVERIFY2(pixel == outside, qPrintable(QString("%1,%2").arg(x).arg(y)));
                        continue;
                    }
                    QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue(),
                             qPrintable(pixel.name()));
                    ink += pixel.red() < 128 ? 1 : 0;
                }
            }
            QVERIFY(ink > 0);
        }
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
