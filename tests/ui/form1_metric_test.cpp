// The main window's metric equivalents and its settings card, through the
// real widgets: tooltips of the outputs, the thickness and electrode boxes and
// their items, and the card on the clipboard by shortcut and context menu.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <memory>

#include "core/polarity.h"
#include "core/settings_card.h"
#include "support/expected_cards.h"
#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"

using quorvane::Box;
using quorvane::OutputField;
using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

// Gives one entry for each item, in list order. An item without a tooltip gives an empty string
// instead of being left out, so a position in the result is the item's index in the box.
QStringList itemToolTips(const QComboBox& box) {
    QStringList tips;
    for (int i = 0; i < box.count(); ++i) {
        tips << box.itemData(i, Qt::ToolTipRole).toString();
    }
    return tips;
}

const QString dualRowCard =
    QString::fromUtf8(quorvane::test::dualRowCard.data(), quorvane::test::dualRowCard.size()) +
    QString::fromUtf8(quorvane::test::solidWirePolarityLine.data(),
                      quorvane::test::solidWirePolarityLine.size());

// Opens the context menu that a right-click at `at` on `widget` brings up,
// and returns the texts of its items; triggers the item `pick`, if any, and
// closes the menu.
QStringList contextMenuAt(QWidget& widget, QPoint at, const QString& pick = {}) {
    // Filled by the timer's lambda through a reference, so the lambda has to run before this
    // function returns: inside the menu's own event loop or in the processEvents call below.
    QStringList texts;
    // A menu run with its own event loop is read and closed from inside it.
    QTimer::singleShot(0, &widget, [&texts, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        QAction* picked = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
            if (!pick.isEmpty() && action->text() == pick) {
                picked = action;
            }
        }
        menu->close();
        if (picked != nullptr) {
            picked->trigger();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    // sendEvent has the event handled before it returns. A widget that ignores a context menu
    // event passes it to its parent, so a click on a label can reach the window's menu.
    QApplication::sendEvent(&widget, &event);
    // A menu that pops up without a loop of its own is read here.
    QCoreApplication::processEvents();
    return texts;
}

}  // namespace

// Each test builds its own window, so the clipboard is the main state that tests could share. The
// ticks are fired by hand: typed text reaches the outputs when a tick looks it up, while the
// tooltips of the boxes are checked straight after their text changes.
class Form1MetricTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. Without it, a card copied by one test could
    // satisfy the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void outputToolTipsShowTheMetricEquivalents() {
        const auto form = shownForm();
        QVERIFY(form);
        fireTicks(*form);
        const std::array metricFields{OutputField::WireFeedSC, OutputField::WireFeedSP,
                                      OutputField::DepRateSCText, OutputField::DepRateSPText};
        // With no row chosen there is no number to convert, so an "n/a" output must have an empty
        // tooltip. The message names the field, which a failure inside a loop would not show
        // otherwise.
        for (const OutputField field : metricFields) {
            QCOMPARE(output(*form, field)->text(), QStringLiteral("n/a"));
            QVERIFY2(output(*form, field)->toolTip().isEmpty(),
                     quorvane::outputFieldName(field).data());
        }

        typeChoice(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        QCOMPARE(output(*form, OutputField::WireFeedSC)->toolTip(),
                 QStringLiteral("7.1 - 7.6 m/min"));
        QCOMPARE(output(*form, OutputField::WireFeedSP)->toolTip(),
                 QStringLiteral("8.1 - 8.6 m/min"));
        QCOMPARE(output(*form, OutputField::DepRateSCText)->toolTip(),
                 QStringLiteral("2.18-2.33 kg/h"));
        QCOMPARE(output(*form, OutputField::DepRateSPText)->toolTip(),
                 QStringLiteral("2.48-2.63 kg/h"));
        // Volts and amps need no conversion, and the travel speed has unit buttons of its own, so
        // none of these gets a tooltip.
        for (const OutputField field :
             {OutputField::VoltsSC, OutputField::AmpsSC, OutputField::TravelSpeedText,
              OutputField::VoltsSP, OutputField::AmpsSP}) {
            QVERIFY2(output(*form, field)->toolTip().isEmpty(),
                     quorvane::outputFieldName(field).data());
        }

        // Hovering shows it.
        QLabel* feed = output(*form, OutputField::WireFeedSC);
        const QPoint centre = feed->rect().center();
        QHelpEvent hover(QEvent::ToolTip, centre, feed->mapToGlobal(centre));
        QApplication::sendEvent(feed, &hover);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("7.1 - 7.6 m/min"));
        QToolTip::hideText();

        // A short-circuit row: the spray outputs read "n/a" and lose theirs.
        typeInto(*box(*form, Box::Thickness), "22 ga");
        typeInto(*box(*form, Box::Gas), "CO2");
        typeInto(*box(*form, Box::Electrode), ".030");
        fireTicks(*form);
        // The row's feed is 90 to 100 inches per minute. Times 0.0254 that is 2.286 to 2.54, shown
        // as 2.3 to 2.5. Its deposition rate of 1.09 to 1.21 pounds per hour, times 0.4536, is
        // 0.494 to 0.549, shown as 0.49 to 0.55.
        QCOMPARE(output(*form, OutputField::WireFeedSC)->toolTip(),
                 QStringLiteral("2.3 - 2.5 m/min"));
        QCOMPARE(output(*form, OutputField::DepRateSCText)->toolTip(),
                 QStringLiteral("0.49-0.55 kg/h"));
        QVERIFY(output(*form, OutputField::WireFeedSP)->toolTip().isEmpty());
        QVERIFY(output(*form, OutputField::DepRateSPText)->toolTip().isEmpty());

        // Assistive technology reads the same equivalents as descriptions,
        // and the travel speed's in centimetres per minute.
        QCOMPARE(output(*form, OutputField::WireFeedSC)->accessibleDescription(),
                 QStringLiteral("2.3 - 2.5 m/min"));
        QCOMPARE(output(*form, OutputField::DepRateSCText)->accessibleDescription(),
                 QStringLiteral("0.49-0.55 kg/h"));
        QVERIFY(output(*form, OutputField::DepRateSPText)->accessibleDescription().isEmpty());
        QCOMPARE(output(*form, OutputField::TravelSpeedText)->accessibleDescription(),
                 QStringLiteral("66.04 cm/min"));
        // Option2 shows the speed in centimetres per minute itself, so the description would only
        // repeat it. No tick is fired before the check: the click alone must clear it.
        QTest::mouseClick(form->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
        QVERIFY(output(*form, OutputField::TravelSpeedText)->accessibleDescription().isEmpty());
        QCOMPARE(box(*form, Box::Thickness)->accessibleName(),
                 QStringLiteral("Material Thickness"));
        QCOMPARE(box(*form, Box::Electrode)->accessibleName(), QStringLiteral("Electrode size"));
    }

    void thicknessAndElectrodeItemsCarryTheirEquivalents() {
        const auto form = shownForm();
        QVERIFY(form);
        typeInto(*box(*form, Box::Material), "Steel");
        fireTicks(*form);
        // Gauge sizes carry this sign as approximate. Fractions of an inch are converted and
        // rounded to one decimal: 5/16 times 25.4 is 7.9375, so 7.9 mm. Electrodes get two
        // decimals: .035 times 25.4 is 0.889, so 0.89 mm.
        const QString about = QStringLiteral("\u2248 ");
        QCOMPARE(itemToolTips(*box(*form, Box::Thickness)),
                 QStringList({about + "0.76 mm", about + "0.91 mm", about + "1.21 mm",
                              about + "1.52 mm", about + "1.90 mm", "3.2 mm", "4.8 mm", "6.4 mm",
                              "7.9 mm", "9.5 mm", "12.7 mm and up"}));
        QCOMPARE(itemToolTips(*box(*form, Box::Electrode)),
                 QStringList({"0.76 mm", "0.89 mm", "1.14 mm", "1.60 mm"}));
        for (const int number : {1, 3}) {
            for (const QString& tip : itemToolTips(*combo(*form, number))) {
                QVERIFY(tip.isEmpty());
            }
            QVERIFY(combo(*form, number)->toolTip().isEmpty());
        }

        // The boxes show the equivalent of their text, picked or typed.
        QComboBox* thickness = box(*form, Box::Thickness);
        QVERIFY2(thickness->toolTip().isEmpty(), "Please Specify has none");
        QVERIFY(pickItem(*thickness, "1/4"));
        QCOMPARE(thickness->toolTip(), QStringLiteral("6.4 mm"));
        // The trailing blank makes this text no known size. The tooltip of the earlier pick must
        // go, not stay beside the new text.
        typeInto(*thickness, "3/8 ");
        QVERIFY(thickness->toolTip().isEmpty());
        // .052 is not among the four items above, yet it is converted: .052 times 25.4 is 1.3208.
        // A box's tooltip follows its text, not its list.
        typeInto(*box(*form, Box::Electrode), ".052");
        QCOMPARE(box(*form, Box::Electrode)->toolTip(), QStringLiteral("1.32 mm"));

        // The flux-cored lists carry theirs too.
        wireTypeItem(*form, 2)->trigger();
        fireTicks(*form);
        QCOMPARE(itemToolTips(*box(*form, Box::Thickness)).first(), QStringLiteral("2.4 mm"));
        QCOMPARE(itemToolTips(*box(*form, Box::Thickness)).at(5), QStringLiteral("12.7 mm"));
        QCOMPARE(itemToolTips(*box(*form, Box::Electrode)),
                 QStringList({"1.14 mm", "1.60 mm", "2.39 mm"}));
        QVERIFY(box(*form, Box::Thickness)->toolTip().isEmpty());
    }

    void shortcutPutsTheCardOnTheClipboard() {
        const auto form = shownForm();
        QVERIFY(form);
        typeChoice(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The clipboard owns this object, and a later copy may replace it. It is used up to the
        // comparison below; the second card is read anew as text.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasFormat(QStringLiteral("text/plain")));
        QCOMPARE(data->text(), dualRowCard);
        // The window and the driver give the same card.
        const std::int16_t wireType = form->lookup().state().WireType;
        QCOMPARE(data->text(),
                 QString::fromStdString(quorvane::settingsCard(
                     form->port(), wireType, {},
                     quorvane::polarityText(form->port(), form->lookup().table(), wireType))));

        // The card follows the unit and the choice.
        QTest::mouseClick(form->findChild<QRadioButton*>("Option3"), Qt::LeftButton);
        typeInto(*box(*form, Box::Thickness), "18 ga");
        fireTicks(*form);
        // Sent to the box this time: the shortcut has to work while an edit field has the
        // keyboard.
        QTest::keyClick(box(*form, Box::Thickness), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QString card = QGuiApplication::clipboard()->text();
        QVERIFY(
            card.startsWith(QStringLiteral("Solid Wire, Steel, 18 ga, AR 98% / CO2 2%, .035\n")));
        // 26 inches per minute times 25.4 and divided by 60 is 11.007, shown as 11.01.
        QVERIFY(card.endsWith(QStringLiteral("Travel speed (MM / S)  11.01\n") +
                              QString::fromUtf8(quorvane::test::solidWirePolarityLine.data(),
                                                quorvane::test::solidWirePolarityLine.size())));
    }

    void contextMenuOutsideTheBoxesCopiesTheCard() {
        const auto form = shownForm();
        QVERIFY(form);
        typeChoice(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");

        // A right-click on an output label or on the window's background.
        QLabel* volts = output(*form, OutputField::VoltsSC);
        const QStringList offered{QStringLiteral("Copy Settings"),
                                  QStringLiteral("Speak Settings")};
        QCOMPARE(contextMenuAt(*volts, volts->rect().center(), QStringLiteral("Copy Settings")),
                 offered);
        QCOMPARE(QGuiApplication::clipboard()->text(), dualRowCard);

        // Cleared so that the next comparison cannot pass on the card copied from the label.
        QGuiApplication::clipboard()->clear();
        // Qualified because the new variable hides the helper of the same name from its own
        // declaration on.
        QWidget* client = quorvane::ui::test::client(*form);
        const QStringList items = contextMenuAt(*client, QPoint(5, client->height() - 5),
                                                QStringLiteral("Copy Settings"));
        QCOMPARE(items, offered);
        QCOMPARE(QGuiApplication::clipboard()->text(), dualRowCard);

        // The boxes keep their own editing menu.
        QWidget* edit = box(*form, Box::Thickness)->lineEdit();
        const QStringList editItems = contextMenuAt(*edit, edit->rect().center());
        // An empty list would pass the check below without proving anything, so a menu must have
        // opened first.
        QVERIFY(!editItems.isEmpty());
        QVERIFY(!editItems.contains("Copy Settings"));
    }

    void theMenuBarIsUnchanged() {
        const auto form = shownForm();
        QVERIFY(form);
        QStringList titles;
        for (QAction* menu : form->menuBar()->actions()) {
            titles << menu->text();
            for (QAction* item : menu->menu()->actions()) {
                QVERIFY(item->text() != QStringLiteral("Copy Settings"));
            }
        }
        QCOMPARE(titles, QStringList({"&File", "&Options", "&Help"}));
    }
};

// The test class is declared in a source file, so the moc output has to be included after it for
// its slots to be found and linked.
QTEST_MAIN(Form1MetricTest)
#include "form1_metric_test.moc"
