#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/printed_page.h"

class QPrinter;
class QWidget;

namespace quorvane::ui {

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
    // and calls `chosen` once it closes, with whether the user chose to print.
    // The printer stays alive until `chosen` has been called and released.
    virtual void askToPrint(QPrinter& printer, QWidget* parent,
                            std::function<void(bool)> chosen) = 0;
    // Tells the user that printing failed, in the words of `message`.
    virtual void showFailure(QWidget* parent, const QString& message) = 0;
    [[nodiscard]] virtual QDate today() const = 0;
    // The folder that the print dialog suggests a PDF file in.
    [[nodiscard]] virtual QString documentsFolder() const = 0;
};

// The desktop's: QPrintDialog opened window-modal over the parent, a warning
// box, and the system clock.
class DesktopPrintDesk final : public PrintDesk {
public:
    void askToPrint(QPrinter& printer, QWidget* parent, std::function<void(bool)> chosen) override;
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

// Prints the page: makes a printer, in the orientation the turn gives, and
// asks the desk; when the user chooses to print, prints on it and shows
// what failed, if anything. Nothing is made or printed before Print is chosen.
// The dialog suggests the PDF file `fileName` (see settingsFileName) in the
// desk's documents folder; the document carries the same name.
void printPage(QWidget* parent, const PrintedPage& page, PageTurn turn, std::string_view fileName);

// Prints the page on a printer that a print dialog set up: into its output
// file when the printer writes a PDF file, otherwise on the printer. The PDF
// file is made whole by QPdfWriter first and then written through a
// QSaveFile: when any write, the flush or the sync fails, the file is left
// as it was (a file that was there keeps every byte, none is made) and the
// failure names the file and the system's reason. Returns what went wrong,
// in words for the user, or an empty text.
[[nodiscard]] QString printOn(QPrinter& printer, const PrintedPage& page);

}  // namespace quorvane::ui
