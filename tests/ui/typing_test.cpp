// Typing through the real boxes, offscreen: every key lands in the box it was
// typed into and the results are those of the choice on screen, whether the
// keys come with no pause at all or with the timers ticking between them.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>

#include "core/memory_window.h"
#include "core/user_steps.h"
#include "support/form1_probe.h"
#include "support/window_test.h"
#include "tables/sections.h"
#include "ui/main/form1.h"

using quorvane::Box;
using quorvane::OutputField;
using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

// A named key, or text typed a key at a time.
struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

}  // namespace

Q_DECLARE_METATYPE(Key)

namespace {

Key key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {k, modifiers, {}};
}
Key typed(const char* text) {
    return {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text)};
}

const Key tab = key(Qt::Key_Tab);
const Key down = key(Qt::Key_Down);
const Key backtab = key(Qt::Key_Backtab, Qt::ShiftModifier);

using Keys = QList<Key>;

// What the four boxes and the nine outputs show.
struct Screen {
    QStringList boxes;
    QStringList outputs;
};

Screen screenOf(const Form1& form) {
    Screen screen;
    for (int number = 1; number <= 4; ++number) {
        screen.boxes << combo(form, number)->currentText();
    }
    for (const quorvane::OutputField field : quorvane::allOutputFields) {
        screen.outputs << QString::fromUtf8(
            form.port().outputText(field).data(),
            static_cast<qsizetype>(form.port().outputText(field).size()));
    }
    return screen;
}

// The outputs that the lookup gives the texts when they are set in memory,
// with the ticks run: what the window must show for that choice.
QStringList outputsOfChoice(int wireType, const QStringList& boxes) {
    quorvane::MemoryDesk desk(quorvane::parameterTable());
    desk.switchWireType(wireType);
    desk.ticks();
    for (std::size_t i = 0; i < quorvane::allBoxes.size(); ++i) {
        desk.type(quorvane::allBoxes[i], boxes[static_cast<qsizetype>(i)].toStdString());
        desk.ticks();
    }
    desk.ticks();
    QStringList outputs;
    for (const quorvane::OutputField field : quorvane::allOutputFields) {
        outputs << QString::fromStdString(desk.window().output(field));
    }
    return outputs;
}

// Sends the keys to whatever has the focus, with a stepped pair of ticks
// after each key or none at all.
void send(const Form1& form, const Keys& keys, bool tickBetweenKeys) {
    for (const Key& k : keys) {
        if (k.text.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            if (tickBetweenKeys) {
                fireTicks(form, 1);
            }
            continue;
        }
        for (const QChar c : k.text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            if (tickBetweenKeys) {
                fireTicks(form, 1);
            }
        }
    }
}

class TypingTest : public WindowTest {
    Q_OBJECT

private slots:
    void keySequences_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QStringList>("boxes");

        QTest::newRow("steel, picked and typed")
            << Keys{down, tab, typed("1/8"), tab, typed("CO2"), tab, typed(".035")}
            << QStringList{"Steel", "1/8", "CO2", ".035"};
        QTest::newRow("steel, the mix") << Keys{typed("Steel"),           tab, typed("3/16"), tab,
                                                typed("AR 98% / CO2 2%"), tab, typed(".045")}
                                        << QStringList{"Steel", "3/16", "AR 98% / CO2 2%", ".045"};
        QTest::newRow("stainless") << Keys{typed("Stainless"),     tab, typed("1/4"), tab,
                                           typed("HE + AR + CO2"), tab, typed(".035")}
                                   << QStringList{"Stainless", "1/4", "HE + AR + CO2", ".035"};
        QTest::newRow("steel, stainless, steel") << Keys{down,
                                                         tab,
                                                         typed("1/8"),
                                                         tab,
                                                         typed("CO2"),
                                                         tab,
                                                         typed(".035"),
                                                         backtab,
                                                         backtab,
                                                         backtab,
                                                         typed("Stainless"),
                                                         tab,
                                                         typed("3/16"),
                                                         tab,
                                                         typed("HE + AR + CO2"),
                                                         tab,
                                                         typed(".035"),
                                                         backtab,
                                                         backtab,
                                                         backtab,
                                                         typed("Steel"),
                                                         tab,
                                                         typed("22 ga"),
                                                         tab,
                                                         typed("CO2"),
                                                         tab,
                                                         typed(".030")}
                                                 << QStringList{"Steel", "22 ga", "CO2", ".030"};
    }
    void keySequences() {
        QFETCH(Keys, keys);
        QFETCH(QStringList, boxes);
        const QStringList expected = outputsOfChoice(quorvane::solidWire, boxes);
        QVERIFY(expected.first() != QStringLiteral("n/a"));

        for (const bool tickBetweenKeys : {false, true}) {
            const auto form = shownForm();
            QVERIFY(form);
            send(*form, keys, tickBetweenKeys);
            const Screen screen = screenOf(*form);
            QCOMPARE(screen.boxes, boxes);
            QCOMPARE(screen.outputs, expected);
            // The timers that go on ticking change nothing.
            fireTicks(*form, 3);
            QCOMPARE(screenOf(*form).boxes, boxes);
            QCOMPARE(screenOf(*form).outputs, expected);
        }
    }

    // The stainless rebuild, run by the key that completes the material,
    // leaves the material box as the user has it: its text, its cursor and
    // what is selected.
    void aRebuildKeepsTheFocusedBoxAsTyped() {
        const auto form = shownForm();
        QVERIFY(form);
        QLineEdit* edit = box(*form, Box::Material)->lineEdit();
        send(*form, {typed("tainless"), key(Qt::Key_Home), typed("S")}, false);
        QCOMPARE(edit->text(), QStringLiteral("Stainless"));
        QCOMPARE(edit->cursorPosition(), 1);
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(box(*form, Box::Thickness)->count(), 9);  // the stainless thicknesses

        send(*form, {key(Qt::Key_End, Qt::ShiftModifier)}, false);
        fireTicks(*form, 2);
        QCOMPARE(edit->text(), QStringLiteral("Stainless"));
        QCOMPARE(edit->selectedText(), QStringLiteral("tainless"));
        QCOMPARE(QApplication::focusWidget(), box(*form, Box::Material));
    }

    // Every input, and nothing the lookup writes, is followed by one settled
    // signal, with the new results already on screen.
    void eachInputSettlesOnce() {
        const auto form = shownForm();
        QVERIFY(form);
        QSignalSpy settled(form.get(), &Form1::inputSettled);
        const auto inputs = [&](const Keys& keys) {
            settled.clear();
            send(*form, keys, false);
            return settled.count();
        };
        // One for each key, the one that runs the steel rebuild included.
        QCOMPARE(inputs({typed("Steel")}), 5);
        settled.clear();
        fireTicks(*form, 2);
        QCOMPARE(settled.count(), 0);
        // Leaving a box whose text is one of its items makes that item the
        // box's current one, which the box reports as a pick.
        QCOMPARE(inputs({tab}), 1);
        QCOMPARE(inputs({typed("1/8")}), 3);
        QCOMPARE(inputs({tab, typed("CO2"), tab, typed(".035")}), 1 + 3 + 1 + 4);
        QCOMPARE(screenOf(*form).outputs,
                 outputsOfChoice(quorvane::solidWire, {"Steel", "1/8", "CO2", ".035"}));

        QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), QStringLiteral("26"));
        QCOMPARE(inputs({tab}), 1);  // to the Close button
        settled.clear();
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("Option2")), Qt::LeftButton);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(output(*form, OutputField::TravelSpeedText)->text(), QStringLiteral("66.04"));

        settled.clear();
        wireTypeItem(*form, 2)->trigger();
        QCOMPARE(settled.count(), 1);
        QCOMPARE(box(*form, Box::Material)->currentText(), QStringLiteral("Please Specify"));
        QCOMPARE(items(*box(*form, Box::Material)), QStringList{QStringLiteral("Steel")});
    }

    // A window that is asked from outside, as another window that puts a
    // choice into the boxes does, shows its results at once.
    void inputFromOutside() {
        const auto form = shownForm();
        QVERIFY(form);
        form->box(quorvane::Box::Material).setText("Stainless");
        form->inputHappened();
        QCOMPARE(box(*form, Box::Thickness)->count(), 9);
        for (const auto& [box, text] : std::array<std::pair<quorvane::Box, const char*>, 3>{
                 {{quorvane::Box::Thickness, "1/4"},
                  {quorvane::Box::Gas, "HE + AR + CO2"},
                  {quorvane::Box::Electrode, ".035"}}}) {
            form->box(box).setText(text);
        }
        form->inputHappened();
        QCOMPARE(
            screenOf(*form).outputs,
            outputsOfChoice(quorvane::solidWire, {"Stainless", "1/4", "HE + AR + CO2", ".035"}));
        // The travel speed of a section of the Timer2 tick is on screen too.
        QVERIFY(output(*form, OutputField::TravelSpeedText)->text() != QStringLiteral("n/a"));
    }
};

}  // namespace

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
