#include <QTest>

#include "ui/shared/placement.h"
#include "ui/shared/twips.h"

using quorvane::ui::keptInside;
using quorvane::ui::placementFor;
using quorvane::ui::twipsToPixels;

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placesAQuarterDown_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("1920x1080")
            << QSize(497, 452) << QRect(0, 0, 1920, 1080) << QPoint(711, 157);
        QTest::newRow("offset screen")
            << QSize(200, 100) << QRect(1920, 30, 1000, 500) << QPoint(1920 + 400, 30 + 100);
        QTest::newRow("odd free space truncates")
            << QSize(101, 103) << QRect(0, 0, 200, 200) << QPoint(49, 24);
        QTest::newRow("larger than the screen")
            << QSize(1200, 900) << QRect(0, 0, 800, 600) << QPoint(-200, -75);
    }
    void placesAQuarterDown() {
        QFETCH(QSize, outer);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(placementFor(outer, screen), expected);
    }

    // Across and down separately: a frame that fits is moved inside the
    // area, or left where it is when it already lies inside; one that does
    // not fit starts at the area's left or top edge, so its title bar stays
    // on the screen.
    void keepsTheFrameInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 911, 512);  // 1366 x 768 at 150 %
        QTest::newRow("inside stays") << QRect(100, 50, 400, 300) << screen << QPoint(100, 50);
        QTest::newRow("touching every edge stays")
            << QRect(0, 0, 911, 512) << screen << QPoint(0, 0);
        QTest::newRow("above the top") << QRect(250, -6, 406, 536) << screen << QPoint(250, 0);
        QTest::newRow("past the right and bottom")
            << QRect(700, 400, 300, 200) << screen << QPoint(611, 312);
        QTest::newRow("left of the left") << QRect(-30, 20, 300, 200) << screen << QPoint(0, 20);
        QTest::newRow("wider and higher than the area")
            << QRect(-8, -13, 1200, 900) << screen << QPoint(0, 0);
        QTest::newRow("higher only: placed across, top on the edge")
            << QRect(252, -6, 406, 600) << screen << QPoint(252, 0);
        QTest::newRow("offset area, e.g. below a top panel")
            << QRect(1900, 0, 400, 300) << QRect(1920, 27, 1280, 997) << QPoint(1920, 27);
    }
    void keepsTheFrameInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(keptInside(frame, area), expected);
    }

    void convertsTwips_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width at 96") << 7215 << 96.0 << 481;
        QTest::newRow("client height at 96") << 5850 << 96.0 << 390;
        QTest::newRow("fraction rounds") << 5090 << 96.0 << 339;
        QTest::newRow("at 144") << 7215 << 144.0 << 722;
        QTest::newRow("zero") << 0 << 120.0 << 0;
    }
    void convertsTwips() {
        QFETCH(int, twips);
        QFETCH(qreal, dpi);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips, dpi), pixels);
    }

    void rectanglesThatMeetStillMeet() {
        // Two boxes side by side at an odd DPI: the right edge of the first is
        // the left edge of the second.
        const QRect first = twipsToPixels(QRect(0, 0, 1110, 255), 120.0);
        const QRect second = twipsToPixels(QRect(1110, 0, 1305, 255), 120.0);
        QCOMPARE(first.left() + first.width(), second.left());
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
