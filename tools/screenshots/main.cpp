// quorvane-screenshots: renders each window offscreen to a PNG file, the main
// window with a result showing in both transfer modes.
//
//   quorvane-screenshots DIRECTORY
//   quorvane-screenshots --language LL DIRECTORY
//
// Writes main-window.png, deposition-rate-window.png, about-window.png,
// settings-chart-window.png, printed-settings.png, the printed page of the
// main window's settings as the page painter draws it on an A4 sheet at 96
// dots per inch, printed-chart.png, the first printed page of the Settings
// Chart (its own gas, across the sheet) likewise, and
// main-window-no-settings.png, the main window with a
// choice that has no settings and its message line saying why, and
// main-window-200.png, the main window's client area at 200 %, and
// main-window-metric.png, the first choice again in the metric view. With
// --language, only main-window-LL.png: the main window with the same result
// in that language ("de") and its locale's number format.
// The pictures depend only on the program and the installed fonts, so
// rendering them again gives the same files.
#include <QApplication>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "core/polarity.h"
#include "core/printed_page.h"
#include "core/section_choice.h"
#include "core/window_port.h"
#include "tables/sections.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/form1.h"
#include "ui/main/form1_steps.h"
#include "ui/shared/fonts.h"
#include "ui/shared/page_painter.h"
#include "ui/shared/printing.h"
#include "ui/shared/style.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/translation.h"
#include "ui/shared/zoom.h"

namespace {

using quorvane::Box;
using quorvane::ui::Form1;

// Delivers every pending event, so that each window is laid out before it is
// grabbed; grabbing paints it. The window's ticks are stepped by hand, so
// nothing here waits on the clock.
void settle() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The program's own style, drawing no text caret: whether a blinking caret is
// on would depend on the moment of the picture.
class CaretlessStyle final : public QProxyStyle {
public:
    CaretlessStyle() : QProxyStyle(quorvane::ui::makeProgramStyle()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) {
            return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

bool save(QImage image, const QDir& directory, const QString& name) {
    // Drop the colour profile and the text chunks that would make files of the
    // same picture differ.
    image = image.convertToFormat(QImage::Format_RGB32);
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

bool save(QWidget& window, const QDir& directory, const QString& name) {
    return save(window.grab().toImage(), directory, name);
}

// A printed page on an A4 sheet at 96 dots per inch with half-inch margins,
// upright or across as it is printed.
QImage printed(const quorvane::PrintedPage& content, quorvane::ui::PageTurn turn) {
    constexpr int dotsPerMetre = 3780;
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    if (turn == quorvane::ui::PageTurn::WhereBetter) {
        layout.setOrientation(quorvane::ui::betterOrientation(content, layout));
    }
    QImage page(layout.fullRectPixels(96).size(), QImage::Format_RGB32);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    page.fill(Qt::white);
    QPainter painter(&page);
    quorvane::ui::paintPage(painter, layout.paintRectPixels(96), content);
    return page;
}

// The pages are dated on a fixed day, so that the pictures stay the same.
constexpr const char* pictureDate = "2026-01-15";

// The printed page of the window's settings.
QImage printedSettings(const Form1& form) {
    return printed(quorvane::settingsPage(form.port(), form.lookup().state().WireType,
                                          quorvane::ui::programLine(), pictureDate, {},
                                          quorvane::polarityText(form.port(), form.lookup().table(),
                                                                 form.lookup().state().WireType)),
                   quorvane::ui::PageTurn::Upright);
}

// The first of the chart's printed pages, its own gas's.
QImage printedChart(const Form1& form, const quorvane::ui::SettingsChartWindow& chart) {
    const std::vector<quorvane::PrintedPage> pages = quorvane::chartPages(
        quorvane::selectedSection(form.lookup().table(), form.lookup().state().WireType,
                                  form.port().choiceBox(Box::Material).text()),
        chart.chart().gas, quorvane::ui::programLine(), pictureDate);
    return printed(pages.front(), quorvane::ui::PageTurn::WhereBetter);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The language of the pictures: English, the texts as written, unless
    // one is named; then its locale, whatever the environment's, before the
    // application reads it.
    QByteArray language;
    if (argc == 4 && std::string_view(argv[1]) == "--language") {
        language = argv[2];
        for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LANG"}) {
            qunsetenv(variable);
        }
        qputenv("LC_ALL", language + ".UTF-8");
    }
    QApplication app(argc, argv);
    if (argc != 2 && language.isEmpty()) {
        std::fprintf(stderr, "usage: quorvane-screenshots [--language LL] DIRECTORY\n");
        return 2;
    }
    const char* folder = argv[argc - 1];
    const QDir directory(QString::fromLocal8Bit(folder));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "quorvane-screenshots: cannot make %s\n", folder);
        return 1;
    }
    if (!language.isEmpty()) {
        if (!quorvane::ui::installTranslation(quorvane::ui::Language::Desktop) ||
            quorvane::ui::installedLanguage() != QString::fromLatin1(language)) {
            std::fprintf(stderr, "quorvane-screenshots: no translation %s\n", language.constData());
            return 1;
        }
        quorvane::ui::useDesktopDecimalMark();
    }
    // The same look on every machine: the program's style with Fusion's own
    // palette.
    QApplication::setStyle(new CaretlessStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    quorvane::ui::installFontSubstitutions();

    const quorvane::ParameterTable& table = quorvane::parameterTable();
    Form1 form(table, std::make_unique<quorvane::ui::SteppedTicks>());
    quorvane::ui::Form1Steps steps(form);
    form.show();
    settle();
    // Solid wire on 1/8 steel plate with the argon mix and .035 wire: a dual
    // row, so both transfer modes show their settings.
    steps.openSection(quorvane::steelSection());
    steps.type(Box::Thickness, "1/8");
    steps.type(Box::Gas, "AR 98% / CO2 2%");
    steps.type(Box::Electrode, ".035");
    steps.ticks();
    settle();

    if (!language.isEmpty()) {
        const bool saved =
            save(form, directory,
                 QStringLiteral("main-window-%1.png").arg(QString::fromLatin1(language)));
        form.close();
        return saved ? 0 : 1;
    }
    bool ok = save(form, directory, QStringLiteral("main-window.png"));
    QWidget* rate = quorvane::ui::DepositionRateWindow::open();
    QWidget* about = quorvane::ui::AboutWindow::open();
    settle();
    ok = save(*rate, directory, QStringLiteral("deposition-rate-window.png")) && ok;
    ok = save(*about, directory, QStringLiteral("about-window.png")) && ok;
    rate->close();
    about->close();
    settle();

    quorvane::ui::SettingsChartWindow* chart =
        quorvane::ui::SettingsChartWindow::open(form.choice());
    settle();
    ok = save(*chart, directory, QStringLiteral("settings-chart-window.png")) && ok;
    ok = save(printedSettings(form), directory, QStringLiteral("printed-settings.png")) && ok;
    ok = save(printedChart(form, *chart), directory, QStringLiteral("printed-chart.png")) && ok;
    chart->close();
    settle();

    // Solid wire on 1/4 aluminum with .035 wire, which has no settings: the
    // message line says why, on two lines.
    steps.openSection(quorvane::aluminumSection());
    steps.type(Box::Thickness, "1/4");
    steps.type(Box::Electrode, ".035");
    steps.ticks();
    settle();
    ok = save(form, directory, QStringLiteral("main-window-no-settings.png")) && ok;
    // The same choice at 200 %: the client area, laid out again at twice the
    // scale with its fonts and marks, whole whatever the screen's size.
    quorvane::ui::setZoomPercent(200);
    settle();
    ok = save(*form.findChild<QWidget*>(QStringLiteral("client")), directory,
              QStringLiteral("main-window-200.png")) &&
         ok;
    // The first choice in the metric view, at 100 %: the travel speed in
    // CM / M.
    quorvane::ui::setZoomPercent(100);
    steps.openSection(quorvane::steelSection());
    steps.type(Box::Thickness, "1/8");
    steps.type(Box::Gas, "AR 98% / CO2 2%");
    steps.type(Box::Electrode, ".035");
    steps.ticks();
    form.setUnitView(quorvane::UnitView::Metric);
    settle();
    ok = save(form, directory, QStringLiteral("main-window-metric.png")) && ok;
    form.close();
    return ok ? 0 : 1;
}
