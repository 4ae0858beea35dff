// Keys that arrive while a window closes: typed faster than the program takes
// them, they wait in the window system's queue and reach the window after it
// has closed. A box's list never opens on a closing window, the scroll area
// of a window goes with an open list without touching what it no longer is,
// and the program ends when its last window has closed, whatever is queued.
// Each case runs the application's event loop until the program ends.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "support/form1_probe.h"
#include "support/queued_keys.h"
#include "support/window_test.h"
#include "support/windows.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/shared/program_end.h"
#include "ui/shared/scrolling.h"

using quorvane::ui::test::Key;

namespace {

// Counts the lists of boxes that open, and those that open over a window
// that is not showing.
class ListWatch final : public QObject {
public:
    ListWatch() { qApp->installEventFilter(this); }
    ~ListWatch() override { qApp->removeEventFilter(this); }
    ListWatch(const ListWatch&) = delete;
    ListWatch& operator=(const ListWatch&) = delete;
    ListWatch(ListWatch&&) = delete;
    ListWatch& operator=(ListWatch&&) = delete;

    int opened = 0;
    int openedOverAClosedWindow = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr &&
            widget->windowType() == Qt::Popup && widget->parentWidget() != nullptr &&
            widget->parentWidget()->inherits("QComboBox")) {
            ++opened;
            openedOverAClosedWindow += widget->parentWidget()->window()->isVisible() ? 0 : 1;
        }
        return false;
    }
};

// Runs the event loop until the program ends; 2 when it had not ended when
// the safeguard came. Anything queued runs inside the loop.
int runUntilTheProgramEnds() {
    // The safeguard only: the loop ends as soon as the last window has closed.
    QTimer safeguard;
    safeguard.setSingleShot(true);
    QObject::connect(&safeguard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    safeguard.start(10000);
    return QCoreApplication::exec();
}

}  // namespace

class ClosingTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        quorvane::ui::endWithLastWindow();
    }

    // The main window's Ctrl+W, or File > Exit, then a key that opens the
    // focused box's list, all queued at once: the window closes, the list
    // never opens, and the program ends.
    void keysBehindTheLastClose_data() {
        QTest::addColumn<QList<Key>>("keys");
        const Key ctrlW{Qt::Key_W, Qt::ControlModifier};
        const Key f4{Qt::Key_F4};
        QTest::newRow("Ctrl+W F4") << QList<Key>{ctrlW, f4};
        QTest::newRow("Ctrl+W Alt+Down") << QList<Key>{ctrlW, {Qt::Key_Down, Qt::AltModifier}};
        QTest::newRow("Ctrl+W Alt+Up") << QList<Key>{ctrlW, {Qt::Key_Up, Qt::AltModifier}};
        QTest::newRow("Ctrl+W F4 F4 Down Return")
            << QList<Key>{ctrlW, f4, f4, {Qt::Key_Down}, {Qt::Key_Return}};
        QTest::newRow("Alt+F E (File > Exit) F4")
            << QList<Key>{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_E}, f4};
        QTest::newRow("Alt+F E (File > Exit) Alt+Down") << QList<Key>{
            {Qt::Key_F, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_Down, Qt::AltModifier}};
    }
    void keysBehindTheLastClose() {
        QFETCH(QList<Key>, keys);
        const ListWatch lists;
        QPointer<QWidget> form =
            quorvane::ui::test::openWindow(quorvane::ui::test::WindowKind::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* material = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        material->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), material);
        for (const Key key : keys) {
            quorvane::ui::test::queueKey(*form->windowHandle(), key);
        }
        QCOMPARE(runUntilTheProgramEnds(), 0);
        QCOMPARE(lists.opened, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }

    // The same in the chart, on its own gas box, with the main window still
    // open: the chart closes, its list never opens, and the program goes on
    // until the main window closes too.
    void keysBehindTheChartsClose_data() {
        QTest::addColumn<QList<Key>>("keys");
        const Key f4{Qt::Key_F4};
        QTest::newRow("Ctrl+W F4") << QList<Key>{{Qt::Key_W, Qt::ControlModifier}, f4};
        QTest::newRow("Escape F4") << QList<Key>{{Qt::Key_Escape}, f4};
        QTest::newRow("Escape Alt+Down")
            << QList<Key>{{Qt::Key_Escape}, {Qt::Key_Down, Qt::AltModifier}};
    }
    void keysBehindTheChartsClose() {
        QFETCH(QList<Key>, keys);
        const ListWatch lists;
        QPointer<QWidget> form =
            quorvane::ui::test::openWindow(quorvane::ui::test::WindowKind::Main);
        // A gas that is none of the section's: the chart offers its own.
        quorvane::ui::test::makeChoice(*qobject_cast<quorvane::ui::Form1*>(form.data()),
                                       {1, "Steel", "1/8", "Please Specify", ".035"});
        QPointer<QWidget> chart = quorvane::ui::SettingsChartWindow::open(
            qobject_cast<quorvane::ui::Form1*>(form.data())->choice());
        QVERIFY(QTest::qWaitForWindowActive(chart));
        auto* gas = chart->findChild<QComboBox*>(QStringLiteral("chartGas"));
        QVERIFY(gas->isVisible());
        gas->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), gas);
        for (const Key key : keys) {
            quorvane::ui::test::queueKey(*chart->windowHandle(), key);
        }
        // Once the keys have closed the chart, the main window is still
        // open; then it closes too.
        bool formOpenAfterTheChart = false;
        QTimer afterTheChart;
        QObject::connect(&afterTheChart, &QTimer::timeout, qApp, [&] {
            if (!chart.isNull() && chart->isVisible()) {
                return;
            }
            afterTheChart.stop();
            formOpenAfterTheChart = !form.isNull() && form->isVisible();
            if (!form.isNull()) {
                form->close();
            }
        });
        afterTheChart.start(0);
        QCOMPARE(runUntilTheProgramEnds(), 0);
        QVERIFY(formOpenAfterTheChart);
        QVERIFY(chart.isNull());
        QCOMPARE(lists.opened, 0);
    }

    // A list that is open when its window closes closes with it.
    void anOpenListClosesWithItsWindow() {
        const ListWatch lists;
        QPointer<QWidget> form =
            quorvane::ui::test::openWindow(quorvane::ui::test::WindowKind::Main);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* material = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        material->showPopup();
        QPointer<QWidget> list = material->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(lists.opened, 1);
        bool shutWithTheWindow = false;
        QTimer::singleShot(0, form.data(), [&] {
            form->close();
            shutWithTheWindow = list.isNull() || !list->isVisible();
        });
        QCOMPARE(runUntilTheProgramEnds(), 0);
        QVERIFY(shutWithTheWindow);
        QCOMPARE(lists.openedOverAClosedWindow, 0);
    }

    // A window whose scroll area holds a box with its list open, deleted as
    // it is: the box moves the focus as it goes, after the area itself has
    // gone, and the area follows the focus no longer. (The sanitizers' build
    // tells a call on what is no longer a scroll area.)
    void scrollAreaGoesWithAnOpenList() {
        auto window = std::make_unique<QWidget>();
        QWidget& content = quorvane::ui::addScrolledContent(*window, QSize(400, 300));
        auto* box = new QComboBox(&content);
        box->addItems({QStringLiteral("one"), QStringLiteral("two")});
        box->setGeometry(10, 10, 120, 24);
        window->resize(200, 150);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box->setFocus(Qt::TabFocusReason);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        window.reset();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // The last window closes and, before the end comes, a popup shows (a
    // menu, here): the program still ends. A window of its own that shows in
    // time keeps it running, until that one closes too.
    void theProgramEndsWithItsLastWindow_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("a menu shows") << true;
        QTest::newRow("the About window shows") << false;
    }
    void theProgramEndsWithItsLastWindow() {
        QFETCH(bool, menu);
        QPointer<QWidget> form =
            quorvane::ui::test::openWindow(quorvane::ui::test::WindowKind::Main);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QMenu popup;
        popup.addAction(QStringLiteral("Item"));
        QPointer<QWidget> about;
        bool aboutOpenAfterTheEndWasDue = false;
        QTimer::singleShot(0, form.data(), [&] {
            form->close();
            if (menu) {
                popup.popup(QPoint(10, 10));
            } else {
                about = quorvane::ui::AboutWindow::open();
            }
            // After what the close queued.
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    aboutOpenAfterTheEndWasDue = !about.isNull() && about->isVisible();
                    if (aboutOpenAfterTheEndWasDue) {
                        about->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                    }
                },
                Qt::QueuedConnection);
        });
        QCOMPARE(runUntilTheProgramEnds(), 0);
        QCOMPARE(aboutOpenAfterTheEndWasDue, !menu);
        // It ended when the About window closed, not before.
        QVERIFY(about.isNull() || !about->isVisible());
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
