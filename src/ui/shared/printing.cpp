#include "ui/shared/printing.h"

#include <unistd.h>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

#include "ui/shared/page_painter.h"
#include "version.h"

namespace quorvane::ui {

namespace {

std::unique_ptr<PrintDesk>& installedDesk() {
    static std::unique_ptr<PrintDesk> desk;
    return desk;
}

QString fileFailure(const QString& name, const QString& reason) {
    return QCoreApplication::translate("Printing", "The file %1 could not be written: %2")
        .arg(name, reason);
}

// Puts the bytes into the file whole, or leaves the file as it was: a file
// that was there keeps every byte, and no new file, whole or part, is left.
// The bytes go to a temporary file, unbuffered, so that every failed write
// is seen where it happens and with the system's reason (no space, the file
// size limit, an I/O error); a buffered write that fails only as the file is
// committed still lets the commit succeed. The temporary file is synced
// before it replaces the file, since QSaveFile ignores a failed sync, and
// the reason of a failure is taken before the writing is cancelled, which
// replaces it.
QString writeFailure(const QString& name, const QByteArray& bytes) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fileFailure(name, file.errorString());
    }
    const auto cancelled = [&file, &name](const QString& reason) {
        file.cancelWriting();
        return fileFailure(name, reason);
    };
    // A write may take less than it is given when the room runs out; the
    // next write of the rest says why.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return cancelled(file.errorString());
        }
        done += written;
    }
    if (!file.flush()) {
        return cancelled(file.errorString());
    }
    if (::fdatasync(file.handle()) != 0) {
        return cancelled(qt_error_string(errno));
    }
    if (!file.commit()) {
        return fileFailure(name, file.errorString());
    }
    return {};
}

// The pages as a PDF file, made whole in memory before any of it is written.
QString pdfFailure(QPrinter& printer, const std::vector<const PrintedPage*>& pages) {
    const QString name = printer.outputFileName();
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setCreator(QString::fromStdString(programLine()));
        const std::vector<std::string>& heading = pages.front()->heading;
        writer.setTitle(QString::fromStdString(heading.empty() ? "" : heading.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return fileFailure(
                name, QCoreApplication::translate("Printing", "the page could not be started"));
        }
        const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !writer.newPage()) {
                return fileFailure(
                    name, QCoreApplication::translate("Printing", "the page could not be started"));
            }
            paintPage(painter, QRectF(QPointF(0, 0), area.size()), *pages[i]);
        }
        if (!painter.end()) {
            return fileFailure(
                name, QCoreApplication::translate("Printing", "the page could not be finished"));
        }
    }
    return writeFailure(name, pdf);
}

// The key under which the CUPS print engine keeps the job's options, a list
// of names each followed by its value (Qt's PPK_CupsOptions).
constexpr auto cupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

bool serverPicksPages(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printEngine() == nullptr) {
        return false;
    }
    const QStringList options = printer.printEngine()->property(cupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == u"page-ranges") {
            return true;
        }
    }
    return false;
}

}  // namespace

void DesktopPrintDesk::askToPrint(QPrinter& printer, QWidget* parent, const PrintOffer& offer,
                                  std::function<void(bool)> chosen) {
    auto* dialog = new QPrintDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A page range to choose only where there are pages to choose from.
    const bool several = offer.pages > 1;
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, several);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, several);
    if (several) {
        dialog->setMinMax(1, offer.pages);
        dialog->setFromTo(1, offer.pages);
    }
    // The file for "Print to File" goes into the dialog's own file field (the
    // QLineEdit that Qt's dialog names "filename"), which keeps the printer
    // the desktop chose; a dialog without one suggests its own.
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        field->setText(offer.file);
    }
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [chosen = std::move(chosen)](int result) mutable {
                         // Called once: the dialog is released after it.
                         if (chosen) {
                             auto once = std::move(chosen);
                             chosen = nullptr;
                             once(result == QDialog::Accepted);
                         }
                     });
    dialog->open();
}

void DesktopPrintDesk::showFailure(QWidget* parent, const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Printing", "Print"),
                        message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("printFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString DesktopPrintDesk::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QDate DesktopPrintDesk::today() const {
    return QDate::currentDate();
}

PrintDesk& printDesk() {
    std::unique_ptr<PrintDesk>& desk = installedDesk();
    if (!desk) {
        desk = std::make_unique<DesktopPrintDesk>();
    }
    return *desk;
}

std::unique_ptr<PrintDesk> replacePrintDesk(std::unique_ptr<PrintDesk> desk) {
    std::swap(installedDesk(), desk);
    return desk;
}

std::string programLine() {
    return "Quorvane " QUORVANE_FULL_VERSION;
}

std::string todayText() {
    return printDesk().today().toString(Qt::ISODate).toStdString();
}

void printPages(QWidget* parent, std::vector<PrintedPage> pages, PageTurn turn,
                std::string_view fileName) {
    if (pages.empty()) {
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The name with its ".pdf", so that a dialog that makes a file name of
    // the document's takes nothing else of it for an extension.
    const QString name =
        QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    printer->setDocName(name);
    // Half an inch all round at least, so that a page printed from the PDF
    // file keeps its edges too; a printer that needs more keeps its own.
    constexpr qreal leastMarginMillimetres = 12.7;
    const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
    printer->setPageMargins(QMarginsF(std::max(margins.left(), leastMarginMillimetres),
                                      std::max(margins.top(), leastMarginMillimetres),
                                      std::max(margins.right(), leastMarginMillimetres),
                                      std::max(margins.bottom(), leastMarginMillimetres)),
                            QPageLayout::Millimeter);
    printer->setPageOrientation(turn == PageTurn::WhereBetter
                                    ? betterOrientation(pages.front(), printer->pageLayout())
                                    : QPageLayout::Portrait);
    const PrintOffer offer{QDir(printDesk().documentsFolder()).filePath(name),
                           static_cast<int>(pages.size())};
    QPointer<QWidget> owner(parent);
    printDesk().askToPrint(*printer, parent, offer,
                           [printer, pages = std::move(pages), owner](bool chosen) {
                               if (!chosen) {
                                   return;
                               }
                               const QString failure = printOn(*printer, pages);
                               if (!failure.isEmpty()) {
                                   printDesk().showFailure(owner, failure);
                               }
                           });
}

void printPage(QWidget* parent, const PrintedPage& page, PageTurn turn, std::string_view fileName) {
    printPages(parent, {page}, turn, fileName);
}

std::vector<std::size_t> pagesToPrint(const PageChoice& choice, std::size_t count) {
    std::vector<std::size_t> chosen;
    for (std::size_t page = 0; page < count; ++page) {
        const bool wanted = [&] {
            if (choice.serverPicks) {
                return true;
            }
            switch (choice.range) {
                case QPrinter::CurrentPage:
                    return page == 0;
                case QPrinter::PageRange:
                    return choice.ranges.isEmpty() ||
                           choice.ranges.contains(static_cast<int>(page) + 1);
                case QPrinter::AllPages:
                case QPrinter::Selection:
                    return true;
            }
            return true;
        }();
        if (wanted) {
            chosen.push_back(page);
        }
    }
    if (choice.order == QPrinter::LastPageFirst) {
        std::reverse(chosen.begin(), chosen.end());
    }
    return chosen;
}

PageChoice pageChoice(QPrinter& printer) {
    return {printer.printRange(), printer.pageRanges(), printer.pageOrder(),
            serverPicksPages(printer)};
}

QString printOn(QPrinter& printer, const std::vector<PrintedPage>& pages) {
    std::vector<const PrintedPage*> chosen;
    for (const std::size_t page : pagesToPrint(pageChoice(printer), pages.size())) {
        chosen.push_back(&pages[page]);
    }
    if (chosen.empty()) {
        return QCoreApplication::translate(
                   "Printing",
                   "None of the pages chosen is in the document, which has pages 1 to %1.")
            .arg(pages.size());
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return pdfFailure(printer, chosen);
    }
    QString refused =
        printer.printerName().isEmpty()
            ? QCoreApplication::translate("Printing", "The printer did not accept the job.")
            : QCoreApplication::translate("Printing", "The printer %1 did not accept the job.")
                  .arg(printer.printerName());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return refused;
    }
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return refused;
        }
        paintPage(painter, area, *chosen[i]);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return refused;
    }
    return {};
}

}  // namespace quorvane::ui
