// The contrast arithmetic against published figures, and the one rule for
// designed colours: kept where legible, otherwise the nearest legible variant
// of the same hue.

#include <QTest>

#include "ui/shared/legibility.h"

using quorvane::ui::contrastingColour;
using quorvane::ui::contrastRatio;
using quorvane::ui::legibleColour;
using quorvane::ui::legibleContrast;
using quorvane::ui::relativeLuminance;
using quorvane::ui::visibleContrast;

class LegibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Black on white and white on white are the ends of the scale; #767676
    // on white is the published 4.54 : 1 (the darkest grey that passes 4.5 :
    // 1 on white) and pure blue on white the published 8.59 : 1.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#0000ff on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        QTest::newRow("#949494 on white") << QColor(0x94, 0x94, 0x94) << QColor(Qt::white) << 3.03;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Published to two decimals.
        QVERIFY2(qAbs(::contrastRatio(a, b) - ratio) < 0.005,
                 qPrintable(QString::number(::contrastRatio(a, b), 'f', 4)));
        QCOMPARE(::contrastRatio(b, a), ::contrastRatio(a, b));
    }

    void luminanceEnds() {
        QCOMPARE(relativeLuminance(Qt::black), 0.0);
        QCOMPARE(relativeLuminance(Qt::white), 1.0);
        // #777777, one step lighter than #767676, no longer reaches 4.5 : 1.
        QVERIFY(::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < legibleContrast);
    }

    void keepsLegibleColours_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        const QColor light(239, 239, 239);
        QTest::newRow("equation red on light grey") << QColor(192, 0, 0) << light;
        QTest::newRow("note red on light grey") << QColor(128, 0, 0) << light;
        QTest::newRow("navy on light grey") << QColor(0, 0, 128) << light;
        QTest::newRow("link blue on light grey") << QColor(0, 0, 192) << light;
        QTest::newRow("black on pale yellow") << QColor(Qt::black) << QColor(255, 255, 128);
        QTest::newRow("light red on dark grey") << QColor(255, 120, 120) << QColor(45, 45, 48);
    }
    void keepsLegibleColours() {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QCOMPARE(legibleColour(designed, background), designed);
    }

    // An illegible colour gives way to the nearest legible one of its hue and
    // saturation: lighter on a dark background, darker on a light one, and no
    // nearer lightness would do.
    void findsTheNearestLegibleVariant_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        const QColor dark(45, 45, 48);
        QTest::newRow("equation red on dark grey") << QColor(192, 0, 0) << dark;
        QTest::newRow("note red on dark grey") << QColor(128, 0, 0) << dark;
        QTest::newRow("navy on dark grey") << QColor(0, 0, 128) << dark;
        QTest::newRow("link blue on dark grey") << QColor(0, 0, 192) << dark;
        QTest::newRow("note red on black") << QColor(128, 0, 0) << QColor(Qt::black);
        QTest::newRow("pale yellow on white") << QColor(255, 255, 128) << QColor(Qt::white);
        QTest::newRow("red on the same red") << QColor(192, 0, 0) << QColor(192, 0, 0);
        QTest::newRow("mid grey on mid grey") << QColor(128, 128, 128) << QColor(120, 120, 120);
    }
    void findsTheNearestLegibleVariant() {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QVERIFY(::contrastRatio(designed, background) < legibleContrast);
        const QColor variant = legibleColour(designed, background);
        QVERIFY2(::contrastRatio(variant, background) >= legibleContrast,
                 qPrintable(variant.name()));
        QCOMPARE(variant.alpha(), 255);
        if (designed.hslSaturationF() > 0.0F) {
            QVERIFY2(qAbs(variant.hslHue() - designed.hslHue()) <= 1, qPrintable(variant.name()));
            QVERIFY2(qAbs(variant.hslSaturationF() - designed.hslSaturationF()) < 0.02F,
                     qPrintable(variant.name()));
        } else {
            QCOMPARE(variant.hslSaturation(), 0);
        }
        // Two 8-bit steps of lightness back towards the designed colour is no
        // longer legible.
        const float towards = variant.lightnessF() > designed.lightnessF() ? -2.0F : 2.0F;
        const QColor nearer =
            QColor::fromHslF(std::max(designed.hslHueF(), 0.0F), designed.hslSaturationF(),
                             variant.lightnessF() + towards / 255.0F);
        QVERIFY2(::contrastRatio(nearer, background) < legibleContrast,
                 qPrintable(variant.name() + " " + nearer.name()));
    }

    // Two published figures meet: the nearest legible grey to white on white
    // is #767676, the darkest grey that reaches 4.5 : 1 on white.
    void whiteOnWhiteBecomesThePublishedGrey() {
        QCOMPARE(legibleColour(Qt::white, Qt::white), QColor(0x76, 0x76, 0x76));
        // And for a control's marks: #949494, the lightest grey that reaches
        // 3 : 1 on white (#959595 gives 2.99 : 1).
        QCOMPARE(contrastingColour(Qt::white, Qt::white, visibleContrast),
                 QColor(0x94, 0x94, 0x94));
        QVERIFY(::contrastRatio(QColor(0x95, 0x95, 0x95), Qt::white) < visibleContrast);
    }

    // The marks of a control by the same rule at 3 : 1: Fusion's edge kept
    // where it reaches it, otherwise the nearest shade that does, which the
    // one rule for texts would not have taken.
    void marksReachTheirOwnContrast_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("black on light grey") << QColor(Qt::black) << QColor(239, 239, 239) << true;
        QTest::newRow("mid grey on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << true;
        QTest::newRow("Fusion's edge on light grey")
            << QColor(239, 239, 239).darker(140) << QColor(239, 239, 239) << false;
        QTest::newRow("Fusion's ring on dark grey")
            << QColor(0x32, 0x32, 0x32).darker(150) << QColor(0x32, 0x32, 0x32) << false;
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
    }
    void marksReachTheirOwnContrast() {
        QFETCH(QColor, designed);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor mark = contrastingColour(designed, background, visibleContrast);
        QCOMPARE(mark == designed, kept);
        QVERIFY2(::contrastRatio(mark, background) >= visibleContrast, qPrintable(mark.name()));
        if (!kept) {
            // One 8-bit step of lightness back no longer reaches it.
            const float towards = mark.lightnessF() > designed.lightnessF() ? -1.0F : 1.0F;
            const QColor nearer =
                QColor::fromHslF(0.0F, 0.0F, mark.lightnessF() + towards / 255.0F);
            QVERIFY2(::contrastRatio(nearer, background) < visibleContrast,
                     qPrintable(mark.name() + " " + nearer.name()));
        }
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
