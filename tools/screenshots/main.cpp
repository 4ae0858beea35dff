// quorvane-screenshots: renders each window offscreen to a PNG file, the main
// window with a result showing in both transfer modes.
//
//   quorvane-screenshots DIRECTORY
//
// Writes main-window.png, deposition-rate-window.png and about-window.png.
// The pictures depend only on the program and the installed fonts, so
// rendering them again gives the same files.
#include <QApplication>
#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QThread>
#include <cstdio>

#include "core/window_port.h"
#include "ui/about_window.h"
#include "ui/deposition_rate_window.h"
#include "ui/fonts.h"
#include "ui/form1.h"

namespace {

using quorvane::Box;
using quorvane::ui::Form1;

// Runs the event loop for a while, so that the timers tick and everything
// is laid out and painted.
void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool save(QWidget& window, const QDir& directory, const QString& name) {
    // Drop the colour profile and the text chunks that would make files of the
    // same picture differ.
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QString path = directory.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "quorvane-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-screenshots DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "quorvane-screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    // The same look on every machine: Qt's own style with its own palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    quorvane::ui::installFontSubstitutions();

    Form1 form;
    form.show();
    settle(250);
    // Solid wire on 1/8 steel plate with the argon mix and .035 wire: a dual
    // row, so both transfer modes show their settings.
    form.choiceBox(Box::Combo1).setText("Steel");
    settle(250);
    form.choiceBox(Box::Combo2).setText("1/8");
    form.choiceBox(Box::Combo3).setText("AR 2% / CO2 98%");
    form.choiceBox(Box::Combo4).setText(".035");
    settle(250);

    bool ok = save(form, directory, QStringLiteral("main-window.png"));
    QWidget* rate = quorvane::ui::DepositionRateWindow::open();
    QWidget* about = quorvane::ui::AboutWindow::open();
    settle(100);
    ok = save(*rate, directory, QStringLiteral("deposition-rate-window.png")) && ok;
    ok = save(*about, directory, QStringLiteral("about-window.png")) && ok;
    rate->close();
    about->close();
    form.close();
    return ok ? 0 : 1;
}
