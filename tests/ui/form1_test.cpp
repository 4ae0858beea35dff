// The main window as a user drives it: start-up, placement, choices through
// the real widgets, the unit buttons, the menus, the keyboard and closing.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "core/lookup_state.h"
#include "support/form1_probe.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/shared/fonts.h"
#include "ui/shared/placement.h"
#include "ui/shared/tick_source.h"
#include "ui/shared/twips.h"

using namespace quorvane;
using quorvane::ui::Form1;
using quorvane::ui::SteppedTicks;
using quorvane::ui::TimerTicks;
using namespace quorvane::ui::test;

namespace {

// The materials that the material box offers: those of the table's list of
// sections (the tables' tests pin them).
QStringList materialItems() {
    // Reads the table at run time instead of repeating the names, so the order and number of the
    // expected items follow the table. The length is passed because a string_view need not end in
    // a null.
    QStringList items;
    for (const std::string_view material : parameterTable().materials) {
        items << QString::fromUtf8(material.data(), static_cast<qsizetype>(material.size()));
    }
    return items;
}

// Compared as a whole list, so the order counts too: gauge sizes first, then fractions of an inch
// up to the open-ended last item.
const QStringList steelThicknesses{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga", "1/8",
                                   "3/16",  "1/4",   "5/16",  "3/8",   "1/2 up"};

}  // namespace

// Most tests follow one pattern: build a window, change its widgets, fire the ticks by hand, then
// compare texts and lists. With stepped ticks nothing is looked up between those calls, so the
// result does not depend on time. Functions ending in "_data" supply the rows for the test of the
// same name. Qt Test runs the functions in the order of their declaration.
class Form1Test : public WindowTest {
    Q_OBJECT

private slots:
    void startUpState() {
        const auto form = shownForm();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvane"));
        for (int number = 1; number <= 4; ++number) {
            QComboBox* box = combo(*form, number);
            QVERIFY(box);
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentText(), QStringLiteral("Please Specify"));
            // The prompt is plain text in the edit field and not an item, hence no current index.
            // Before the first tick the material box alone has items; the other three wait for a
            // material.
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(items(*box), number == 1 ? materialItems() : QStringList());
        }
        // The travel speed is left out here and checked after the first tick below, which gives it
        // its text.
        for (const OutputField field : allOutputFields) {
            if (field != OutputField::TravelSpeedText) {
                QCOMPARE(output(*form, field)->text(), QStringLiteral("n/a"));
            }
        }
        QVERIFY(form->findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(!form->findChild<QRadioButton*>("Option2")->isChecked());
        QVERIFY(!form->findChild<QRadioButton*>("Option3")->isChecked());
        QVERIFY(wireTypeItem(*form, 1)->isChecked());
        QVERIFY(!wireTypeItem(*form, 2)->isChecked());
        QVERIFY(form->findChild<SteppedTicks*>()->running());
        QCOMPARE(QApplication::focusWidget(), box(*form, Box::Material));

        fireTicks(*form, 1);
        QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), QStringLiteral("n/a"));
        QCOMPARE(form->lookup().state().WireType, solidWire);
    }

    // The program's own clock, as the program builds the window: two timers
    // of the tick interval (100 ms, checked here) that run the two ticks from
    // start-up until the window closes.
    void programTicksOnTwoTimersOf100Milliseconds() {
        // Built directly with the real timers and not shown: they must run from construction,
        // without waiting for the window to appear.
        Form1 form(parameterTable(), std::make_unique<TimerTicks>());
        std::array<QTimer*, 2> timers{form.findChild<QTimer*>("Timer1"),
                                      form.findChild<QTimer*>("Timer2")};
        for (QTimer* timer : timers) {
            QVERIFY(timer);
            QVERIFY(timer->isActive());
            QVERIFY(!timer->isSingleShot());
            QCOMPARE(timer->interval(), 100);
        }
        // Each timer's own signal runs its tick: Timer1 looks up steel,
        // Timer2 stainless.
        form.box(Box::Material).setText("Steel");
        // The signal is raised by name with a direct connection, so its tick has finished when the
        // call returns. No event loop runs in between, so a timer cannot fire by itself and the
        // result belongs to this one signal.
        QMetaObject::invokeMethod(timers[0], "timeout", Qt::DirectConnection);
        QCOMPARE(form.lookup().state().Comb2CountSteel, listsInstalled);
        // Changing the material before raising the second timer's signal ties each count to its
        // own timer: the steel count to the first, the stainless count to the second.
        form.box(Box::Material).setText("Stainless");
        QMetaObject::invokeMethod(timers[1], "timeout", Qt::DirectConnection);
        QCOMPARE(form.lookup().state().Comb2CountSS, listsInstalled);
        QVERIFY(form.close());
        for (QTimer* timer : timers) {
            QVERIFY(!timer->isActive());
        }
    }

    // The form is not shown, so the position read here was set during construction. A window moved
    // after it appears would be seen to jump.
    void placesItselfBeforeShowing() {
        TestForm1 form;
        QVERIFY(!form.isVisible());
        const QRect screen = form.screen()->availableGeometry();
        // The outer size includes the window frame. The title bar makes it strictly taller than
        // the form, while a frame may add no width at all.
        const QSize outer = quorvane::ui::outerSizeOf(form);
        QVERIFY(outer.width() >= form.width());
        QVERIFY(outer.height() > form.height());
        // The spare width is split in half, but just a quarter of the spare height goes above the
        // window. On a screen 1000 pixels high, a window 600 pixels high starts at 100, not at
        // 200. Subtracting the screen's origin keeps this true where a panel or a second screen
        // shifts it.
        QCOMPARE(form.pos().x() - screen.x(), (screen.width() - outer.width()) / 2);
        QCOMPARE(form.pos().y() - screen.y(), (screen.height() - outer.height()) / 4);
    }

    void clientAreaIsBelowTheMenuBar() {
        const auto form = shownForm();
        QVERIFY(form);
        QWidget* client = quorvane::ui::test::client(*form);
        // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: 7215 gives 481 pixels
        // and 5850 gives 390.
        QCOMPARE(client->size(), QSize(quorvane::ui::twipsToPixels(7215, 96.0),
                                       quorvane::ui::twipsToPixels(5850, 96.0)));
        // QRect's bottom is the last row inside the rectangle, so one more is the first row below
        // the menu bar.
        QCOMPARE(client->mapTo(form.get(), QPoint(0, 0)),
                 QPoint(0, form->menuBar()->geometry().bottom() + 1));
        // The window fits it whole: the scroll area that holds it shows no
        // scroll bars.
        QCOMPARE(form->centralWidget()->size(), client->size());
    }

    void resizingMovesNothing() {
        const auto form = shownForm();
        QVERIFY(form);
        // Direct children only: a deeper widget's geometry is relative to its own parent and says
        // nothing about its place in the client area.
        const auto widgets = quorvane::ui::test::client(*form)->findChildren<QWidget*>(
            QString(), Qt::FindDirectChildrenOnly);
        // Guards against an empty or short list, with which the loops below would pass without
        // checking much.
        QVERIFY(widgets.size() >= 30);
        QList<QRect> before;
        for (QWidget* widget : widgets) {
            before << widget->geometry();
        }
        // One size is larger than the client area of 481 by 390 pixels and one is smaller, so both
        // spare room and a need to scroll are covered.
        for (const QSize size : {QSize(700, 600), QSize(300, 200)}) {
            form->resize(size);
            // The window system may apply a resize later, so the test waits for the new size
            // before it compares positions.
            QTRY_COMPARE(form->size(), size);
            for (qsizetype i = 0; i < widgets.size(); ++i) {
                QCOMPARE(widgets[i]->geometry(), before[i]);
            }
        }
    }

    void windowHasNoMaximiseButton() {
        const TestForm1 form;
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        // Taking the maximise button away must not fix the size: the window can still be resized
        // by its edges.
        QVERIFY(form.minimumSize() != form.maximumSize());
    }

    void steelChoiceThroughTheWidgets() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* material = box(*form, Box::Material);
        QVERIFY(pickItem(*material, "Steel"));
        // These ticks install the steel lists. The thickness, gas and electrode boxes have no
        // items to pick before this.
        fireTicks(*form);
        // The steel list rebuild offers the same materials, so it leaves the
        // material box as the pick left it: its text, its line edit and its
        // current item.
        QCOMPARE(material->currentText(), QStringLiteral("Steel"));
        QCOMPARE(material->lineEdit()->text(), QStringLiteral("Steel"));
        QCOMPARE(material->currentIndex(), 0);
        QCOMPARE(items(*material), materialItems());
        QCOMPARE(items(*box(*form, Box::Thickness)), steelThicknesses);
        QCOMPARE(items(*box(*form, Box::Gas)),
                 QStringList({"CO2", "AR 75% / CO2 25%", "AR 98% / CO2 2%"}));
        QCOMPARE(items(*box(*form, Box::Electrode)), QStringList({".030", ".035", ".045", ".063"}));
        // Full lists are not yet a row: with three of the four keys still open, all nine outputs
        // stay at "n/a".
        QCOMPARE(outputTexts(*form),
                 QStringList({"n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a"}));

        // One pick of the material was enough.
        QVERIFY(pickItem(*box(*form, Box::Thickness), "22 ga"));
        QVERIFY(pickItem(*box(*form, Box::Gas), "CO2"));
        QVERIFY(pickItem(*box(*form, Box::Electrode), ".030"));
        fireTicks(*form);
        // The texts come in a fixed order: volts, amps and wire feed for short circuit, the travel
        // speed, the same three for spray, then the two deposition rates. This row has no spray
        // settings, so the fifth to seventh and the last stay at "n/a".
        QCOMPARE(outputTexts(*form), QStringList({"16 - 17", "40 - 50", "90 - 100", "26", "n/a",
                                                  "n/a", "n/a", "1.09-1.21  lbs/hr", "n/a"}));
        QCOMPARE(material->currentText(), QStringLiteral("Steel"));
        QCOMPARE(items(*material), materialItems());
    }

    void stainlessChoiceThroughTheWidgets() {
        const auto form = shownForm();
        QVERIFY(form);
        QVERIFY(pickItem(*box(*form, Box::Material), "Stainless"));
        fireTicks(*form);
        // No second pick: the stainless list rebuild leaves the material.
        QCOMPARE(box(*form, Box::Material)->currentText(), QStringLiteral("Stainless"));
        QCOMPARE(box(*form, Box::Thickness)->count(), 9);
        QVERIFY(pickItem(*box(*form, Box::Thickness), "3/16"));
        QVERIFY(pickItem(*box(*form, Box::Gas), "AR 98% / CO2 2%"));
        QVERIFY(pickItem(*box(*form, Box::Electrode), ".035"));
        fireTicks(*form);
        // The opposite case to the steel row: spray settings alone, so the first three texts and
        // the first deposition rate are "n/a". The travel speed is shared and filled in both
        // cases.
        QCOMPARE(outputTexts(*form), QStringList({"n/a", "n/a", "n/a", "26", "23 - 24", "160 - 170",
                                                  "400 - 425", "n/a", "6.69-7.11  lbs/hr"}));

        // The list offers "18 ga", but stainless has no sheet-gauge row with
        // this gas: the plate settings must not stay beside it.
        QVERIFY(pickItem(*box(*form, Box::Thickness), "18 ga"));
        fireTicks(*form);
        // The travel speed goes back to "n/a" as well, although the row before it showed 26.
        QCOMPARE(outputTexts(*form),
                 QStringList({"n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a"}));
    }

    void fluxCoredChoiceThroughTheMenu() {
        const auto form = shownForm();
        QVERIFY(form);
        // No material has been picked at this point. Choosing the wire type is enough to install
        // the flux-cored lists.
        wireTypeItem(*form, 2)->trigger();
        fireTicks(*form);
        QCOMPARE(box(*form, Box::Material)->currentText(), QStringLiteral("Please Specify"));
        QCOMPARE(items(*box(*form, Box::Material)), QStringList({"Steel"}));
        QCOMPARE(items(*box(*form, Box::Gas)), QStringList({"None", "CO2", "AR 75% / CO2 25%"}));
        // The test picks no material for this wire type: "Steel" is the one material offered, and
        // the row is found from the other three keys.
        QVERIFY(pickItem(*box(*form, Box::Thickness), "1/4"));
        QVERIFY(pickItem(*box(*form, Box::Gas), "CO2"));
        QVERIFY(pickItem(*box(*form, Box::Electrode), ".063"));
        fireTicks(*form);
        // Flux-cored settings appear in the outputs that short circuit uses for solid wire, and
        // the spray outputs stay at "n/a".
        QCOMPARE(outputTexts(*form), QStringList({"28 - 29", "270 - 290", "300 - 325", "36", "n/a",
                                                  "n/a", "n/a", "12.5-13.54  lbs/hr", "n/a"}));
    }

    void typedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selectsSteel");
        // The text must match the item exactly. Letter case counts, blanks are not trimmed, and
        // the beginning of a name is not completed.
        QTest::newRow("exact") << "Steel" << true;
        QTest::newRow("lower case") << "steel" << false;
        QTest::newRow("leading blank") << " Steel" << false;
        QTest::newRow("prefix") << "Ste" << false;
    }
    void typedText() {
        QFETCH(QString, typed);
        QFETCH(bool, selectsSteel);
        const auto form = shownForm();
        QVERIFY(form);
        // The texts are recorded after one round of ticks, because the first tick already sets the
        // travel speed. Recorded earlier, they could differ for a reason other than the typing.
        fireTicks(*form, 1);
        const QStringList before = outputTexts(*form);
        QComboBox* material = box(*form, Box::Material);
        typeInto(*material, typed);
        // No inline completion while typing.
        QCOMPARE(material->currentText(), typed);
        QCOMPARE(material->lineEdit()->text(), typed);
        if (!selectsSteel) {
            // Return and leaving the box neither complete nor insert anything.
            QTest::keyClick(material, Qt::Key_Return);
            QTest::keyClick(material, Qt::Key_Tab);
            // Shows that Tab really left the box, so the checks after it cover the loss of focus
            // as well.
            QCOMPARE(QApplication::focusWidget(), box(*form, Box::Thickness));
            QCOMPARE(material->currentText(), typed);
            // An editable QComboBox adds typed text to its list on Return by default. Here the
            // list has to stay as it was, or a mistyped name would turn into an offered material.
            QCOMPARE(items(*material), materialItems());
        }
        fireTicks(*form);
        if (selectsSteel) {
            QCOMPARE(material->currentText(), QStringLiteral("Steel"));
            QCOMPARE(items(*box(*form, Box::Thickness)), steelThicknesses);
        } else {
            QCOMPARE(material->currentText(), typed);
            // Unmatched text installs no lists and leaves every output alone; it is not an error
            // and is not corrected.
            QCOMPARE(box(*form, Box::Thickness)->count(), 0);
            QCOMPARE(outputTexts(*form), before);
        }
    }

    void pickingAgainAfterTyping() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* material = box(*form, Box::Material);
        QVERIFY(pickItem(*material, "Aluminum"));
        typeInto(*material, "Alu");
        QCOMPARE(material->currentText(), QStringLiteral("Alu"));
        // The same item picked again replaces the typed text.
        QVERIFY(pickItem(*material, "Aluminum"));
        fireTicks(*form);
        QCOMPARE(material->currentText(), QStringLiteral("Aluminum"));
        // The gas list proves that the lookup saw the full name, not just that the box shows it.
        QCOMPARE(items(*box(*form, Box::Gas)), QStringList({"ARGON"}));
    }

    void typedKeyThatNoListOffers() {
        const auto form = shownForm();
        QVERIFY(form);
        typeInto(*box(*form, Box::Material), "Stainless");
        fireTicks(*form);
        // Confirms the premise: the thickness typed next is missing from the list, so a result can
        // come only from the box's text.
        QVERIFY(!items(*box(*form, Box::Thickness)).contains("12 ga"));
        typeInto(*box(*form, Box::Thickness), "12 ga");
        typeInto(*box(*form, Box::Gas), "HE + AR + CO2");
        typeInto(*box(*form, Box::Electrode), ".035");
        QTest::keyClick(box(*form, Box::Electrode), Qt::Key_Return);
        fireTicks(*form);
        // The row is found by text alone. Neither the typing nor the Return key has added the
        // thickness to the list, which still has nine items.
        QCOMPARE(outputTexts(*form), QStringList({"20 - 21", "120 - 130", "300 - 325", "26", "n/a",
                                                  "n/a", "n/a", "5.02-5.43  lbs/hr", "n/a"}));
        QCOMPARE(box(*form, Box::Thickness)->count(), 9);
    }

    void unitButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        // The expected texts are one speed in three units. 26 inches per minute times 2.54 is
        // 66.04 centimetres per minute; times 25.4 and divided by 60 it is 11.007, shown as 11.01
        // millimetres per second.
        QTest::newRow("I / M") << "Option1"
                               << "26";
        QTest::newRow("CM / M") << "Option2"
                                << "66.04";
        QTest::newRow("MM / S") << "Option3"
                                << "11.01";
    }
    void unitButtons() {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        const auto form = shownForm();
        QVERIFY(form);
        typeInto(*box(*form, Box::Material), "Steel");
        // Lets the steel lists be installed before the other three keys are typed, as in real use.
        fireTicks(*form);
        typeInto(*box(*form, Box::Thickness), "22 ga");
        typeInto(*box(*form, Box::Gas), "CO2");
        typeInto(*box(*form, Box::Electrode), ".030");
        fireTicks(*form);
        QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), QStringLiteral("26"));

        // Start from another unit, so that every row changes the choice.
        auto* other = form->findChild<QRadioButton*>(button == "Option2" ? "Option3" : "Option2");
        QTest::mouseClick(other, Qt::LeftButton);
        auto* chosen = form->findChild<QRadioButton*>(button);
        QTest::mouseClick(chosen, Qt::LeftButton);
        QVERIFY(chosen->isChecked());
        for (const char* name : {"Option1", "Option2", "Option3"}) {
            // The buttons exclude one another, so the chosen one is checked and the other two are
            // not.
            QCOMPARE(form->findChild<QRadioButton*>(name)->isChecked(), button == name);
        }
        fireTicks(*form);
        QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), shown);
    }

    void unitBeforeAnyRowShowsZero() {
        const auto form = shownForm();
        QVERIFY(form);
        // Option1 is checked at the start, so it comes last: in this order each click really
        // changes the unit. With no row there is no speed to convert, and the text stays "n/a" in
        // every unit.
        for (const char* name : {"Option2", "Option3", "Option1"}) {
            QTest::mouseClick(form->findChild<QRadioButton*>(name), Qt::LeftButton);
            fireTicks(*form);
            QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), QStringLiteral("n/a"));
        }
    }

    void wireTypeCheckMarks_data() {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<bool>("solidChecked");
        QTest::newRow("flux core") << QList<int>{2} << false;
        // A checkable action outside an exclusive group would lose its mark on the second trigger.
        // Here a repeated pick has to keep it.
        QTest::newRow("flux core twice") << QList<int>{2, 2} << false;
        QTest::newRow("solid wire again") << QList<int>{1} << true;
        QTest::newRow("there and back") << QList<int>{2, 1} << true;
        QTest::newRow("back and forth") << QList<int>{2, 1, 1, 2} << false;
    }
    void wireTypeCheckMarks() {
        QFETCH(QList<int>, picks);
        QFETCH(bool, solidChecked);
        const auto form = shownForm();
        QVERIFY(form);
        for (const int index : picks) {
            wireTypeItem(*form, index)->trigger();
            // The mark moves at once ...
            QVERIFY(wireTypeItem(*form, index)->isChecked());
            // The items are numbered 1 and 2, so 3 minus the index is the other one.
            QVERIFY(!wireTypeItem(*form, 3 - index)->isChecked());
        }
        QCOMPARE(wireTypeItem(*form, 1)->isChecked(), solidChecked);
        QCOMPARE(wireTypeItem(*form, 2)->isChecked(), !solidChecked);
        QCOMPARE(form->lookup().state().WireType, solidChecked ? solidWire : fluxCoredWire);
        // ... and so do the lists: a pick of flux-cored wire installs its
        // lists (the material box offers "Steel" alone), which a switch back
        // to solid wire leaves until a material is picked.
        const int materials = picks.contains(2) ? 1 : static_cast<int>(materialItems().size());
        QCOMPARE(box(*form, Box::Material)->count(), materials);
        // The second count shows that ticks do not bring the solid-wire materials back on their
        // own.
        fireTicks(*form);
        QCOMPARE(box(*form, Box::Material)->count(), materials);
    }

    void wireTypeThroughTheMenuBar() {
        const auto form = shownForm();
        QVERIFY(form);
        QMenuBar* bar = form->menuBar();
        auto* options = form->findChild<QMenu*>("mnuoptions");
        auto* wireType = form->findChild<QMenu*>("mnuweldtype");
        // Uses mouse clicks where the other tests trigger the action, so it also covers that the
        // menus open and that the item can be reached in them.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(options->menuAction()).center());
        // Each menu has to be visible before the next click, since the click is aimed at an item's
        // place inside it.
        QTRY_VERIFY(options->isVisible());
        QTest::mouseClick(options, Qt::LeftButton, {},
                          options->actionGeometry(wireType->menuAction()).center());
        QTRY_VERIFY(wireType->isVisible());
        QTest::mouseClick(wireType, Qt::LeftButton, {},
                          wireType->actionGeometry(wireTypeItem(*form, 2)).center());
        // Choosing the item closes the whole chain, including the menu that the submenu was opened
        // from.
        QTRY_VERIFY(!options->isVisible());
        QVERIFY(wireTypeItem(*form, 2)->isChecked());
        QVERIFY(!wireTypeItem(*form, 1)->isChecked());
        QCOMPARE(form->lookup().state().WireType, fluxCoredWire);
    }

    void menuCaptions() {
        const TestForm1 form;
        const QList<QAction*> menus = form.menuBar()->actions();
        QStringList titles;
        for (QAction* menu : menus) {
            titles << menu->text();
        }
        QCOMPARE(titles, QStringList({"&File", "&Options", "&Help"}));

        // Puts a marker after each caption whose item has a shortcut, so a shortcut that appears
        // or disappears changes the list and fails the comparison. The keys themselves are
        // compared separately.
        const auto captionsOf = [&form](const char* menu) {
            QStringList texts;
            for (QAction* item : form.findChild<QMenu*>(menu)->actions()) {
                texts << item->text();
                if (!item->shortcut().isEmpty()) {
                    texts << QStringLiteral("shortcut!");
                }
            }
            return texts;
        };
        QCOMPARE(captionsOf("mnufile"), QStringList({"&Print", "shortcut!", "&Exit"}));
        QCOMPARE(action(form, "mnuprint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(captionsOf("mnuoptions"),
                 QStringList({"&Wire Type", "&Metric Units", "&Deposition Rate", "Settings &Chart",
                              "&Zoom In", "shortcut!", "Zoom &Out", "shortcut!", "&Actual Size",
                              "shortcut!"}));
        // On many keyboards plus is the shifted equals key, so the second shortcut lets zooming
        // work without Shift.
        QCOMPARE(action(form, "mnuzoomin")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                      QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(action(form, "mnuzoomout")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(action(form, "mnuactualsize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(captionsOf("mnuweldtype"), QStringList({"&Solid Wire", "&Flux Core"}));
        QCOMPARE(captionsOf("mnuhelp"), QStringList({"&About"}));
        // These object names are how the tests reach the menu items, so a renamed action is
        // reported here by name.
        for (const char* name : {"mnuprint", "mnuexit", "mnurate", "mnuchart", "mnuabout"}) {
            QVERIFY2(action(form, name), name);
        }
        QVERIFY(wireTypeItem(form, 1)->isCheckable());
        QVERIFY(wireTypeItem(form, 2)->isCheckable());
    }

    // Print opens the desktop's print dialog over the window, without
    // blocking; rejecting it prints nothing and leaves the window as it was.
    void printOpensThePrintDialog() {
        const auto form = shownForm();
        QVERIFY(form);
        fireTicks(*form, 1);
        const QStringList before = outputTexts(*form);
        action(*form, "mnuprint")->trigger();
        // The dialog is found as a child of the form. QPointer turns null when the dialog is
        // deleted, so it can be watched past that moment.
        QPointer<QPrintDialog> dialog = form->findChild<QPrintDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialog->reject();
        // Rejecting must also get rid of the dialog. Hidden dialogs would otherwise pile up under
        // the form with each use of the menu.
        QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isNull(); }));
        fireTicks(*form);
        QVERIFY(form->isVisible());
        QCOMPARE(outputTexts(*form), before);
        // A cancelled print is not an error, so no message may appear.
        QVERIFY(form->findChild<QMessageBox*>() == nullptr);
    }

    // Options > "Deposition Rate" and Help > "&About" open one window each,
    // without an owner, however often they are picked; the main window keeps
    // ticking, and closing it leaves them open.
    void secondaryWindowsOpenFromTheMenus() {
        auto form = shownForm();
        QVERIFY(form);
        // Counts visible windows by object name, because they have no owner through which the form
        // could be asked for them.
        const auto countOf = [](const char* name) {
            int count = 0;
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
                    ++count;
                }
            }
            return count;
        };
        // The second round repeats both picks, so a count of one shows that an open window is not
        // opened twice.
        for (int i = 0; i < 2; ++i) {
            action(*form, "mnurate")->trigger();
            action(*form, "mnuabout")->trigger();
        }
        QCOMPARE(countOf("Form2"), 1);
        QCOMPARE(countOf("Form3"), 1);
        for (const char* name : {"Form2", "Form3"}) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String(name)) {
                    // A parent would take the window along when the main window goes, and a modal
                    // window would block the main one.
                    QCOMPARE(widget->parentWidget(), nullptr);
                    QVERIFY(!widget->isModal());
                }
            }
        }
        fireTicks(*form, 2);

        form->close();
        QCOMPARE(countOf("Form2"), 1);
        QCOMPARE(countOf("Form3"), 1);
        // The form does not own these windows, so the test closes them itself. Left open, they
        // would be counted by later checks and keep the application from seeing its last window
        // close.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("Form2") ||
                widget->objectName() == QLatin1String("Form3")) {
                widget->close();
            }
        }
        QTRY_COMPARE(countOf("Form2") + countOf("Form3"), 0);
    }

    void tabOrder() {
        const auto form = shownForm();
        QVERIFY(form);
        QCOMPARE(QApplication::focusWidget(), box(*form, Box::Material));
        // Starts after the material box, which has the focus already. Of the three unit buttons
        // just the checked one is a tab stop, as is usual for buttons that exclude one another.
        const QList<QWidget*> expected{box(*form, Box::Thickness), box(*form, Box::Gas),
                                       box(*form, Box::Electrode), control(*form, "results"),
                                       control(*form, "Command1"), control(*form, "Option1")};
        for (QWidget* next : expected) {
            // The key goes to whichever widget has the focus at that moment, so each step starts
            // from where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // One more Tab goes from the last stop back to the first, which closes the circle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(*form, Box::Material));
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("access key C") << "alt+c";
        QTest::newRow("Exit") << "exit";
        QTest::newRow("close box") << "close box";
    }
    void closing() {
        QFETCH(QString, how);
        const auto form = shownForm();
        QVERIFY(form);
        fireTicks(*form, 1);
        auto* close = form->findChild<QPushButton*>("Command1");
        // The ampersand in this caption makes C the access key that the Alt+C row depends on.
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        if (how == "button") {
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (how == "alt+c") {
            QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
        } else if (how == "exit") {
            action(*form, "mnuexit")->trigger();
        } else {
            // Closing through the window itself stands for the close box and must be accepted, not
            // refused.
            QVERIFY(form->close());
        }
        QTRY_VERIFY(!form->isVisible());
        // The ticks have stopped: a choice made now shows nothing.
        QVERIFY(!form->findChild<SteppedTicks*>()->running());
        // The form object still exists after closing, so its widgets can be changed. The ticks
        // fired next must not act on the text, and the thickness list stays empty.
        box(*form, Box::Material)->setCurrentText("Steel");
        fireTicks(*form);
        QCOMPARE(items(*box(*form, Box::Thickness)), QStringList());
    }

    // Runs the application's event loop, so it stays the last test: the
    // program ends when its last window has closed, not with the main window.
    void closingLeavesOtherWindowsOpen() {
        QWidget other;
        other.setWindowTitle("other");
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const auto form = shownForm();
        QVERIFY(form);
        // Set up before the loop starts, so that no signal is missed.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool otherOpenAfterForm = false;
        bool otherClosed = false;
        // Zero-time timers run in the order they were started, once the event
        // loop runs: the Close button first, then the look at the other window.
        QTimer::singleShot(0, form.get(),
                           [&] { form->findChild<QPushButton*>("Command1")->click(); });
        QTimer::singleShot(0, &other, [&] {
            // Read before the second window closes: at this moment the main window must be gone
            // and the program still running.
            otherOpenAfterForm = other.isVisible() && !form->isVisible();
            otherClosed = true;
            // This closes the last open window, which makes the application quit and exec return
            // 0.
            other.close();
        });
        // Only a guard against a loop that never ends; nothing waits for it.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QApplication::exec(), 0);
        // Checked before the other flag: had the loop ended with the main window, the second timer
        // might not have run and that flag would say nothing.
        QVERIFY(otherClosed);
        QVERIFY(otherOpenAfterForm);
        // One signal in all: closing the main window while another was open must not have raised
        // it.
        QCOMPARE(lastClosed.count(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the class above. The include after it
// brings in the moc output for a class declared in a source file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
