#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "support/legibility.h"
#include "support/window_test.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/deposition/inches_per_pound_view.h"

using quorvane::ui::DepositionRateWindow;

namespace {

// Where a single-line label's ink is, in the window's coordinates: its text
// sits at the top of its box, the baseline one ascent down.
QRect inkRect(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    if (label == nullptr) {
        return {};
    }
    const QFontMetrics metrics(label->font());
    const QPoint baseline =
        label->mapTo(&window, label->contentsRect().topLeft()) + QPoint(0, metrics.ascent());
    return metrics.tightBoundingRect(label->text()).translated(baseline);
}

}  // namespace

class DepositionRateWindowTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // The equation as a fraction: the red two-pixel bar Line1 from (3840,
    // 1680) to (8040, 1680) twips, the numerator's ink above it, the
    // denominator's below it, and the name on the left at the bar's height.
    void equationIsAFraction() {
        DepositionRateWindow window;
        const auto* bar = window.findChild<QWidget*>(QStringLiteral("Line1"));
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->geometry(), QRect(256, 111, 281, 2));

        const QImage image = window.grab().toImage();
        const QColor red(192, 0, 0);
        for (const int x : {256, 400, 536}) {
            QCOMPARE(image.pixelColor(x, 111), red);
            QCOMPARE(image.pixelColor(x, 112), red);
            QVERIFY(image.pixelColor(x, 110) != red);
            QVERIFY(image.pixelColor(x, 113) != red);
        }
        QVERIFY(image.pixelColor(255, 111) != red);
        QVERIFY(image.pixelColor(537, 111) != red);

        const QRect numerator = inkRect(window, "Label3");
        const QRect denominator = inkRect(window, "Label4");
        const QRect name = inkRect(window, "Label2");
        QVERIFY(numerator.bottom() < bar->geometry().top());
        QVERIFY(denominator.top() > bar->geometry().bottom());
        QVERIFY(name.right() < bar->geometry().left());
        QVERIFY(name.top() < bar->geometry().bottom() && name.bottom() > bar->geometry().top());
        QVERIFY(numerator.left() > bar->geometry().left() &&
                numerator.right() < bar->geometry().right());
    }

    // OLE1 shows the sheet at its natural size, white on any desktop, in a
    // window of the desktop's colour.
    void showsTheSheet() {
        QApplication::setPalette(quorvane::ui::test::darkPalette());
        DepositionRateWindow window;
        const auto* sheet =
            window.findChild<quorvane::ui::InchesPerPoundView*>(QStringLiteral("OLE1"));
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->geometry(), QRect(15, 175, 629, 208));
        QCOMPARE(sheet->frameShape(), QFrame::NoFrame);
        QCOMPARE(sheet->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QImage image = window.grab().toImage();
        QCOMPARE(image.pixelColor(15 + 2, 175 + 2), QColor(Qt::white));      // A1
        QCOMPARE(image.pixelColor(15 + 627, 175 + 206), QColor(Qt::white));  // beyond G12
        QCOMPARE(image.pixelColor(15 + 74, 175 + 8), QColor(Qt::black));     // A1's right edge
        QCOMPARE(image.pixelColor(8, 175 + 100),
                 quorvane::ui::test::darkPalette().color(QPalette::Window));  // the window
    }
};

QTEST_MAIN(DepositionRateWindowTest)
#include "deposition_rate_window_test.moc"
