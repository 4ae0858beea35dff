#pragma once

#include <QDate>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/shared/printing.h"

namespace quorvane::ui::test {

// A print desk of the test's own: what the print dialog would answer, a
// fixed date, and the failures it was told of.
class TestPrintDesk final : public PrintDesk {
public:
    enum class Answer {
        Cancel,
        PrintToFile,     // the PDF file `file`, on sheets of `pageSize`
        RefusingPrinter  // the printer `printerName`, which takes no job
    };

    Answer answer = Answer::Cancel;
    QString file;
    QPageSize pageSize{QPageSize::A4};
    // The pages chosen, as the dialog's print range and "Reverse" set them.
    QPrinter::PrintRange range = QPrinter::AllPages;
    QPageRanges ranges;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
    QString printerName = QStringLiteral("no-such-printer");
    QDate date{2031, 5, 6};

    // What it saw.
    int asked = 0;
    QPageLayout::Orientation offeredOrientation = QPageLayout::Portrait;
    QStringList failures;
    // The file that the dialog would have suggested, and the pages it would
    // have offered.
    QString offeredFile;
    QString offeredDocName;
    int offeredPages = 0;
    // The printer's own output file as the dialog would have found it:
    // empty, or the dialog preselects "Print to File".
    QString printerFile;
    // Never the user's own documents folder.
    QString documents = QStringLiteral("/nonexistent/Documents");

    void askToPrint(QPrinter& printer, QWidget* parent, const PrintOffer& offer,
                    std::function<void(bool)> chosen) override;
    void showFailure(QWidget* parent, const QString& message) override;
    [[nodiscard]] QDate today() const override { return date; }
    [[nodiscard]] QString documentsFolder() const override { return documents; }
};

// Puts a TestPrintDesk in for its life and the desk it replaced back after.
class ScopedPrintDesk {
public:
    ScopedPrintDesk();
    ~ScopedPrintDesk();
    ScopedPrintDesk(const ScopedPrintDesk&) = delete;
    ScopedPrintDesk& operator=(const ScopedPrintDesk&) = delete;
    ScopedPrintDesk(ScopedPrintDesk&&) = delete;
    ScopedPrintDesk& operator=(ScopedPrintDesk&&) = delete;

    TestPrintDesk* operator->() { return m_desk; }
    TestPrintDesk& operator*() { return *m_desk; }

private:
    TestPrintDesk* m_desk;
    std::unique_ptr<PrintDesk> m_replaced;
};

// A PDF file as poppler-utils read it: its page count and sizes (pdfinfo)
// and its text laid out as on the page (pdftotext -layout), one entry a line.
struct PdfContent {
    int pages = 0;
    QString pageSize;  // pdfinfo's "Page size" line, "595.28 x 841.89 pts (A4)"
    QStringList lines;
    // The lines of each page, in the file's order.
    QList<QStringList> sheets;
};
[[nodiscard]] PdfContent readPdf(const QString& path);

// One word of a PDF file with its height in points, as pdftotext -bbox
// gives it.
struct PdfWord {
    QString text;
    double height = 0;
};
[[nodiscard]] QList<PdfWord> pdfWords(const QString& path);

// Whether some line holds the texts in this order, apart from each other.
[[nodiscard]] bool hasLineWith(const QStringList& lines, const QStringList& texts);

}  // namespace quorvane::ui::test
