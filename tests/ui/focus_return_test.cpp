// What the user types after the focus has been away from a box and come back:
// through the menu bar, a menu, another window of the program and another
// application, with the focus reasons that Qt gives for each. The box's text,
// caret and selection are as they were when the focus left, so that typing
// replaces "Please Specify" or a selected part as it would have before.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/about/about_window.h"
#include "ui/main/form1.h"

using quorvane::ui::AboutWindow;
using quorvane::ui::Form1;
using quorvane::ui::test::combo;
using quorvane::ui::test::shownForm;
using quorvane::ui::test::typeInto;
using quorvane::ui::test::WindowTest;

namespace {

// A trip of the focus away from the window's focused box and back.
using Trip = std::function<bool(Form1& form)>;

// Records the reasons of the focus events that a box gets.
class FocusReasons final : public QObject {
public:
    explicit FocusReasons(QWidget& box) : m_box(&box) { box.installEventFilter(this); }
    ~FocusReasons() override {
        if (m_box != nullptr) {
            m_box->removeEventFilter(this);
        }
    }
    FocusReasons(const FocusReasons&) = delete;
    FocusReasons& operator=(const FocusReasons&) = delete;

    std::vector<Qt::FocusReason> out;
    std::vector<Qt::FocusReason> in;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            out.push_back(static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::FocusIn) {
            in.push_back(static_cast<QFocusEvent*>(event)->reason());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_box;
};

QWidget* focused() {
    return QApplication::focusWidget();
}

// The key goes where a real key goes: to the popup that is open, else to
// the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = focused();
    }
    QTest::keyClick(target, key, modifiers);
}

// F10, Escape (out of the menu), Escape (out of the menu bar).
bool menuBarTrip(Form1& form) {
    press(Qt::Key_F10);
    if (!form.menuBar()->hasFocus() && QApplication::activePopupWidget() == nullptr) {
        return false;
    }
    press(Qt::Key_Escape);
    if (QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    press(Qt::Key_Escape);
    return !form.menuBar()->hasFocus();
}

// Alt+F opens the File menu; Escape closes it, the menu bar staying active as
// on every desktop; a second Escape leaves the menu bar.
bool menuTrip(Form1& form) {
    press(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || menu->objectName() != u"mnufile") {
        return false;
    }
    press(Qt::Key_Escape);
    if (QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    press(Qt::Key_Escape);
    return !form.menuBar()->hasFocus();
}

// Help > About by its access keys; Escape closes the About window, and the
// main window is active again.
bool otherWindowTrip(Form1& form) {
    press(Qt::Key_H, Qt::AltModifier);
    if (QApplication::activePopupWidget() == nullptr) {
        return false;
    }
    press(Qt::Key_A);
    QPointer<QWidget> about = AboutWindow::open();
    if (about == nullptr || !QTest::qWaitForWindowActive(about)) {
        return false;
    }
    QTest::keyClick(about, Qt::Key_Escape);
    if (about != nullptr && about->isVisible()) {
        return false;
    }
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Another application takes the focus and gives it back: the window system
// deactivates the window and activates it again.
bool otherApplicationTrip(Form1& form) {
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    if (QApplication::activeWindow() != nullptr) {
        return false;
    }
    QWindowSystemInterface::handleWindowActivated(form.windowHandle(), Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    return QApplication::activeWindow() == &form;
}

struct Route {
    const char* name;
    Trip trip;
    // The reasons Qt gives the box as the focus leaves and comes back.
    Qt::FocusReason leaving;
    Qt::FocusReason back;
};

const std::vector<Route>& routes() {
    static const std::vector<Route> all{
        {"menu bar", menuBarTrip, Qt::MenuBarFocusReason, Qt::MenuBarFocusReason},
        {"menu", menuTrip, Qt::PopupFocusReason, Qt::MenuBarFocusReason},
        {"other window", otherWindowTrip, Qt::PopupFocusReason, Qt::ActiveWindowFocusReason},
        {"other application", otherApplicationTrip, Qt::ActiveWindowFocusReason,
         Qt::ActiveWindowFocusReason},
    };
    return all;
}

}  // namespace

Q_DECLARE_METATYPE(const Route*)

class FocusReturnTest : public WindowTest {
    Q_OBJECT

private slots:
    void addRoutes() {
        QTest::addColumn<const Route*>("route");
        for (const Route& route : routes()) {
            QTest::newRow(route.name) << &route;
        }
    }

    // At start the material box has the focus and "Please Specify" selected;
    // after the trip, typing replaces it.
    void typingReplacesPleaseSpecify_data() { addRoutes(); }
    void typingReplacesPleaseSpecify() {
        QFETCH(const Route*, route);
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* material = combo(*form, 1);
        QCOMPARE(focused(), material);
        QCOMPARE(material->lineEdit()->selectedText(), QStringLiteral("Please Specify"));
        FocusReasons reasons(*material);
        QVERIFY(route->trip(*form));
        QCOMPARE(focused(), material);
        QVERIFY(!reasons.out.empty() && !reasons.in.empty());
        QCOMPARE(reasons.out.front(), route->leaving);
        QCOMPARE(reasons.in.back(), route->back);
        QTest::keyClicks(focused(), QStringLiteral("Stainless"));
        QCOMPARE(material->currentText(), QStringLiteral("Stainless"));
        // The lists of the section followed.
        QCOMPARE(form->lookup().state().Comb2CountSS, quorvane::listsInstalled);
    }

    // "Steel", typed after the trip, is the material: the steel lists come.
    void typingSteelAfterTheTripPicksIt_data() { addRoutes(); }
    void typingSteelAfterTheTripPicksIt() {
        QFETCH(const Route*, route);
        const auto form = shownForm();
        QVERIFY(form);
        QVERIFY(route->trip(*form));
        QTest::keyClicks(focused(), QStringLiteral("Steel"));
        QCOMPARE(form->lookup().state().Comb2CountSteel, quorvane::listsInstalled);
        QCOMPARE(combo(*form, 1)->currentText(), QStringLiteral("Steel"));
    }

    // A part of a text selected, or a caret inside it, is as it was.
    void aSelectionOrACaretComesBack_data() { addRoutes(); }
    void aSelectionOrACaretComesBack() {
        QFETCH(const Route*, route);
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* gas = combo(*form, 3);
        gas->setFocus(Qt::TabFocusReason);
        typeInto(*gas, QStringLiteral("CO2"));
        // "O2" selected from the caret after "C" to the end.
        QTest::keyClick(gas, Qt::Key_Home);
        QTest::keyClick(gas, Qt::Key_Right);
        QTest::keyClick(gas, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(gas->lineEdit()->selectedText(), QStringLiteral("O2"));
        QVERIFY(route->trip(*form));
        QCOMPARE(focused(), gas);
        QTest::keyClicks(focused(), QStringLiteral("X"));
        QCOMPARE(gas->currentText(), QStringLiteral("CX"));

        // A caret without a selection, after "C" of "CX".
        QTest::keyClick(gas, Qt::Key_Home);
        QTest::keyClick(gas, Qt::Key_Right);
        QVERIFY(route->trip(*form));
        QTest::keyClicks(focused(), QStringLiteral("O"));
        QCOMPARE(gas->currentText(), QStringLiteral("COX"));
    }

    // A box at "Please Specify" gets the focus with its text selected by any
    // route but a click into its text, which puts the caret where it was
    // clicked.
    void pleaseSpecifyIsSelectedOnEveryRouteButAClick() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* thickness = combo(*form, 2);
        for (const Qt::FocusReason reason :
             {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason,
              Qt::OtherFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
            combo(*form, 1)->setFocus(Qt::TabFocusReason);
            thickness->lineEdit()->deselect();
            thickness->setFocus(reason);
            QCOMPARE(focused(), thickness);
            QCOMPARE(thickness->lineEdit()->selectedText(), QStringLiteral("Please Specify"));
        }
        QTest::keyClicks(focused(), QStringLiteral("1/8"));
        QCOMPARE(thickness->currentText(), QStringLiteral("1/8"));

        // A click into the text of the gas box places the caret.
        QComboBox* gas = combo(*form, 3);
        QLineEdit* field = gas->lineEdit();
        const int afterPlease = field->fontMetrics().horizontalAdvance(QStringLiteral("Please"));
        QTest::mouseClick(
            field, Qt::LeftButton, {},
            QPoint(field->textMargins().left() + afterPlease + 4, field->height() / 2));
        QCOMPARE(focused(), gas);
        QVERIFY(!field->hasSelectedText());
    }
};

QTEST_MAIN(FocusReturnTest)
#include "focus_return_test.moc"
