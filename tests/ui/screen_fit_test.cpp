// The three windows on small and scaled screens: placed by the rule where
// they fit, never partly off the screen's available area, and never larger
// than it. Run by ctest on offscreen screens of 1280 x 1024 and 1366 x 768 at
// QT_SCALE_FACTOR 1, 1.5 and 2; QUORVANE_TEST_SCREEN names the screen's size
// in device pixels, as "WIDTHxHEIGHT".

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtMath>
#include <memory>

#include "core/section_choice.h"
#include "support/form1_probe.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"
#include "ui/shared/placement.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

using quorvane::ui::AboutWindow;
using quorvane::ui::DepositionRateWindow;
using quorvane::ui::Form1;
using quorvane::ui::keptInside;
using quorvane::ui::outerSizeOf;
using quorvane::ui::placementFor;
using quorvane::ui::placeWindow;
using quorvane::ui::SettingsChartWindow;
using quorvane::ui::test::TestForm1;

namespace {

using Kind = quorvane::ui::test::WindowKind;

std::unique_ptr<QWidget> make(Kind kind) {
    switch (kind) {
        case Kind::Main:
            return std::make_unique<TestForm1>();
        case Kind::DepositionRate:
            return std::make_unique<DepositionRateWindow>();
        case Kind::About:
            break;
    }
    return std::make_unique<AboutWindow>();
}

void addKinds() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("main") << Kind::Main;
    QTest::newRow("deposition rate") << Kind::DepositionRate;
    QTest::newRow("about") << Kind::About;
}

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool fits(QSize size, const QRect& area) {
    return size.width() <= area.width() && size.height() <= area.height();
}

QScrollArea* scrollAreaOf(const QWidget& window) {
    return window.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
}

QString nameOf(const QWidget* widget) {
    return widget == nullptr ? QStringLiteral("nothing") : widget->objectName();
}

// Whether a widget of the content shows in the scroll area as much as it
// can: whole, or as much of it as the area has room for (of the part that
// lies on the content).
bool inView(const QScrollArea& area, const QWidget& widget) {
    const QWidget* content = area.widget();
    const QRect onContent =
        QRect(widget.mapTo(content, QPoint(0, 0)), widget.size()).intersected(content->rect());
    const QRect place(content->mapTo(area.viewport(), onContent.topLeft()), onContent.size());
    const QRect viewport = area.viewport()->rect();
    return place.intersected(viewport).size() == place.size().boundedTo(viewport.size());
}

// Tabs once round the window: every control that Tab reaches is scrolled
// wholly into view as it takes the focus. Returns the names of the controls
// reached, in order, or of the first one not in view, as "NAME out of view".
QStringList tabRound(QWidget& window) {
    QScrollArea* area = scrollAreaOf(window);
    QStringList reached;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 40; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || area == nullptr) {
            return {QStringLiteral("no focus")};
        }
        // A box's text field has the focus for its box.
        QWidget* control = qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr
                               ? focused->parentWidget()
                               : focused;
        if (!inView(*area, *control)) {
            const QPoint at = control->mapTo(area->viewport(), QPoint(0, 0));
            return {QStringLiteral("%1 out of view at %2,%3 %4x%5 in %6x%7")
                        .arg(nameOf(control))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(control->width())
                        .arg(control->height())
                        .arg(area->viewport()->width())
                        .arg(area->viewport()->height())};
        }
        reached << nameOf(control);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
    }
    return reached;
}

// The controls that Tab reaches in each window, from the one with the focus
// as the window opens.
QStringList tabStops(Kind kind) {
    switch (kind) {
        case Kind::Main:
            return {"Combo1", "Combo2", "Combo3", "Combo4", "results", "Command1", "Option1"};
        case Kind::DepositionRate:
            return {"OLE1", "Command1"};
        case Kind::About:
            break;
    }
    return {"Command1", "Label8", "Label1", "Label2", "Label3",
            "Label4",   "Label5", "Label6", "Label7"};
}

// How a window's buttons are sized: at places of their own, or by a layout
// from the style's measure of their captions.
enum class Buttons { Placed, LaidOut };

// What a control needs for its text, at the place in the room it has.
QString clippedText(const QWidget& widget, const QRect& needed, const QRect& box) {
    return QStringLiteral("%1 needs %2x%3 at %4,%5 in %6x%7")
        .arg(nameOf(&widget))
        .arg(needed.width())
        .arg(needed.height())
        .arg(needed.x())
        .arg(needed.y())
        .arg(box.width())
        .arg(box.height());
}

// A button's caption wider or higher than the button; a laid-out button
// smaller than the style's size for its caption. "" where it fits.
QString clippedCaption(const QAbstractButton& button, Buttons buttons) {
    if (buttons == Buttons::LaidOut) {
        const QSize hint = button.sizeHint();
        return button.width() < hint.width() || button.height() < hint.height()
                   ? clippedText(button, QRect(QPoint(0, 0), hint), button.rect())
                   : QString();
    }
    QString caption = button.text();
    caption.remove(u'&');
    const QRect needed = button.fontMetrics().boundingRect(caption);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return needed.width() + 2 * margin > button.width() ||
                   button.fontMetrics().height() > button.height()
               ? clippedText(button, needed, button.rect())
               : QString();
}

// The texts of a window that do not fit their controls in the font they are
// drawn in, one a line: a label's text (wrapped where it wraps) outside its
// box or outside the content it sits on, a button's caption that does not
// fit it (see clippedCaption), a box's text wider than its text field.
QStringList clippedTexts(const QWidget& window, Buttons buttons = Buttons::Placed) {
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() ||
            label->parentWidget() == nullptr) {
            continue;
        }
        const QRect box = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
        if (!box.contains(needed)) {
            clipped << clippedText(*label, needed, box);
        }
        if (label->parentWidget()->objectName() == u"client" &&
            !label->parentWidget()->rect().contains(
                needed.translated(label->mapToParent(QPoint(0, 0))))) {
            clipped << nameOf(label) + QStringLiteral(" runs off its content");
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !button->text().isEmpty()) {
            if (const QString cut = clippedCaption(*button, buttons); !cut.isEmpty()) {
                clipped << cut;
            }
        }
    }
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&window) || box->lineEdit() == nullptr) {
            continue;
        }
        const QLineEdit* field = box->lineEdit();
        const QRect needed = field->fontMetrics().boundingRect(box->currentText());
        if (needed.width() > field->width() || field->fontMetrics().height() > field->height()) {
            clipped << clippedText(*box, needed, field->rect());
        }
    }
    return clipped;
}

// Where the Settings Chart shows a scroll bar, its table's or its content's,
// across a direction in which the window has not taken all the room the
// screen gives it: "" where it shows none there.
QString chartCut(const QWidget& chart) {
    const auto* table = chart.findChild<QTableWidget*>(QStringLiteral("chartTable"));
    const QScrollArea* area = scrollAreaOf(chart);
    if (table == nullptr || area == nullptr) {
        return QStringLiteral("no table or no scroll area");
    }
    const bool acrossAll = chart.width() == chart.maximumWidth();
    const bool downAll = chart.height() == chart.maximumHeight();
    QStringList cut;
    if (table->horizontalScrollBar()->isVisible() && !acrossAll) {
        cut << QStringLiteral("the table scrolls across with room");
    }
    if (table->verticalScrollBar()->isVisible() && !downAll) {
        cut << QStringLiteral("the table scrolls down with room");
    }
    if (area->horizontalScrollBar()->isVisible() && !acrossAll) {
        cut << QStringLiteral("the content scrolls across with room");
    }
    if (area->verticalScrollBar()->isVisible() && !downAll) {
        cut << QStringLiteral("the content scrolls down with room");
    }
    if (!cut.isEmpty()) {
        cut << QStringLiteral("window %1x%2 of at most %3x%4, content %5x%6 in %7x%8")
                   .arg(chart.width())
                   .arg(chart.height())
                   .arg(chart.maximumWidth())
                   .arg(chart.maximumHeight())
                   .arg(area->widget()->width())
                   .arg(area->widget()->height())
                   .arg(area->viewport()->width())
                   .arg(area->viewport()->height());
    }
    return cut.join(u"; ");
}

}  // namespace

class ScreenFitTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        // The screen is the one asked for, at the scale asked for.
        const QStringList size = qEnvironmentVariable("QUORVANE_TEST_SCREEN").split(u'x');
        QVERIFY2(size.size() == 2, "QUORVANE_TEST_SCREEN names the screen, as WIDTHxHEIGHT");
        const QScreen* screen = QGuiApplication::primaryScreen();
        // A font of more than 96 dpi scales the screen by as much, unless
        // the scaling is off; the run says what it expects.
        const QByteArray expected = qEnvironmentVariableIsSet("QUORVANE_TEST_DEVICE_PIXEL_RATIO")
                                        ? qgetenv("QUORVANE_TEST_DEVICE_PIXEL_RATIO")
                                        : qgetenv("QT_SCALE_FACTOR");
        const qreal scale = expected.isEmpty() ? 1.0 : expected.toDouble();
        QCOMPARE(screen->devicePixelRatio(), scale);
        const QSize device = (QSizeF(screen->geometry().size()) * scale).toSize();
        QVERIFY2(qAbs(device.width() - size[0].toInt()) <= 1 &&
                     qAbs(device.height() - size[1].toInt()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(device.width()).arg(device.height())));
        QVERIFY(availableArea().isValid());
        if (qEnvironmentVariableIsSet("QT_FONT_DPI")) {
            // The font's dots per inch on the screen's own pixels.
            QCOMPARE(screen->logicalDotsPerInch() * screen->devicePixelRatio(),
                     qgetenv("QT_FONT_DPI").toDouble());
        }
    }

    // At every zoom step the shown window, frame included, stays inside the
    // available area and no larger than it, its content grows by the step,
    // and a scroll bar shows only across a direction the screen cuts.
    void insideTheScreenAtEveryStep_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("zoom");
        for (const int step : quorvane::ui::zoomSteps) {
            QTest::addRow("main %d%%", step) << Kind::Main << step;
            QTest::addRow("deposition rate %d%%", step) << Kind::DepositionRate << step;
            QTest::addRow("about %d%%", step) << Kind::About << step;
        }
    }
    void insideTheScreenAtEveryStep() {
        QFETCH(Kind, kind);
        QFETCH(int, zoom);
        const auto window = make(kind);
        if (kind != Kind::Main) {
            placeWindow(*window);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QScrollArea* area = scrollAreaOf(*window);
        QVERIFY(area);
        const QSize designed = area->widget()->size();
        QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
        const QRect available = availableArea();
        const QRect frame(window->frameGeometry().topLeft(), outerSizeOf(*window));
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        QCOMPARE(keptInside(frame, available), frame.topLeft());
        QVERIFY(fits(window->size(), available));
        const QSize content = area->widget()->size();
        const QSizeF grown = QSizeF(designed) * zoom / 100.0;
        QVERIFY(qAbs(content.width() - grown.width()) <= 1);
        QVERIFY(qAbs(content.height() - grown.height()) <= 1);
        if (area->horizontalScrollBar()->isVisible()) {
            QVERIFY(content.width() > area->viewport()->width());
        }
        if (area->verticalScrollBar()->isVisible()) {
            QVERIFY(content.height() > area->viewport()->height());
        }
        // A scroll bar only across a direction in which the window has
        // taken all the room the screen has.
        const QString scrolled = QStringLiteral("window %1x%2 of at most %3x%4, content %5x%6")
                                     .arg(window->width())
                                     .arg(window->height())
                                     .arg(window->maximumWidth())
                                     .arg(window->maximumHeight())
                                     .arg(content.width())
                                     .arg(content.height());
        QVERIFY2(
            !area->horizontalScrollBar()->isVisible() || window->width() == window->maximumWidth(),
            qPrintable(scrolled));
        QVERIFY2(
            !area->verticalScrollBar()->isVisible() || window->height() == window->maximumHeight(),
            qPrintable(scrolled));
        const QStringList clipped = clippedTexts(*window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
    }

    // Before it is first shown: where the window fits, the placement rule
    // stands unchanged; where it does not, it is kept inside the area.
    void placedBeforeShowing_data() { addKinds(); }
    void placedBeforeShowing() {
        QFETCH(Kind, kind);
        const auto window = make(kind);
        if (kind != Kind::Main) {
            placeWindow(*window);  // the main window places itself
        }
        const QRect area = availableArea();
        const QSize outer = outerSizeOf(*window);
        const QPoint rule = placementFor(outer, area);
        if (fits(outer, area)) {
            QCOMPARE(window->pos(), rule);
            QVERIFY(area.contains(QRect(window->pos(), outer)));
        } else {
            QCOMPARE(window->pos(), keptInside(QRect(rule, outer), area));
            QVERIFY(area.contains(window->pos()));
        }
        // The window with its frame fits the area.
        QCOMPARE(window->maximumSize(), area.size() - (outer - window->size()));
    }

    // Once shown and framed: across and down, the whole frame inside the
    // available area where it fits, its left or top edge on the area's where
    // it does not (the title bar stays on the screen).
    void shownInsideTheScreen_data() { addKinds(); }
    void shownInsideTheScreen() {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = availableArea();
        const QRect frame = window->frameGeometry();
        const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(area.width())
                                  .arg(area.height());
        if (frame.width() <= area.width()) {
            QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(),
                     qPrintable(where));
        } else {
            QVERIFY2(frame.left() == area.left(), qPrintable(where));
        }
        if (frame.height() <= area.height()) {
            QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(),
                     qPrintable(where));
        } else {
            QVERIFY2(frame.top() == area.top(), qPrintable(where));
        }
        QVERIFY(window->width() <= area.width() && window->height() <= area.height());
    }

    // However large a window is asked to be, it is never larger than the
    // available area, frame included, so it holds no backing store beyond
    // the screen's and its frame stays on the screen.
    void neverLargerThanTheScreen_data() { addKinds(); }
    void neverLargerThanTheScreen() {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = availableArea();
        window->resize(32000, 32000);
        QCOMPARE(outerSizeOf(*window), area.size());
        QVERIFY(area.contains(window->frameGeometry()));
        const QImage picture = window->grab().toImage();
        QVERIFY(picture.width() <= qCeil(area.width() * window->devicePixelRatioF()));
        QVERIFY(picture.height() <= qCeil(area.height() * window->devicePixelRatioF()));
    }

    // Where the window shows its whole content it has no scroll bars; where
    // the screen cuts it, its scroll range reaches every part of the content
    // (the main window's note and Close button included), and it scrolls one
    // way only where the screen has room for the scroll bar.
    void scrollsWhereCut_data() { addKinds(); }
    void scrollsWhereCut() {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QScrollArea* area = scrollAreaOf(*window);
        QVERIFY(area != nullptr);
        QWidget* content = area->widget();
        QCOMPARE(content->objectName(), QStringLiteral("client"));
        const QSize viewport = area->viewport()->size();
        const QScrollBar* across = area->horizontalScrollBar();
        const QScrollBar* down = area->verticalScrollBar();
        const bool cut =
            viewport.width() < content->width() || viewport.height() < content->height();
        QCOMPARE(across->isVisible(), viewport.width() < content->width());
        QCOMPARE(down->isVisible(), viewport.height() < content->height());
        QCOMPARE(viewport.width() + across->maximum(), content->width());
        QCOMPARE(viewport.height() + down->maximum(), content->height());
        // Where the screen has the room, the window is its design size.
        const QRect screenArea = availableArea();
        if (!cut) {
            QCOMPARE(viewport, content->size());
        } else if (down->isVisible()) {
            QVERIFY(across->isHidden() ||
                    window->width() ==
                        std::min(window->maximumWidth(), content->width() + down->width()));
        }
        QVERIFY(window->width() <= screenArea.width() && window->height() <= screenArea.height());
        // At 1366 x 768 and 200 % nothing fits whole, and everything is
        // reached by scrolling.
        if (qEnvironmentVariable("QUORVANE_TEST_SCREEN") == u"1366x768" &&
            window->devicePixelRatioF() == 2.0) {
            QVERIFY(cut);
        }
        if (kind == Kind::Main) {
            auto* note = window->findChild<QLabel*>(QStringLiteral("Label10"));
            area->ensureWidgetVisible(note, 0, 0);
            QVERIFY(inView(*area, *note));
        }
    }

    // Tab reaches every control and brings it wholly into view, on any
    // screen, and in a window the user made smaller than its content.
    void tabBringsEachControlIntoView_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("madeSmaller");
        for (const bool smaller : {false, true}) {
            QTest::addRow("main%s", smaller ? ", made smaller" : "") << Kind::Main << smaller;
            QTest::addRow("deposition rate%s", smaller ? ", made smaller" : "")
                << Kind::DepositionRate << smaller;
            QTest::addRow("about%s", smaller ? ", made smaller" : "") << Kind::About << smaller;
        }
    }
    void tabBringsEachControlIntoView() {
        QFETCH(Kind, kind);
        QFETCH(bool, madeSmaller);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (madeSmaller) {
            window->resize(window->size() / 2);
            QTRY_VERIFY(scrollAreaOf(*window)->verticalScrollBar()->isVisible());
        }
        const QStringList reached = tabRound(*window);
        QVERIFY2(reached == tabStops(kind), qPrintable(reached.join(u", ")));
    }

    // The wheel over the content, where nothing there takes it, scrolls the
    // window's content.
    void wheelScrollsTheContent_data() { addKinds(); }
    void wheelScrollsTheContent() {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(window->size() / 2);
        QScrollArea* area = scrollAreaOf(*window);
        QScrollBar* down = area->verticalScrollBar();
        QTRY_VERIFY(down->maximum() > 0);
        down->setValue(0);
        QWidget* content = area->widget();
        const QPoint at(4, 4);
        // As the mouse sends it: only such a wheel event goes on to the
        // parents of a widget that does not take it.
        QWheelEvent wheel(at, content->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(content, &wheel);
        QVERIFY(down->value() > 0);
    }

    // The main window's message line, on two lines with a long reason,
    // grows the window: at 100 % on both screens the whole window still fits
    // the screen's available area without scrolling; at larger scales the
    // window is kept within the area and scrolls as before.
    void theMessageLineKeepsTheWindowOnTheScreen() {
        const auto form = std::make_unique<TestForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* material = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY(material);
        material->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(material, QStringLiteral("Aluminum"));
        auto* thickness = form->findChild<QComboBox*>(QStringLiteral("Combo2"));
        thickness->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(thickness, QStringLiteral("1/4"));
        auto* electrode = form->findChild<QComboBox*>(QStringLiteral("Combo4"));
        electrode->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(electrode, QStringLiteral(".035"));
        QCoreApplication::sendPostedEvents();
        QStatusBar* line = form->statusBar();
        QVERIFY(line->isVisible());
        QVERIFY(line->height() >= 2 * line->fontMetrics().lineSpacing());
        const QRect area = availableArea();
        QVERIFY(form->width() <= area.width() && form->height() <= area.height());
        QScrollArea* scroll = scrollAreaOf(*form);
        const bool cut = scroll->viewport()->width() < scroll->widget()->width() ||
                         scroll->viewport()->height() < scroll->widget()->height();
        if (form->devicePixelRatioF() == 1.0 && form->logicalDpiY() == 96) {
            QVERIFY(!cut);
        }
        QVERIFY(area.contains(form->frameGeometry()));
        // The line sits at the window's foot, wherever the window is cut.
        QCOMPARE(line->geometry().bottom(), form->height() - 1);
    }

    // The Settings Chart after each change of table (every section, each of
    // its gases) at a zoom step: with its frame inside the available area,
    // its top-left corner where it was unless its new size would leave the
    // screen, and its table whole wherever the screen has the room: a scroll
    // bar, the table's or the content's, only across a direction in which
    // the window has taken all of it (at 250 and 300 % on a small screen the
    // controls at their least sizes need more than the screen has, and the
    // content scrolls). At 100 % on a 1920 x 1080 screen every table shows
    // whole.
    void chartSizedToEachTable_data() {
        QTest::addColumn<int>("zoom");
        for (const int step : quorvane::ui::zoomSteps) {
            QTest::addRow("%d%%", step) << step;
        }
    }
    void chartSizedToEachTable() {
        QFETCH(int, zoom);
        const auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::setZoomPercent(zoom);
        quorvane::ui::test::makeChoice(*form, {1, "Aluminum", "1/8", "ARGON", ".035"});
        QPointer<SettingsChartWindow> chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        auto* table = chart->findChild<QTableWidget*>(QStringLiteral("chartTable"));
        QVERIFY(table);
        const QRect available = availableArea();
        const bool roomForAll = zoom == 100 && available.width() >= 1920 &&
                                available.height() >= 1080 && chart->devicePixelRatioF() == 1.0;
        int largest = 0;
        for (const int wireType : {1, 2}) {
            for (const char* material : {"Steel", "Stainless", "Aluminum"}) {
                const quorvane::SelectedSection section = quorvane::selectedSection(
                    form->choice().table(), static_cast<std::int16_t>(wireType), material);
                QVERIFY(section);
                QStringList gases;
                for (const std::string_view gas : section.gases) {
                    gases << QString::fromUtf8(gas.data(), static_cast<qsizetype>(gas.size()));
                }
                if (!section.keyHasGas || gases.isEmpty()) {
                    gases = QStringList{QStringLiteral("Please Specify")};
                }
                for (const QString& gas : std::as_const(gases)) {
                    const QPoint corner = chart->pos();
                    quorvane::ui::test::makeChoice(
                        *form, {wireType, material, "Please Specify", gas, "Please Specify"});
                    const QString which = QStringLiteral("%1 %2 %3, %4 x %5 cells: ")
                                              .arg(wireType)
                                              .arg(QLatin1String(material), gas)
                                              .arg(table->rowCount())
                                              .arg(table->columnCount());
                    const QRect frame(chart->frameGeometry().topLeft(), outerSizeOf(*chart));
                    QVERIFY2(available.contains(frame), qPrintable(which + QStringLiteral("off")));
                    QCOMPARE(chart->pos(), keptInside(QRect(corner, frame.size()), available));
                    const QString cut = chartCut(*chart);
                    QVERIFY2(cut.isEmpty(), qPrintable(which + cut));
                    if (roomForAll) {
                        QVERIFY2(!table->horizontalScrollBar()->isVisible() &&
                                     !table->verticalScrollBar()->isVisible(),
                                 qPrintable(which + QStringLiteral("not whole")));
                    }
                    largest = std::max(largest, table->rowCount() * table->columnCount());
                }
            }
        }
        // The largest table was among them.
        QVERIFY(largest >= 40);
    }

    // The open chart, with the largest table, through every zoom step up and
    // back down: at each, its frame inside the available area, a scroll bar
    // (the table's or the content's) only across a direction in which the
    // window has taken all the screen's room, its texts whole, Tab reaching
    // its controls in order and bringing each into view, and the table
    // scrolling itself to its current cell as the cursor moves to its last.
    void chartAtEveryStep() {
        const auto form = quorvane::ui::test::shownForm();
        QVERIFY(form);
        quorvane::ui::test::makeChoice(*form, {1, "Steel", "1/8", "AR 75% / CO2 25%", ".035"});
        QPointer<SettingsChartWindow> chart = SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto* table = chart->findChild<QTableWidget*>(QStringLiteral("chartTable"));
        QVERIFY(table);
        QVERIFY(table->rowCount() * table->columnCount() >= 40);
        const QRect available = availableArea();
        const QStringList stops{"Command1", "chartTable", "chartPrint"};
        std::vector<int> steps(quorvane::ui::zoomSteps.begin(), quorvane::ui::zoomSteps.end());
        steps.insert(steps.end(), std::next(quorvane::ui::zoomSteps.rbegin()),
                     quorvane::ui::zoomSteps.rend());
        for (const int zoom : steps) {
            QCOMPARE(quorvane::ui::setZoomPercent(zoom), zoom);
            const QString which = QStringLiteral("%1%: ").arg(zoom);
            const QRect frame(chart->frameGeometry().topLeft(), outerSizeOf(*chart));
            QVERIFY2(available.contains(frame), qPrintable(which + QStringLiteral("off")));
            const QString cut = chartCut(*chart);
            QVERIFY2(cut.isEmpty(), qPrintable(which + cut));
            const QStringList clipped = clippedTexts(*chart, Buttons::LaidOut);
            QVERIFY2(clipped.isEmpty(), qPrintable(which + clipped.join(u"; ")));
            chart->findChild<QWidget*>(QStringLiteral("Command1"))->setFocus(Qt::TabFocusReason);
            const QStringList reached = tabRound(*chart);
            QVERIFY2(reached == stops, qPrintable(which + reached.join(u", ")));
            table->setFocus(Qt::TabFocusReason);
            QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
            const QModelIndex last = table->currentIndex();
            QCOMPARE(last.row(), table->rowCount() - 1);
            QCOMPARE(last.column(), table->columnCount() - 1);
            // In the table's view, and in the content's where that scrolls.
            const QRect cell = table->visualRect(last).intersected(table->viewport()->rect());
            QVERIFY2(!cell.isEmpty(), qPrintable(which + QStringLiteral("last cell out of view")));
            const QScrollArea* area = scrollAreaOf(*chart);
            const QRect shown(
                table->viewport()->mapFromGlobal(area->viewport()->mapToGlobal(QPoint(0, 0))),
                area->viewport()->size());
            QVERIFY2(cell.intersected(shown).size() == cell.size().boundedTo(shown.size()),
                     qPrintable(which + QStringLiteral("last cell out of the content's view")));
            // Every part of the content is reached by scrolling it.
            QCOMPARE(area->viewport()->width() + area->horizontalScrollBar()->maximum(),
                     area->widget()->width());
            QCOMPARE(area->viewport()->height() + area->verticalScrollBar()->maximum(),
                     area->widget()->height());
            QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
        }
        // Back at 100 %, the table shows whole where the screen has the room.
        if (available.width() >= 1920 && available.height() >= 1080 &&
            chart->devicePixelRatioF() == 1.0) {
            QVERIFY(!table->horizontalScrollBar()->isVisible());
            QVERIFY(!table->verticalScrollBar()->isVisible());
        }
    }

    // The layout is in logical pixels, whatever the scale: the material box
    // is where it is at 100 % (at 96 dpi, 16, 48, 137 x 21; at the font's
    // dots per inch where scaling is off), drawn with more device pixels.
    void layoutKeepsItsLogicalSize() {
        QPointer<QWidget> window = openWindow(Kind::Main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* material = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        const QRect designed =
            quorvane::ui::twipsToPixels(QRect(240, 720, 2055, 315), material->logicalDpiX());
        if (material->logicalDpiX() == 96) {
            QCOMPARE(designed, QRect(16, 48, 137, 21));
        }
        QCOMPARE(material->geometry(), designed);
        const QImage picture = material->grab().toImage();
        QCOMPARE(picture.size(),
                 (QSizeF(designed.size()) * material->devicePixelRatioF()).toSize());
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
