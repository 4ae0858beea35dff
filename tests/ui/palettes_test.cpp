// The three windows under a light and a dark desktop palette and under each
// of Qt's own styles, measured as they are painted: every text legible on
// what it is drawn on, the windows dark under a dark palette, the designed
// colours kept where they are legible and the sheet and the output boxes
// as designed.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>

#include "support/legibility.h"
#include "support/painted_texts.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/main/form1.h"
#include "ui/shared/legibility.h"

using quorvane::ui::Form1;
namespace test = quorvane::ui::test;

namespace {

using Kind = quorvane::ui::test::WindowKind;

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Main:
            return "main";
        case Kind::DepositionRate:
            return "deposition rate";
        case Kind::About:
            break;
    }
    return "about";
}

test::PaintedText paintedText(QWidget& window, const QString& what) {
    for (const test::PaintedText& text : test::paintedTexts(window)) {
        if (text.what == what) {
            return text;
        }
    }
    return {};
}

}  // namespace

class PalettesTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QVERIFY(test::relativeLuminance(desktopPalette().color(QPalette::Window)) > 0.7);
    }

    // Every text of every window, its menus included, under each style and
    // palette, whether the window is made under the palette or the desktop
    // changes while it is open.
    void everyTextIsLegible_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("changedWhileOpen");
        for (const QString& style : QStyleFactory::keys()) {
            for (const Kind kind : {Kind::Main, Kind::DepositionRate, Kind::About}) {
                for (const bool dark : {false, true}) {
                    QTest::addRow("%s, %s, %s", kindName(kind), qPrintable(style),
                                  dark ? "dark" : "light")
                        << kind << style << dark << false;
                }
                QTest::addRow("%s, %s, turned dark while open", kindName(kind), qPrintable(style))
                    << kind << style << true << true;
            }
        }
    }
    void everyTextIsLegible() {
        QFETCH(Kind, kind);
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(bool, changedWhileOpen);
        QApplication::setStyle(QStyleFactory::create(style));
        const QPalette desktop = dark ? test::darkPalette() : desktopPalette();
        if (!changedWhileOpen) {
            QApplication::setPalette(desktop);
        }
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (changedWhileOpen) {
            // The windows hear of the change through the event queue.
            QApplication::setPalette(desktop);
            QCoreApplication::sendPostedEvents();
        }
        const QList<test::PaintedText> texts = test::paintedTexts(*window);
        QVERIFY(texts.size() >= 8);
        const QStringList problems = test::paintedContrastProblems(*window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // The window is painted in the desktop's window colour: dark under a
        // dark palette.
        // (Above the main window's message line, which the style may frame.)
        const QImage picture = window->grab().toImage();
        int bottom = picture.height();
        if (auto* form = qobject_cast<Form1*>(window.data())) {
            bottom = qFloor(form->statusBar()->y() * picture.devicePixelRatio());
        }
        const QColor face = picture.pixelColor(2, bottom - 2);
        QCOMPARE(face, desktop.color(QPalette::Window));

        // The main window's menus, as F10 opens them.
        if (auto* form = qobject_cast<Form1*>(window.data())) {
            for (QAction* title : form->menuBar()->actions()) {
                form->menuBar()->setActiveAction(title);
                QMenu* menu = title->menu();
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                menu->setActiveAction(nullptr);
                const QStringList menuProblems = test::paintedContrastProblems(*menu);
                QVERIFY2(menuProblems.isEmpty(), qPrintable(menuProblems.join(QLatin1Char('\n'))));
                menu->close();
            }
        }
    }

    // The designed colours as painted: kept exactly where they are legible
    // (the light desktop), otherwise a legible colour of the same hue.
    void designedColours_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<bool>("dark");
        const auto rows = [](Kind kind, const char* name, QColor designed) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s %s, %s", kindName(kind), name, dark ? "dark" : "light")
                    << kind << QString::fromLatin1(name) << designed << dark;
            }
        };
        rows(Kind::Main, "Label9", QColor(128, 0, 0));
        rows(Kind::Main, "Label10", QColor(128, 0, 0));
        rows(Kind::DepositionRate, "Label2", QColor(192, 0, 0));
        rows(Kind::DepositionRate, "Label3", QColor(192, 0, 0));
        rows(Kind::DepositionRate, "Label4", QColor(192, 0, 0));
        rows(Kind::About, "Label1", QColor(192, 0, 0));
        rows(Kind::About, "Label2", QColor(0, 0, 128));
        rows(Kind::About, "Label7", QColor(0, 0, 192));
    }
    void designedColours() {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QColor, designed);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? test::darkPalette() : desktopPalette());
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const test::PaintedText text = paintedText(*window, name);
        QVERIFY2(text.contrast >= test::minimumContrast,
                 qPrintable(text.ink.name() + " on " + text.background.name()));
        if (!dark) {
            QCOMPARE(text.ink, designed);
        } else {
            QVERIFY2(qAbs(text.ink.hslHue() - designed.hslHue()) <= 2, qPrintable(text.ink.name()));
            QVERIFY(text.ink.lightness() > designed.lightness());
        }
        // What the label was given is what the one rule gives.
        const auto* label = window->findChild<QLabel*>(name);
        QCOMPARE(test::textColour(*label),
                 quorvane::ui::legibleColour(designed, window->palette().color(QPalette::Window)));
    }

    // The equation's bar takes the colour of the equation's texts.
    void equationBarMatchesItsTexts_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void equationBarMatchesItsTexts() {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? test::darkPalette() : desktopPalette());
        QPointer<QWidget> window = openWindow(Kind::DepositionRate);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QWidget* bar = window->findChild<QWidget*>(QStringLiteral("Line1"));
        const QImage picture = window->grab().toImage();
        const QColor painted = picture.pixelColor(bar->geometry().center());
        QCOMPARE(painted, paintedText(*window, QStringLiteral("Label3")).ink);
        if (!dark) {
            QCOMPARE(painted, QColor(192, 0, 0));
        }
    }

    // The sheet's white cells and the output boxes' pale yellow stay as
    // designed on a dark desktop, with dark text.
    void sheetAndOutputsStayAsDesigned_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QColor>("background");
        QTest::newRow("sheet A3") << Kind::DepositionRate << "sheet cell 3,1" << QColor(Qt::white);
        QTest::newRow("sheet G8") << Kind::DepositionRate << "sheet cell 8,7" << QColor(Qt::white);
        QTest::newRow("Label2") << Kind::Main << "Label2" << QColor(255, 255, 128);
        QTest::newRow("Label16") << Kind::Main << "Label16" << QColor(255, 255, 128);
    }
    void sheetAndOutputsStayAsDesigned() {
        QFETCH(Kind, kind);
        QFETCH(QString, what);
        QFETCH(QColor, background);
        QApplication::setPalette(test::darkPalette());
        QPointer<QWidget> window = openWindow(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const test::PaintedText text = paintedText(*window, what);
        QCOMPARE(text.background, background);
        QVERIFY2(test::relativeLuminance(text.ink) < 0.02, qPrintable(text.ink.name()));
    }
};

QTEST_MAIN(PalettesTest)
#include "palettes_test.moc"
