// print_to_file: prints the main window's settings page or the Settings
// Chart into a PDF file through the program's own print path, with the
// desktop's failure box, under a file-size limit of its own, and reports
// each failure box on standard output. The tests of printing to a full disk
// run it as a child process, so that the limit holds for it alone.
//
//   print_to_file settings|chart FILE LIMIT
//
// LIMIT is the largest file, in bytes, that the process may write once its
// windows are made (0: no limit); SIGXFSZ is ignored, so that a write past
// it fails with EFBIG as a write to a full disk fails with ENOSPC. Each
// failure box is one line, "failure: " and its text. The status is 0 when
// the print was asked for, whatever came of it.

#include <sys/resource.h>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "support/form1_probe.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/shared/fonts.h"
#include "ui/shared/printing.h"

namespace {

// Prints into the file as a print dialog set to it would, and tells of a
// failure in the desktop's own box.
class FileDesk final : public quorvane::ui::PrintDesk {
public:
    explicit FileDesk(QString file) : m_file(std::move(file)) {}

    void askToPrint(QPrinter& printer, QWidget* /*parent*/,
                    const quorvane::ui::PrintOffer& /*offer*/,
                    std::function<void(bool)> chosen) override {
        printer.setOutputFileName(m_file);
        chosen(true);
    }
    void showFailure(QWidget* parent, const QString& message) override {
        quorvane::ui::DesktopPrintDesk().showFailure(parent, message);
    }
    [[nodiscard]] QDate today() const override { return {2031, 5, 6}; }
    [[nodiscard]] QString documentsFolder() const override {
        return QFileInfo(m_file).absolutePath();
    }

private:
    QString m_file;
};

bool limitFileSize(rlim_t bytes) {
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
        return false;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: print_to_file settings|chart FILE LIMIT\n");
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    const rlim_t limit = std::strtoull(argv[3], nullptr, 10);
    quorvane::ui::installFontSubstitutions();
    quorvane::ui::replacePrintDesk(std::make_unique<FileDesk>(file));

    quorvane::ui::test::TestForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "print_to_file: the main window did not show\n");
        return 1;
    }
    quorvane::ui::test::makeChoice(form, {1, "Steel", "1/8", "AR 98% / CO2 2%", ".035"});
    QWidget* owner = &form;
    if (what == u"chart") {
        owner = quorvane::ui::SettingsChartWindow::open(form.choice());
    } else if (what != u"settings") {
        std::fprintf(stderr, "print_to_file: settings or chart, not %s\n", argv[1]);
        return 2;
    }
    QCoreApplication::processEvents();

    if (limit > 0 && !limitFileSize(limit)) {
        std::perror("print_to_file: the file size limit");
        return 1;
    }
    if (what == u"chart") {
        owner->findChild<QPushButton*>(QStringLiteral("chartPrint"))->click();
    } else {
        quorvane::ui::test::action(form, QStringLiteral("mnuprint"))->trigger();
    }
    QCoreApplication::processEvents();
    for (const QMessageBox* box :
         owner->findChildren<QMessageBox*>(QStringLiteral("printFailure"))) {
        if (box->isVisible() && box->icon() == QMessageBox::Warning) {
            std::printf("failure: %s\n", box->text().toUtf8().constData());
        }
    }
    return 0;
}
