// The text size in steps: the keys and the Options items in every window, the
// same zoom for all windows, their controls placed at the zoomed twip scale
// with fonts and marks grown by the same factor, and back to the design at
// Actual Size.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <memory>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/form1.h"
#include "ui/shared/style.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

using quorvane::ui::AboutWindow;
using quorvane::ui::DepositionRateWindow;
using quorvane::ui::Form1;
using quorvane::ui::SettingsChartWindow;
using quorvane::ui::zoomPercent;
using quorvane::ui::zoomSteps;
using namespace quorvane::ui::test;

namespace {

enum class Window { Main, DepositionRate, About, Chart };

QWidget* openWindow(Window kind, Form1& form) {
    switch (kind) {
        case Window::Main:
            return &form;
        case Window::DepositionRate:
            return DepositionRateWindow::open();
        case Window::About:
            return AboutWindow::open();
        case Window::Chart:
            return SettingsChartWindow::open(form.choice());
    }
    return nullptr;
}

// The widest run of focus-frame pixels from the left edge of a picture of
// PE_FrameFocusRect, along its middle row.
int focusFrameWidth(const QWidget& widget) {
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = picture.rect();
    option.backgroundColor = Qt::white;
    {
        QPainter painter(&picture);
        widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    }
    int width = 0;
    while (width < picture.width() && picture.pixel(width, 15) != qRgb(255, 255, 255)) {
        ++width;
    }
    return width;
}

}  // namespace

Q_DECLARE_METATYPE(Window)

class ZoomTest : public WindowTest {
    Q_OBJECT

private slots:
    // The keys step through the zoom in every window: Ctrl++ and Ctrl+= up,
    // Ctrl+- down, Ctrl+0 back to 100 %; the steps stop at either end.
    void keysInEveryWindow_data() {
        QTest::addColumn<Window>("kind");
        QTest::newRow("main") << Window::Main;
        QTest::newRow("deposition rate") << Window::DepositionRate;
        QTest::newRow("about") << Window::About;
        QTest::newRow("chart") << Window::Chart;
    }
    void keysInEveryWindow() {
        QFETCH(Window, kind);
        TestForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* window = openWindow(kind, form);
        QVERIFY(window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
        QCOMPARE(zoomPercent(), 100);
        QTest::keyClick(target, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomPercent(), 125);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(zoomPercent(), 150);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomPercent(), 125);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoomPercent(), 100);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomPercent(), 100);
        for (std::size_t i = 1; i < zoomSteps.size() + 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(zoomPercent(), 300);
    }

    // The Options items do what their keys do.
    void optionsItems() {
        const TestForm1 form;
        form.findChild<QAction*>(QStringLiteral("mnuzoomin"))->trigger();
        QCOMPARE(zoomPercent(), 125);
        form.findChild<QAction*>(QStringLiteral("mnuzoomin"))->trigger();
        form.findChild<QAction*>(QStringLiteral("mnuzoomout"))->trigger();
        QCOMPARE(zoomPercent(), 125);
        form.findChild<QAction*>(QStringLiteral("mnuactualsize"))->trigger();
        QCOMPARE(zoomPercent(), 100);
    }

    // Every open window takes the step: its labels at the zoomed twip scale
    // and font size, its size grown as much as its content, as far as the
    // screen has room; back at 100 %
    // everything is where it was.
    void everyWindowTakesTheZoom_data() {
        QTest::addColumn<int>("zoom");
        for (const int step : zoomSteps) {
            QTest::addRow("%d%%", step) << step;
        }
    }
    void everyWindowTakesTheZoom() {
        QFETCH(int, zoom);
        const qreal factor = zoom / 100.0;
        QApplication::setStyle(quorvane::ui::makeProgramStyle());
        TestForm1 form;
        form.show();
        QWidget* deposition = DepositionRateWindow::open();
        QWidget* about = AboutWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QSize formSize = form.size();
        const QSize aboutSize = about->size();
        const QSize depositionSize = deposition->size();
        const auto* unit = form.findChild<QRadioButton*>(QStringLiteral("Option1"));
        const int ring =
            unit->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, unit);
        const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);

        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        // A caption of each window: "Material Type", "Inches per pound"'s
        // first label and the About window's version.
        const QLabel* caption = label1(form, 0);
        QCOMPARE(caption->geometry(),
                 quorvane::ui::twipsToPixels({480, 360, 1575, 255}, 96 * factor));
        QCOMPARE(caption->font().pointSizeF(), 9.75 * factor);
        for (QWidget* window : {deposition, about}) {
            const auto* close = window->findChild<QPushButton*>(QStringLiteral("Command1"));
            QVERIFY(close);
            QCOMPARE(close->font().pointSizeF(), QApplication::font().pointSizeF() * factor);
        }
        const QSize aboutContent(quorvane::ui::twipsToPixels(5970, 96 * factor),
                                 quorvane::ui::twipsToPixels(7680, 96 * factor));
        QCOMPARE(about->size(),
                 (aboutSize - QSize(398, 512) + aboutContent).boundedTo(about->maximumSize()));
        const QSize depositionContent(quorvane::ui::twipsToPixels(9855, 96 * factor),
                                      quorvane::ui::twipsToPixels(6690, 96 * factor));
        QCOMPARE(deposition->size(), (depositionSize - QSize(657, 446) + depositionContent)
                                         .boundedTo(deposition->maximumSize()));
        QCOMPARE(client(form)->size(),
                 QSize(quorvane::ui::twipsToPixels(Form1::clientWidthTwips, 96 * factor),
                       quorvane::ui::twipsToPixels(Form1::clientHeightTwips, 96 * factor)));
        // The unit buttons' rings, the scroll bars and the focus frame grow
        // by the same factor.
        QCOMPARE(unit->geometry().size(),
                 quorvane::ui::twipsToPixels({5090, 3540, 375, 375}, 96 * factor).size());
        QCOMPARE(unit->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, unit),
                 qRound(ring * factor));
        QCOMPARE(form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form),
                 qRound(bar * factor));
        QCOMPARE(focusFrameWidth(form), qRound(2 * factor));

        quorvane::ui::zoomToActualSize();
        QCOMPARE(caption->geometry(), quorvane::ui::twipsToPixels({480, 360, 1575, 255}, 96));
        QCOMPARE(caption->font().pointSizeF(), 9.75);
        QCOMPARE(form.size(), formSize);
        QCOMPARE(about->size(), aboutSize);
        QCOMPARE(deposition->size(), depositionSize);
        QCOMPARE(focusFrameWidth(form), 2);
    }

    // A window made larger than its content shows the content in the middle.
    void contentCentred() {
        QWidget* deposition = DepositionRateWindow::open();
        QVERIFY(QTest::qWaitForWindowExposed(deposition));
        const QWidget* content = deposition->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(content);
        QCOMPARE(content->pos(), QPoint(0, 0));
        deposition->resize(deposition->size() + QSize(100, 60));
        QTRY_COMPARE(content->mapTo(deposition, QPoint(0, 0)), QPoint(50, 30));
    }

    // A window opened at a zoom opens at it.
    void aWindowOpensAtTheZoom() {
        quorvane::ui::setZoomPercent(200);
        QWidget* about = AboutWindow::open();
        const auto* close = about->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(close);
        QCOMPARE(close->font().pointSizeF(), QApplication::font().pointSizeF() * 2);
        QCOMPARE(close->height(), quorvane::ui::twipsToPixels(495, 192));
        QVERIFY(about->width() >= quorvane::ui::twipsToPixels(5970, 192));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
