// The three windows on small and scaled screens: placed by the rule where
// they fit, never partly off the screen's available area, and never larger
// than it. Run by ctest on offscreen screens of 1280 x 1024 and 1366 x 768 at
// QT_SCALE_FACTOR 1, 1.5 and 2; QUORVANE_TEST_SCREEN names the screen's size
// in device pixels, as "WIDTHxHEIGHT".

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <memory>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/about_window.h"
#include "ui/deposition_rate_window.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/placement.h"

using quorvane::ui::AboutWindow;
using quorvane::ui::DepositionRateWindow;
using quorvane::ui::Form1;
using quorvane::ui::keptInside;
using quorvane::ui::outerSizeOf;
using quorvane::ui::placementFor;
using quorvane::ui::placeWindow;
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
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qgetenv("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(screen->devicePixelRatio(), scale);
        const QSize device = (QSizeF(screen->geometry().size()) * scale).toSize();
        QVERIFY2(qAbs(device.width() - size[0].toInt()) <= 1 &&
                     qAbs(device.height() - size[1].toInt()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(device.width()).arg(device.height())));
        QVERIFY(availableArea().isValid());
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
        QCOMPARE(window->maximumSize(), area.size());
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
    // available area, so it holds no backing store beyond the screen's.
    void neverLargerThanTheScreen_data() { addKinds(); }
    void neverLargerThanTheScreen() {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = availableArea();
        QCOMPARE(window->maximumSize(), area.size());
        window->resize(32000, 32000);
        QCOMPARE(window->size(), area.size());
        const QImage picture = window->grab().toImage();
        QVERIFY(picture.width() <= qCeil(area.width() * window->devicePixelRatioF()));
        QVERIFY(picture.height() <= qCeil(area.height() * window->devicePixelRatioF()));
    }

    // The layout is in logical pixels, whatever the scale: the material box
    // is where it is at 100 %, drawn with more device pixels.
    void layoutKeepsItsLogicalSize() {
        QPointer<QWidget> window = openWindow(Kind::Main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* material = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QCOMPARE(material->geometry(), QRect(16, 48, 137, 21));
        const QImage picture = material->grab().toImage();
        QCOMPARE(picture.size(), (QSizeF(137, 21) * material->devicePixelRatioF()).toSize());
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
