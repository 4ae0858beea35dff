// Every control of the three windows stands out against what it is drawn on,
// measured on the painted pixels under the program's style: the unit buttons'
// rings and dots, the choice boxes' edges and arrows, and the mark of the
// focused control, under a light, two dark and a high-contrast palette of
// the desktop's, and under the program's own high-contrast palettes, black on
// white and white on black, where every mark reaches 7 : 1.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "support/form1_probe.h"
#include "support/legibility.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/main/form1.h"
#include "ui/shared/high_contrast.h"
#include "ui/shared/legibility.h"
#include "ui/shared/style.h"

namespace test = quorvane::ui::test;
using quorvane::ui::markContrast;
using Kind = quorvane::ui::test::WindowKind;

namespace {

enum class Palette { Light, Dark, Grey, HighContrast, OwnDarkOnLight, OwnLightOnDark };

const char* paletteName(Palette palette) {
    switch (palette) {
        case Palette::Light:
            return "light";
        case Palette::Dark:
            return "dark";
        case Palette::Grey:
            return "grey";
        case Palette::HighContrast:
            return "high contrast";
        case Palette::OwnDarkOnLight:
            return "own high contrast, black on white";
        case Palette::OwnLightOnDark:
            break;
    }
    return "own high contrast, white on black";
}

constexpr std::array<Palette, 6> palettes{Palette::Light,          Palette::Dark,
                                          Palette::Grey,           Palette::HighContrast,
                                          Palette::OwnDarkOnLight, Palette::OwnLightOnDark};

QString hex(const QColor& colour) {
    return colour.name();
}

// The window as it is painted, at one image pixel to a logical pixel.
QImage picture(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A widget's rectangle in its window's coordinates.
QRect inWindow(const QWidget& widget, const QRect& rect) {
    return {widget.mapTo(widget.window(), rect.topLeft()), rect.size()};
}

// The highest contrast against `against` among the pixels from `from`, a
// step at a time by `step`, `count` pixels.
double highestAlong(const QImage& image, QPoint from, QPoint step, int count,
                    const QColor& against) {
    double best = 1.0;
    for (int i = 0; i < count; ++i) {
        const QPoint at = from + i * step;
        if (image.rect().contains(at)) {
            best = std::max(best, test::contrastRatio(image.pixelColor(at), against));
        }
    }
    return best;
}

}  // namespace

Q_DECLARE_METATYPE(Palette)

class ControlContrastTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        quorvane::ui::useHighContrast(quorvane::ui::HighContrast::Off);
        QApplication::setStyle(quorvane::ui::makeProgramStyle());
    }

    // The ring of each unit button stands out on the window all round, and
    // the dot of the chosen one on the ring's fill.
    void unitButtonRingsAndDots_data() {
        QTest::addColumn<Palette>("palette");
        for (const Palette palette : palettes) {
            QTest::addRow("%s", paletteName(palette)) << palette;
        }
    }
    void unitButtonRingsAndDots() {
        QFETCH(Palette, palette);
        usePalette(palette);
        QPointer<QWidget> window = test::openWindow(Kind::Main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = picture(*window);
        const QColor face = window->palette().color(QPalette::Window);
        for (const char* name : {"Option1", "Option2", "Option3"}) {
            auto* button = window->findChild<QRadioButton*>(QString::fromLatin1(name));
            QVERIFY(button != nullptr);
            QCOMPARE(button->isChecked(), QByteArray(name) == "Option1");
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect ring = inWindow(
                *button,
                button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button));
            const QPoint centre = ring.center();
            const int reach = ring.width() / 2 + 2;
            // Left, right, up and down from the centre, out past the ring.
            for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                const QPoint start = centre + (reach / 2) * step;
                const double contrast = highestAlong(image, start, step, reach, face);
                QVERIFY2(contrast >= markContrast(),
                         qPrintable(QStringLiteral("%1 ring %2,%3: %4 on %5")
                                        .arg(QLatin1String(name))
                                        .arg(step.x())
                                        .arg(step.y())
                                        .arg(contrast)
                                        .arg(hex(face))));
            }
            // The dot at the centre, on the fill a little inside the ring.
            const QColor fill = image.pixelColor(centre + QPoint(3, 0));
            const double dot = test::contrastRatio(image.pixelColor(centre), fill);
            if (button->isChecked()) {
                QVERIFY2(dot >= markContrast(),
                         qPrintable(
                             QStringLiteral("%1 dot %2 on %3: %4")
                                 .arg(QLatin1String(name), hex(image.pixelColor(centre)), hex(fill))
                                 .arg(dot)));
            } else {
                QCOMPARE(image.pixelColor(centre), fill);
            }
        }
    }

    // The Settings Chart's mark of the main window's current choice: its
    // bold text legible on the cell's fill (the selection's), in the active
    // chart and in one behind the main window, and the fill set apart from
    // the other cells'.
    void chartsCurrentChoiceIsLegible_data() {
        QTest::addColumn<Palette>("palette");
        QTest::addColumn<bool>("active");
        for (const Palette palette : palettes) {
            QTest::addRow("%s", paletteName(palette)) << palette << true;
            QTest::addRow("%s, behind the main window", paletteName(palette)) << palette << false;
        }
    }
    void chartsCurrentChoiceIsLegible() {
        QFETCH(Palette, palette);
        QFETCH(bool, active);
        usePalette(palette);
        auto form = test::shownForm();
        QVERIFY(form);
        test::makeChoice(*form, {1, "Steel", "1/8", "CO2", ".045"});
        QPointer<quorvane::ui::SettingsChartWindow> chart =
            quorvane::ui::SettingsChartWindow::open(form->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto* table = chart->findChild<QTableWidget*>(QStringLiteral("chartTable"));
        QVERIFY(table != nullptr);
        const QModelIndexList marked = table->selectionModel()->selectedIndexes();
        QCOMPARE(marked.size(), 1);
        // The cursor elsewhere, off the table: only the mark is drawn.
        table->setCurrentIndex(table->model()->index(0, 0));
        chart->findChild<QWidget*>(QStringLiteral("chartPrint"))->setFocus(Qt::TabFocusReason);
        if (!active) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
        const QImage image =
            table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = table->visualRect(marked.front()).adjusted(2, 2, -2, -2);
        const QColor fill = image.pixelColor(cell.topLeft());
        double text = 1.0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                text = std::max(text, test::contrastRatio(image.pixelColor(x, y), fill));
            }
        }
        QVERIFY2(text >= std::max(quorvane::ui::legibleContrast, markContrast()),
                 qPrintable(QStringLiteral("%1 on %2").arg(text).arg(hex(fill))));
        const QRect plain = table->visualRect(table->model()->index(0, 1)).adjusted(2, 2, -2, -2);
        QVERIFY(image.pixelColor(plain.topLeft()) != fill);
    }

    // Each choice box's edge stands out on the window on all four sides, and
    // its arrow on the button it is drawn on.
    void boxEdgesAndArrows_data() {
        QTest::addColumn<Palette>("palette");
        QTest::addColumn<bool>("focused");
        for (const Palette palette : palettes) {
            QTest::addRow("%s", paletteName(palette)) << palette << false;
            QTest::addRow("%s, focused", paletteName(palette)) << palette << true;
        }
    }
    void boxEdgesAndArrows() {
        QFETCH(Palette, palette);
        QFETCH(bool, focused);
        usePalette(palette);
        QPointer<QWidget> window = test::openWindow(Kind::Main);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QColor face = window->palette().color(QPalette::Window);
        for (int number = 1; number <= 4; ++number) {
            auto* box = window->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(number));
            QVERIFY(box != nullptr);
            if (focused) {
                box->setFocus(Qt::TabFocusReason);
            } else {
                window->findChild<QWidget*>(QStringLiteral("Command1"))
                    ->setFocus(Qt::TabFocusReason);
            }
            QCOMPARE(box->hasFocus(), focused);
            const QImage image = picture(*window);
            const QRect edge = inWindow(*box, box->rect());
            const QPoint middle = edge.center();
            // Two pixels in from each side, at its middle (and, across the
            // top and bottom, over the text field and over the arrow).
            struct Probe {
                QPoint from;
                QPoint step;
            };
            const int arrowX = edge.right() - 8;
            const std::array<Probe, 6> probes{{
                {{edge.left(), middle.y()}, {1, 0}},
                {{edge.right(), middle.y()}, {-1, 0}},
                {{middle.x(), edge.top()}, {0, 1}},
                {{middle.x(), edge.bottom()}, {0, -1}},
                {{arrowX, edge.top()}, {0, 1}},
                {{arrowX, edge.bottom()}, {0, -1}},
            }};
            for (const Probe& probe : probes) {
                const double contrast = highestAlong(image, probe.from, probe.step, 2, face);
                QVERIFY2(contrast >= markContrast(),
                         qPrintable(QStringLiteral("Combo%1 edge at %2,%3: %4 on %5")
                                        .arg(number)
                                        .arg(probe.from.x() - edge.left())
                                        .arg(probe.from.y() - edge.top())
                                        .arg(contrast)
                                        .arg(hex(face))));
            }
            // The arrow: its darkest or lightest pixel on the button's face
            // around it.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = true;
            option.subControls = QStyle::SC_All;
            const QRect arrow =
                inWindow(*box, box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxArrow, box));
            const QColor button = image.pixelColor(arrow.left() + 3, arrow.top() + 3);
            double arrowContrast = 1.0;
            for (int y = arrow.top() + 2; y <= arrow.bottom() - 2; ++y) {
                arrowContrast = std::max(
                    arrowContrast,
                    highestAlong(image, {arrow.left() + 2, y}, {1, 0}, arrow.width() - 4, button));
            }
            QVERIFY2(arrowContrast >= markContrast(),
                     qPrintable(QStringLiteral("Combo%1 arrow: %2 on %3")
                                    .arg(number)
                                    .arg(arrowContrast)
                                    .arg(hex(button))));
        }
    }

    // The control that has the focus is marked all round by a frame at least
    // two pixels thick that stands out on what it is drawn on: the pixels that
    // change when the control takes the focus, along the four rays out from
    // the middle of the change.
    void focusIsPlainToSee_data() {
        QTest::addColumn<Palette>("palette");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        const auto rows = [](Kind kind, const char* window, const QStringList& names) {
            for (const Palette palette : palettes) {
                for (const QString& name : names) {
                    QTest::addRow("%s, %s %s", paletteName(palette), window, qPrintable(name))
                        << palette << kind << name;
                }
            }
        };
        rows(Kind::Main, "main",
             {"Combo1", "Combo2", "Combo3", "Combo4", "Command1", "Option1", "Option2", "Option3"});
        rows(Kind::DepositionRate, "deposition rate", {"OLE1", "Command1"});
        rows(Kind::About, "about",
             {"Label8", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
              "Command1"});
    }
    void focusIsPlainToSee() {
        QFETCH(Palette, palette);
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        usePalette(palette);
        QPointer<QWidget> window = test::openWindow(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* target = window->findChild<QWidget*>(name);
        QVERIFY(target != nullptr);
        // Another control has the focus, one clear of this one, then this one,
        // as Tab gives it.
        const QRect near = inWindow(*target, target->rect()).adjusted(-4, -4, 4, 4);
        QWidget* other = target->nextInFocusChain();
        while (other == target || !other->isVisible() ||
               (other->focusPolicy() & Qt::TabFocus) == 0 || other->focusProxy() != nullptr ||
               inWindow(*other, other->rect()).intersects(near)) {
            other = other->nextInFocusChain();
        }
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!target->hasFocus());
        const QImage before = picture(*window);
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        const QImage after = picture(*window);
        const QColor face = window->palette().color(QPalette::Window);

        // The marked pixels: changed, and standing out on what was there or
        // on the window.
        const QRect area = inWindow(*target, target->rect()).intersected(after.rect());
        const auto marked = [&](QPoint at) {
            if (!area.contains(at) || before.pixel(at) == after.pixel(at)) {
                return false;
            }
            const QColor now = after.pixelColor(at);
            return test::contrastRatio(now, before.pixelColor(at)) >= markContrast() ||
                   test::contrastRatio(now, face) >= markContrast();
        };
        QRect bounds;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (marked({x, y})) {
                    bounds |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(!bounds.isEmpty(), "nothing marks the focus");
        const QPoint centre = bounds.center();
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            int run = 0;
            int longest = 0;
            for (QPoint at = centre; bounds.contains(at); at += step) {
                run = marked(at) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            QVERIFY2(longest >= 2,
                     qPrintable(QStringLiteral("%1 pixels thick towards %2,%3 of %4,%5 %6x%7")
                                    .arg(longest)
                                    .arg(step.x())
                                    .arg(step.y())
                                    .arg(bounds.x())
                                    .arg(bounds.y())
                                    .arg(bounds.width())
                                    .arg(bounds.height())));
        }
    }

private:
    // The desktop's palette, or the program's own high contrast as the
    // program switches it on.
    void usePalette(Palette palette) const {
        switch (palette) {
            case Palette::OwnDarkOnLight:
                quorvane::ui::useHighContrast(quorvane::ui::HighContrast::DarkOnLight);
                return;
            case Palette::OwnLightOnDark:
                quorvane::ui::useHighContrast(quorvane::ui::HighContrast::LightOnDark);
                return;
            default:
                QApplication::setPalette(paletteOf(palette));
        }
    }

    [[nodiscard]] QPalette paletteOf(Palette palette) const {
        switch (palette) {
            case Palette::Light:
                return desktopPalette();
            case Palette::Dark:
                return test::darkPalette();
            case Palette::Grey:
                return test::greyPalette();
            default:
                break;
        }
        return test::highContrastPalette();
    }
};

QTEST_MAIN(ControlContrastTest)
#include "control_contrast_test.moc"
