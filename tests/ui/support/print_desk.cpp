/*
 * Stands in for the print dialog and reads back the PDF files that printing made. ScopedPrintDesk
 * installs a TestPrintDesk; when printing asks it, the desk records what it was offered, applies
 * the answer the test has set and calls back at once. readPdf() and pdfWords() run the poppler
 * tools on the resulting file and parse their output, and hasLineWith() searches the lines. The
 * test must set the answer and its fields before it triggers the printing.
 */
#include "support/print_desk.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace quorvane::ui::test {

namespace {

// The poppler tools end within seconds; a hung one fails the test.
constexpr int toolDeadlineMilliseconds = 30000;

// Returns an empty string if the program can't start, runs past the deadline, crashes or exits
// with a code other than 0. The callers then find no matches: readPdf() gives 0 pages and
// pdfWords() an empty list.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(toolDeadlineMilliseconds) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // Ends a hung tool and waits for it, so that the QProcess isn't destroyed while its
        // program still runs. Both calls do nothing for one that has already exited.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void TestPrintDesk::askToPrint(QPrinter& printer, QWidget* /*parent*/, const PrintOffer& offer,
                               std::function<void(bool)> chosen) {
    ++asked;
    // The printer is read before the setters below change it, so these fields hold what the
    // program prepared and not the test's answer.
    offeredOrientation = printer.pageLayout().orientation();
    offeredFile = offer.file;
    offeredPages = offer.pages;
    printerFile = printer.outputFileName();
    offeredDocName = printer.docName();
    printer.setPrintRange(range);
    printer.setPageRanges(ranges);
    printer.setPageOrder(order);
    switch (answer) {
        case Answer::Cancel:
            chosen(false);
            return;
        case Answer::PrintToFile:
            printer.setPageSize(pageSize);
            printer.setOutputFileName(file);
            chosen(true);
            return;
        case Answer::RefusingPrinter:
            // As the dialog does when a printer is picked over the file it
            // suggested.
            printer.setOutputFileName(QString());
            // Together with the cleared file name, this sends the job to the named printer and not
            // into a PDF file.
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(printerName);
            chosen(true);
            return;
    }
}

void TestPrintDesk::showFailure(QWidget* /*parent*/, const QString& message) {
    failures << message;
}

// Ownership passes to replacePrintDesk(); m_desk is only a view of the desk, for the test to set
// and read while it is installed.
ScopedPrintDesk::ScopedPrintDesk() : m_desk(new TestPrintDesk) {
    m_replaced = replacePrintDesk(std::unique_ptr<PrintDesk>(m_desk));
}

// Nested scopes must end in reverse order, as local variables do, or an inner test desk would be
// put back in place of the original.
ScopedPrintDesk::~ScopedPrintDesk() {
    replacePrintDesk(std::move(m_replaced));
}

PdfContent readPdf(const QString& path) {
    PdfContent content;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    // "Pages:   3" gives 3. Without a match the capture is empty and toInt() gives 0.
    content.pages = pages.match(info).captured(1).toInt();
    const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"),
                                  QRegularExpression::MultilineOption);
    content.pageSize = size.match(info).captured(1).trimmed();
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    content.lines = text.split(QLatin1Char('\n'));
    // pdftotext ends each page with a form feed.
    QStringList sheets = text.split(QLatin1Char('\f'));
    // "A\n\fB\n\f" splits into two pages and an empty rest, which is dropped. Only one entry is
    // removed, so a blank last page still counts.
    if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty()) {
        sheets.removeLast();
    }
    for (const QString& sheet : sheets) {
        content.sheets.push_back(sheet.split(QLatin1Char('\n')));
    }
    return content;
}

QList<PdfWord> pdfWords(const QString& path) {
    QList<PdfWord> words;
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Captures the top, the bottom and the text of a word: yMin 100.5 and yMax 112.5 make a height
    // of 12. Character entities such as &amp; stay as written.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="[-\d.]+" yMin="([-\d.]+)" xMax="[-\d.]+" yMax="([-\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words.push_back(
            {match.captured(3), match.captured(2).toDouble() - match.captured(1).toDouble()});
    }
    return words;
}

bool hasLineWith(const QStringList& lines, const QStringList& texts) {
    for (const QString& line : lines) {
        qsizetype at = 0;
        bool all = true;
        for (const QString& text : texts) {
            const qsizetype found = line.indexOf(text, at);
            if (found < 0) {
                all = false;
                break;
            }
            // The next search starts behind this match, so {"10", "10"} needs two separate tens:
            // "10 of 10" matches and "10 kg" doesn't. Taking the earliest match leaves the most
            // room for the rest. An empty list of texts matches any line.
            at = found + text.size();
        }
        if (all) {
            return true;
        }
    }
    return false;
}

}  // namespace quorvane::ui::test
