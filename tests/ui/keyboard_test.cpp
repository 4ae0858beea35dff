// The three windows without a mouse: the menus from F10 or Alt, the material
// box ready to be typed over, Escape and Ctrl+W, File > Exit ending the
// program, and the About window's texts selected and copied.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/main/form1.h"

using quorvane::Box;
using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

using Window = quorvane::ui::test::WindowKind;

QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->inherits("QMenu")) {
            windows << widget;
        }
    }
    return windows;
}

bool isOpen(const char* name) {
    return std::ranges::any_of(visibleWindows(), [name](const QWidget* widget) {
        return widget->objectName() == QLatin1String(name);
    });
}

// A key pressed and released where the keyboard is: in an open menu, else in
// the focused widget, else in the window.
void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    if (target == nullptr) {
        target = &window;
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

class KeyboardTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    // F10 opens File with no item current, so that a screen reader speaks
    // its title; the arrow keys go from menu to menu, each opened with no
    // item current, Down reaches its first item and Right on Wire Type opens
    // the submenu; Return picks the item.
    void menusFromF10_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Options > Wire Type > Flux Core")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
            << "flux core";
        QTest::newRow("Options > Deposition Rate")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << "Form2";
        QTest::newRow("Help > About, leftwards from File")
            << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Return} << "Form3";
        QTest::newRow("Help > About by its access key")
            << QList<int>{Qt::Key_Left, Qt::Key_A} << "Form3";
        QTest::newRow("File > Exit")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "no windows";
        QTest::newRow("File > Exit by its access key") << QList<int>{Qt::Key_E} << "no windows";
    }
    void menusFromF10() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, outcome);
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* main = qobject_cast<Form1*>(form.data());
        press(*form, Qt::Key_F10);
        auto* file = form->findChild<QMenu*>(QStringLiteral("mnufile"));
        QCOMPARE(openMenu(), file);
        QCOMPARE(main->menuBar()->activeAction(), file->menuAction());
        QCOMPARE(file->activeAction(), nullptr);
        QCOMPARE(QApplication::focusWidget(), main->menuBar());
        for (const int key : keys) {
            QVERIFY(QApplication::activePopupWidget() != nullptr);
            press(*form, key);
        }
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        if (outcome == "flux core") {
            QCOMPARE(main->lookup().state().WireType, quorvane::fluxCoredWire);
            QVERIFY(wireTypeItem(*main, 2)->isChecked());
        } else if (outcome == "no windows") {
            QVERIFY(form.isNull() || !form->isVisible());
        } else {
            QVERIFY(isOpen(outcome.toLatin1().constData()));
        }
    }

    // Alt and a title's access key open that menu, wherever in the window the
    // focus is, with its first item current; the focused box is left as it
    // was. A letter then picks an item of the open menu.
    void menusFromAccessKeys_data() {
        QTest::addColumn<int>("title");  // the letter pressed with Alt
        QTest::addColumn<int>("box");    // the choice box with the focus
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Alt+F, then E: File > Exit")
            << int(Qt::Key_F) << 1 << "mnufile" << QList<int>{Qt::Key_E} << "no windows";
        QTest::newRow("Alt+O, then W, F: Options > Wire Type > Flux Core")
            << int(Qt::Key_O) << 2 << "mnuoptions" << QList<int>{Qt::Key_W, Qt::Key_F}
            << "flux core";
        QTest::newRow("Alt+O, then D: Options > Deposition Rate")
            << int(Qt::Key_O) << 3 << "mnuoptions" << QList<int>{Qt::Key_D} << "Form2";
        QTest::newRow("Alt+H, then A: Help > About")
            << int(Qt::Key_H) << 4 << "mnuhelp" << QList<int>{Qt::Key_A} << "Form3";
        QTest::newRow("Alt+H, then Escape twice: back in the box")
            << int(Qt::Key_H) << 1 << "mnuhelp" << QList<int>{Qt::Key_Escape, Qt::Key_Escape}
            << "box";
    }
    void menusFromAccessKeys() {
        QFETCH(int, title);
        QFETCH(int, box);
        QFETCH(QString, menu);
        QFETCH(QList<int>, keys);
        QFETCH(QString, outcome);
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* main = qobject_cast<Form1*>(form.data());
        QComboBox* focused = combo(*main, box);
        typeInto(*focused, QStringLiteral("x"));
        QCOMPARE(QApplication::focusWidget(), focused);

        press(*form, title, Qt::AltModifier);
        auto* opened = form->findChild<QMenu*>(menu);
        QVERIFY(opened != nullptr);
        QCOMPARE(openMenu(), opened);
        QCOMPARE(main->menuBar()->activeAction(), opened->menuAction());
        QCOMPARE(opened->activeAction(), opened->actions().constFirst());
        QCOMPARE(focused->currentText(), QStringLiteral("x"));
        for (const int key : keys) {
            press(*form, key);
        }
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        if (outcome == u"no windows") {
            QVERIFY(form.isNull() || !form->isVisible());
            return;
        }
        if (outcome == u"flux core") {
            QCOMPARE(main->lookup().state().WireType, quorvane::fluxCoredWire);
            QVERIFY(wireTypeItem(*main, 2)->isChecked());
            // The pick takes effect at once: the flux-cored lists replace
            // every box's, the focused one's too.
            QCOMPARE(focused->currentText(), QStringLiteral("Please Specify"));
            return;
        }
        if (outcome == u"box") {
            QCOMPARE(QApplication::focusWidget(), focused);
        } else {
            QVERIFY(isOpen(outcome.toLatin1().constData()));
        }
        QCOMPARE(focused->currentText(), QStringLiteral("x"));
    }

    // A key typed with Alt or Meta held that is no access key types nothing
    // in a choice box (nor does an access key, above). AltGr still types its
    // characters: the events are those a German layout delivers, with the
    // third-level character as their text and, from the X keyboard, no
    // modifier (the modes that report AltGr as a group switch, or as
    // Ctrl+Alt, type as well).
    void modifiedLettersInABox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");  // the event's text
        QTest::addColumn<QString>("typed");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("q") << int(Qt::Key_Q) << none << "q"
                           << "q";
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << alt << "q"
                               << "";
        QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << (alt | Qt::ShiftModifier) << "Q"
                                     << "";
        QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "1"
                               << "";
        QTest::newRow("Alt+Shift+F") << int(Qt::Key_F) << (alt | Qt::ShiftModifier) << "F"
                                     << "";
        QTest::newRow("Meta+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::MetaModifier) << "q"
                                << "";
        QTest::newRow("German AltGr+Q") << int(Qt::Key_At) << none << "@"
                                        << "@";
        // A key without a Qt::Key of its own carries its character's code.
        QTest::newRow("German AltGr+E") << 0x20ac << none << "\u20ac"
                                        << "\u20ac";
        QTest::newRow("German AltGr+7") << int(Qt::Key_BraceLeft) << none << "{"
                                        << "{";
        QTest::newRow("German AltGr+sharp s") << int(Qt::Key_Backslash) << none << "\\"
                                              << "\\";
        QTest::newRow("German AltGr+Q as a group switch")
            << int(Qt::Key_At) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "@"
            << "@";
        QTest::newRow("German AltGr+Q as Ctrl+Alt")
            << int(Qt::Key_At) << (Qt::ControlModifier | alt) << "@"
            << "@";
    }
    void modifiedLettersInABox() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* main = qobject_cast<Form1*>(form.data());
        QComboBox* material = box(*main, Box::Material);
        typeInto(*material, QStringLiteral("x"));
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(key),
                            text, modifiers);
        QCOMPARE(material->currentText(), QStringLiteral("x") + typed);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(form->isVisible());
        fireTicks(*main);
        QCOMPARE(material->currentText(), QStringLiteral("x") + typed);
    }

    // Escape closes the open menu, and the next Escape leaves the menu bar:
    // the typing goes to the material box again.
    void escapeLeavesTheMenus() {
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QComboBox* material = combo(*qobject_cast<Form1*>(form.data()), 1);
        press(*form, Qt::Key_F10);
        QVERIFY(openMenu() != nullptr);
        press(*form, Qt::Key_Right);
        QCOMPARE(openMenu(), form->findChild<QMenu*>(QStringLiteral("mnuoptions")));
        press(*form, Qt::Key_Escape);
        QCOMPARE(openMenu(), nullptr);
        press(*form, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), material);
        QVERIFY(form->isVisible());
        material->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Steel"));
        QCOMPARE(material->currentText(), QStringLiteral("Steel"));
    }

    // Alt pressed and released alone enters the menu bar where the style
    // supports it (Fusion does); Down then opens the menu.
    void altAloneEntersTheMenuBar() {
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* main = qobject_cast<Form1*>(form.data());
        if (form->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation) == 0) {
            QSKIP("the style has no Alt key navigation");
        }
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        auto* file = form->findChild<QMenu*>(QStringLiteral("mnufile"));
        QCOMPARE(main->menuBar()->activeAction(), file->menuAction());
        QCOMPARE(QApplication::focusWidget(), main->menuBar());
        press(*form, Qt::Key_Down);
        QCOMPARE(openMenu(), file);
    }

    // At start the material box's whole text is selected, so typing replaces
    // "Please Specify"; Tab and Shift+Tab select the whole text of the box
    // they reach.
    void typingReplacesPleaseSpecify() {
        QPointer<QWidget> form = openWindow(Window::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* main = qobject_cast<Form1*>(form.data());
        QComboBox* material = box(*main, Box::Material);
        QCOMPARE(QApplication::focusWidget(), material);
        QCOMPARE(material->lineEdit()->selectedText(), QStringLiteral("Please Specify"));
        // The ticks before the first key leave the selection alone.
        fireTicks(*main, 3);
        QCOMPARE(material->lineEdit()->selectedText(), QStringLiteral("Please Specify"));
        QTest::keyClicks(material, QStringLiteral("Steel"));
        QCOMPARE(material->currentText(), QStringLiteral("Steel"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QComboBox* thickness = box(*main, Box::Thickness);
        QCOMPARE(QApplication::focusWidget(), thickness);
        QCOMPARE(thickness->lineEdit()->selectedText(), QStringLiteral("Please Specify"));
        QTest::keyClicks(thickness, QStringLiteral("22 ga"));
        QCOMPARE(thickness->currentText(), QStringLiteral("22 ga"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), material);
        QCOMPARE(material->lineEdit()->selectedText(), QStringLiteral("Steel"));
    }

    // Escape closes a secondary window, wherever its focus is; Ctrl+W closes
    // whichever window is active, the main window included, and only that.
    void keysClose_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");  // the focused control; empty: where it starts
        QTest::addColumn<bool>("closes");
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        const auto row = [](const char* tag, Window window, Key key, const char* focus,
                            bool closes) {
            QTest::newRow(tag) << window << key.key << key.modifiers << QString::fromLatin1(focus)
                               << closes;
        };
        const Key ctrlW{Qt::Key_W, Qt::ControlModifier};
        const Key escape{Qt::Key_Escape, Qt::NoModifier};
        row("Deposition Rate, Escape", Window::DepositionRate, escape, "", true);
        row("Deposition Rate, Escape in the sheet", Window::DepositionRate, escape, "OLE1", true);
        row("Deposition Rate, Ctrl+W", Window::DepositionRate, ctrlW, "", true);
        row("Deposition Rate, Ctrl+W in the sheet", Window::DepositionRate, ctrlW, "OLE1", true);
        row("About, Escape", Window::About, escape, "", true);
        row("About, Escape in a notice", Window::About, escape, "Label1", true);
        row("About, Ctrl+W", Window::About, ctrlW, "", true);
        row("About, Ctrl+W in the e-mail text", Window::About, ctrlW, "Label7", true);
        row("main, Ctrl+W", Window::Main, ctrlW, "", true);
        row("main, Ctrl+W on Close", Window::Main, ctrlW, "Command1", true);
        row("main, Escape", Window::Main, escape, "", false);
    }
    void keysClose() {
        QFETCH(Window, window);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        // Another window stays open beside the one the key is for.
        QPointer<QWidget> other =
            openWindow(window == Window::About ? Window::DepositionRate : Window::About);
        QVERIFY(QTest::qWaitForWindowExposed(other));
        QPointer<QWidget> active = openWindow(window);
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active));
        if (!focus.isEmpty()) {
            auto* control = active->findChild<QWidget*>(focus);
            QVERIFY(control != nullptr);
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), control);
        }
        press(*active, key, modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(active.isNull() || !active->isVisible(), closes);
        QVERIFY(!other.isNull() && other->isVisible());
    }

    // The About window's texts take the focus in reading order after its
    // Close button, which has the focus when it opens; each can be selected
    // with the keyboard and copied.
    void aboutTextsSelectedWithTheKeyboard() {
        QPointer<QWidget> about = openWindow(Window::About);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        const QStringList order{"Label8", "Label1", "Label2", "Label3",
                                "Label4", "Label5", "Label6", "Label7"};
        for (const QString& name : order) {
            press(*about, Qt::Key_Tab);
            auto* label = qobject_cast<QLabel*>(QApplication::focusWidget());
            QVERIFY2(label != nullptr && label->objectName() == name, qPrintable(name));
            press(*about, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(label->selectedText(), label->text());
            QGuiApplication::clipboard()->clear();
            press(*about, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), label->text());
        }
        press(*about, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // Shift and the arrows select part of a text.
        press(*about, Qt::Key_Backtab, Qt::ShiftModifier);
        auto* email = qobject_cast<QLabel*>(QApplication::focusWidget());
        QCOMPARE(email->objectName(), QStringLiteral("Label7"));
        press(*about, Qt::Key_Home);
        for (int i = 0; i < 5; ++i) {
            press(*about, Qt::Key_Right, Qt::ShiftModifier);
        }
        QCOMPARE(email->selectedText(), email->text().left(5));
    }

    // A drag across the e-mail text selects it; Copy puts it on the
    // clipboard. The click that starts the drag does nothing else.
    void aboutTextSelectedWithTheMouse() {
        QPointer<QWidget> about = openWindow(Window::About);
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* email = about->findChild<QLabel*>(QStringLiteral("Label7"));
        const qsizetype windows = visibleWindows().size();
        const QRect text = email->contentsRect();
        QTest::mousePress(email, Qt::LeftButton, {}, QPoint(text.left() + 1, text.top() + 5));
        QTest::mouseMove(email, QPoint(text.right() - 1, text.bottom() - 5));
        QTest::mouseRelease(email, Qt::LeftButton, {}, QPoint(text.right() - 1, text.bottom() - 5));
        QCOMPARE(email->selectedText(), email->text());
        QGuiApplication::clipboard()->clear();
        press(*about, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), email->text());
        QCOMPARE(visibleWindows().size(), windows);
        QVERIFY(!about.isNull() && about->isVisible());
    }

    // With both secondary windows open, the Close button, the close box and
    // Ctrl+W close the main window alone; File > Exit closes all three.
    void closingWithTheOtherWindowsOpen_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("othersStayOpen");
        QTest::newRow("Close button") << "button" << true;
        QTest::newRow("close box") << "close box" << true;
        QTest::newRow("Ctrl+W") << "ctrl+w" << true;
        QTest::newRow("File > Exit") << "exit" << false;
    }
    void closingWithTheOtherWindowsOpen() {
        QFETCH(QString, how);
        QFETCH(bool, othersStayOpen);
        QPointer<QWidget> rate = openWindow(Window::DepositionRate);
        QPointer<QWidget> about = openWindow(Window::About);
        QPointer<QWidget> form = openWindow(Window::Main);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        if (how == u"button") {
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        } else if (how == u"close box") {
            form->windowHandle()->close();
        } else if (how == u"ctrl+w") {
            press(*form, Qt::Key_W, Qt::ControlModifier);
        } else {
            form->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull() || !form->isVisible());
        for (const QPointer<QWidget>& other : {rate, about}) {
            QCOMPARE(!other.isNull() && other->isVisible(), othersStayOpen);
        }
    }

    // File > Exit ends the program: every open window closes, and the event
    // loop ends with the last of them (the Close button and the close box
    // close the main window alone, above). Runs the application's event loop
    // to its end, so it stays the last test.
    void exitEndsTheProgram() {
        QPointer<QWidget> form = openWindow(Window::Main);
        QPointer<QWidget> rate = openWindow(Window::DepositionRate);
        QPointer<QWidget> about = openWindow(Window::About);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, form.data(), [&form] {
            form->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
        });
        // Only a safeguard: the loop ends as soon as the windows have closed.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull() && rate.isNull() && about.isNull());
        QCOMPARE(visibleWindows(), QList<QWidget*>());
        QCOMPARE(lastWindowClosed.size(), 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
