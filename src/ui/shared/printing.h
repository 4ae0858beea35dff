#pragma once

#include <QDate>
#include <QPageRanges>
#include <QPrinter>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/printed_page.h"

class QWidget;

namespace quorvane::ui {

// What the print dialog is to offer for a document.
struct PrintOffer {
    // The PDF file suggested for "Print to File": a whole path.
    QString file;
    // How many pages the document has; the dialog lets the user choose some
    // of them where there are several, the first being the one on screen.
    int pages = 1;
};

// What printing needs of the desktop: its print dialog, a way to tell the
// user of a failure, and today's date. The program uses the desktop's; tests
// put in their own.
class PrintDesk {
public:
    PrintDesk() = default;
    PrintDesk(const PrintDesk&) = delete;
    PrintDesk& operator=(const PrintDesk&) = delete;
    PrintDesk(PrintDesk&&) = delete;
    PrintDesk& operator=(PrintDesk&&) = delete;
    virtual ~PrintDesk() = default;

    // Shows the print dialog for the printer over `parent` without blocking,
    // offering what `offer` says, and calls `chosen` once it closes, with
    // whether the user chose to print. The printer stays alive until `chosen`
    // has been called and released.
    virtual void askToPrint(QPrinter& printer, QWidget* parent, const PrintOffer& offer,
                            std::function<void(bool)> chosen) = 0;
    // Tells the user that printing failed, in the words of `message`.
    virtual void showFailure(QWidget* parent, const QString& message) = 0;
    [[nodiscard]] virtual QDate today() const = 0;
    // The folder that the print dialog suggests a PDF file in.
    [[nodiscard]] virtual QString documentsFolder() const = 0;
};

// The desktop's: QPrintDialog opened window-modal over the parent, a warning
// box, and the system clock.
//
// The dialog's file field holds the offered file, and the printer is given
// no output file: a printer with an output file is one that prints to a
// file, and the dialog would preselect "Print to File" over the desktop's
// default printer. A document of several pages gets the dialog's page range
// (from page 1 to its last) and "Current Page", its first.
class DesktopPrintDesk final : public PrintDesk {
public:
    void askToPrint(QPrinter& printer, QWidget* parent, const PrintOffer& offer,
                    std::function<void(bool)> chosen) override;
    void showFailure(QWidget* parent, const QString& message) override;
    [[nodiscard]] QDate today() const override;
    // The user's documents folder (QStandardPaths).
    [[nodiscard]] QString documentsFolder() const override;
};

// The desk that printing goes through: the desktop's until replaced.
[[nodiscard]] PrintDesk& printDesk();
// Puts in another desk (none: the desktop's again); returns the one it
// replaces.
std::unique_ptr<PrintDesk> replacePrintDesk(std::unique_ptr<PrintDesk> desk);

// "Quorvane 1.2.0": the program's name and version, as a page names them.
[[nodiscard]] std::string programLine();
// Today's date from the desk, ISO: "2026-12-22".
[[nodiscard]] std::string todayText();

// How a page goes on the sheet: upright, or across where its content fits
// better so (see betterOrientation).
enum class PageTurn : std::uint8_t { Upright, WhereBetter };

// Prints the pages, a sheet each: makes a printer, in the orientation the
// turn gives the first page, and asks the desk; when the user chooses to
// print, prints the pages chosen on it and shows what failed, if anything.
// Nothing is made or printed before Print is chosen. The dialog suggests the
// PDF file `fileName` (see settingsFileName) in the desk's documents folder;
// the document carries the same name.
void printPages(QWidget* parent, std::vector<PrintedPage> pages, PageTurn turn,
                std::string_view fileName);
// The same for a document of one page.
void printPage(QWidget* parent, const PrintedPage& page, PageTurn turn, std::string_view fileName);

// What a print dialog chose of a document of `count` pages.
struct PageChoice {
    QPrinter::PrintRange range = QPrinter::AllPages;
    // The pages of a PageRange, counted from 1.
    QPageRanges ranges;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
    // Whether the print server picks the pages of the job itself (CUPS'
    // "page-ranges" option, which the dialog sets for its "Pages" field):
    // it is then sent every page.
    bool serverPicks = false;
};
// The pages to print, counted from 0, in the order to print them: every
// page, the first alone for CurrentPage (the one on screen), or those of the
// ranges; last first where the order says so. Empty where the ranges hold
// none of the document's pages.
[[nodiscard]] std::vector<std::size_t> pagesToPrint(const PageChoice& choice, std::size_t count);
// What the printer's dialog chose.
[[nodiscard]] PageChoice pageChoice(QPrinter& printer);

// Prints the pages that the printer's dialog chose (see pagesToPrint), a
// sheet each, on a printer that a print dialog set up: into its output file
// when the printer writes a PDF file, otherwise on the printer. The PDF
// file is made whole by QPdfWriter first and then written through a
// QSaveFile: when any write, the flush or the sync fails, the file is left
// as it was (a file that was there keeps every byte, none is made) and the
// failure names the file and the system's reason. Returns what went wrong,
// in words for the user, or an empty text.
[[nodiscard]] QString printOn(QPrinter& printer, const std::vector<PrintedPage>& pages);

}  // namespace quorvane::ui
