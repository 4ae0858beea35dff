#include <QTest>

#include "ui/placement.h"
#include "ui/twips.h"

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
