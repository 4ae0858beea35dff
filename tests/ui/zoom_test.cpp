// The text size in steps: the keys and the Options items in every window, the
// same zoom for all windows, their controls placed at the zoomed twip scale
// with fonts and marks grown by the same factor, and back to the design at
// Actual Size.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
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

// The marks and popups of the main window that grow with the zoom, as drawn
// and laid out: the material box's arrow (the room the style gives it and
// the width of the glyph drawn in it, and what lies between it and the text
// field), the row height and font of its list,
// and the row height and font of the Options menu and of the box's context
// menu.
struct PopupMarks {
    int arrowRoom = 0;
    int arrowGlyph = 0;
    // From the text field's end to the arrow's room.
    int fieldGap = 0;
    int listRow = 0;
    qreal listFont = 0;
    int menuRow = 0;
    qreal menuFont = 0;
    int contextRow = 0;
    qreal contextFont = 0;
};

// The width of the dark glyph drawn in `area` of a picture of the widget.
int glyphWidth(const QImage& picture, const QRect& area) {
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right >= left ? right - left + 1 : 0;
}

PopupMarks popupMarksOf(const Form1& form) {
    PopupMarks marks;
    QComboBox* box = combo(form, 1);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    marks.arrowRoom = arrow.width();
    marks.fieldGap = arrow.left() - box->lineEdit()->geometry().right() - 1;
    const QImage picture = box->grab().toImage().scaled(box->size());
    marks.arrowGlyph = glyphWidth(picture, arrow.intersected(box->rect()));
    box->showPopup();
    QAbstractItemView* list = box->view();
    marks.listRow = list->visualRect(list->model()->index(0, 0)).height();
    marks.listFont = list->font().pointSizeF();
    box->hidePopup();
    auto* options = form.findChild<QMenu*>(QStringLiteral("mnuoptions"));
    options->ensurePolished();
    marks.menuRow = options->actionGeometry(options->actions().constFirst()).height();
    marks.menuFont = options->font().pointSizeF();
    const std::unique_ptr<QMenu> context(box->lineEdit()->createStandardContextMenu());
    context->ensurePolished();
    marks.contextRow = context->actionGeometry(context->actions().constFirst()).height();
    marks.contextFont = context->font().pointSizeF();
    return marks;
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

    // The box arrows, the boxes' lists and the menus (the menu bar's and a
    // context menu, windows of their own) grow by the step as the rest does:
    // the arrow's room and glyph, the list's and the menus' fonts and rows.
    void popupsAndArrowsTakeTheZoom_data() {
        QTest::addColumn<int>("zoom");
        for (const int step : zoomSteps) {
            if (step != 100) {
                QTest::addRow("%d%%", step) << step;
            }
        }
    }
    void popupsAndArrowsTakeTheZoom() {
        QFETCH(int, zoom);
        const qreal factor = zoom / 100.0;
        QApplication::setStyle(quorvane::ui::makeProgramStyle());
        TestForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const PopupMarks actual = popupMarksOf(form);
        QVERIFY(actual.arrowGlyph > 0);
        quorvane::ui::setZoomPercent(zoom);
        const PopupMarks zoomed = popupMarksOf(form);
        const auto near = [factor](int grown, int design) {
            return qAbs(grown - design * factor) <= 1 + factor;
        };
        QVERIFY2(
            near(zoomed.arrowRoom, actual.arrowRoom),
            qPrintable(QStringLiteral("%1 from %2").arg(zoomed.arrowRoom).arg(actual.arrowRoom)));
        QVERIFY2(
            near(zoomed.arrowGlyph, actual.arrowGlyph),
            qPrintable(QStringLiteral("%1 from %2").arg(zoomed.arrowGlyph).arg(actual.arrowGlyph)));
        QVERIFY2(
            zoomed.fieldGap <= actual.fieldGap * factor + 2,
            qPrintable(QStringLiteral("%1 from %2").arg(zoomed.fieldGap).arg(actual.fieldGap)));
        QCOMPARE(zoomed.listFont, combo(form, 1)->font().pointSizeF());
        QVERIFY(zoomed.listRow >= actual.listRow * factor - 2);
        QCOMPARE(zoomed.menuFont, actual.menuFont * factor);
        QVERIFY2(zoomed.menuRow >= actual.menuRow * factor - 2,
                 qPrintable(QStringLiteral("%1 from %2").arg(zoomed.menuRow).arg(actual.menuRow)));
        QCOMPARE(zoomed.contextFont, actual.contextFont * factor);
        QVERIFY(zoomed.contextRow >= actual.contextRow * factor - 2);
        // And back.
        quorvane::ui::zoomToActualSize();
        const PopupMarks back = popupMarksOf(form);
        QCOMPARE(back.arrowRoom, actual.arrowRoom);
        QCOMPARE(back.arrowGlyph, actual.arrowGlyph);
        QCOMPARE(back.fieldGap, actual.fieldGap);
        QCOMPARE(back.listRow, actual.listRow);
        QCOMPARE(back.menuFont, actual.menuFont);
        QCOMPARE(back.menuRow, actual.menuRow);
        QCOMPARE(back.contextRow, actual.contextRow);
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
