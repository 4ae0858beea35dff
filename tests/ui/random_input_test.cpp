// A random stream of what a user does, on the real windows offscreen: keys
// typed faster than the program takes them (queued for the window that has
// the keyboard, so that some reach a window after it has closed), picks from
// the boxes' lists and the chart, menu items, ticks, and windows opened,
// activated and closed. Each seed gives one sequence, the same every run, of
// a fixed number of steps, each taken from inside the running event loop.
// Whenever the last window closes the program must end, and it must never
// end while one of its windows shows; no box's list may open over a closed
// window. The sanitizers' build runs the same sequences and reports any
// fault on the way.
//
// QUORVANE_RANDOM_SEED=N runs that seed alone, QUORVANE_RANDOM_STEPS=N sets
// the number of steps and QUORVANE_RANDOM_TRACE=1 logs every step, to follow
// a failure up.

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QByteArrayView>
#include <QComboBox>
#include <QKeySequence>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "support/form1_probe.h"
#include "support/print_desk.h"
#include "support/queued_keys.h"
#include "support/window_test.h"
#include "ui/about/about_window.h"
#include "ui/chart/settings_chart_window.h"
#include "ui/deposition/deposition_rate_window.h"
#include "ui/main/form1.h"
#include "ui/shared/program_end.h"

using quorvane::ui::Form1;
using quorvane::ui::test::Key;

namespace {

constexpr int defaultSteps = 150;
constexpr std::array<std::uint32_t, 6> defaultSeeds{1, 2, 3, 4, 5, 6};
// At most this many main windows at once.
constexpr std::size_t mostForms = 3;
// Loop turns allowed for the program to end once everything is closed; it
// ends in a few.
constexpr int turnsToEnd = 1000;

// Keys a user types: moving, opening and picking from lists, typing into a
// box, the menus and their letters, and the windows' own keys.
const std::array<Key, 33> keys{{
    {Qt::Key_Tab},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_F4},
    {Qt::Key_Down, Qt::AltModifier},
    {Qt::Key_Up, Qt::AltModifier},
    {Qt::Key_Down},
    {Qt::Key_Up},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Return},
    {Qt::Key_Escape},
    {Qt::Key_Space},
    {Qt::Key_Backspace},
    {Qt::Key_S},
    {Qt::Key_T},
    {Qt::Key_E},
    {Qt::Key_L},
    {Qt::Key_1},
    {Qt::Key_Slash},
    {Qt::Key_8},
    {Qt::Key_Period},
    {Qt::Key_C},
    {Qt::Key_D},
    {Qt::Key_A},
    {Qt::Key_W, Qt::ControlModifier},
    {Qt::Key_F, Qt::AltModifier},
    {Qt::Key_O, Qt::AltModifier},
    {Qt::Key_H, Qt::AltModifier},
    {Qt::Key_F10},
    {Qt::Key_P, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_G, Qt::AltModifier},
}};

// The menu items a step may pick directly.
const std::array<const char*, 6> menuItems{"mnumig",   "mnurate",  "mnuchart",
                                           "mnuabout", "mnuprint", "mnuexit"};

// The property that numbers the windows in the order they first showed.
constexpr const char* shownProperty = "randomInputShown";

// Numbers the windows as they first show, and counts the lists of boxes that
// open over a window that is not showing.
class WindowWatch final : public QObject {
public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    WindowWatch(WindowWatch&&) = delete;
    WindowWatch& operator=(WindowWatch&&) = delete;

    int openedOverAClosedWindow = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow()) {
            return false;
        }
        if (!widget->property(shownProperty).isValid()) {
            widget->setProperty(shownProperty, ++m_shown);
        }
        if (widget->windowType() == Qt::Popup && widget->parentWidget() != nullptr &&
            widget->parentWidget()->inherits("QComboBox") &&
            !widget->parentWidget()->window()->isVisible()) {
            ++openedOverAClosedWindow;
        }
        return false;
    }

private:
    int m_shown = 0;
};

// The windows of the program that show, not its lists, menus or tool tips, in
// the order in which they first showed: Qt lists its windows in no order of
// its own, and a step picks one by its place.
QList<QWidget*> showingWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
            windows << widget;
        }
    }
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(shownProperty).toInt() < b->property(shownProperty).toInt();
    });
    return windows;
}

QList<Form1*> showingForms() {
    QList<Form1*> forms;
    for (QWidget* window : showingWindows()) {
        if (auto* form = qobject_cast<Form1*>(window)) {
            forms << form;
        }
    }
    return forms;
}

// One seed's run.
class Session {
public:
    Session(std::uint32_t seed, int steps) : m_random(seed), m_stepsLeft(steps) {}

    // Runs the steps, each from inside the event loop; whenever the program
    // ends (its last window closed), it starts again with a new main window,
    // until the steps are done; then every window closes. Returns what went
    // wrong, or an empty text.
    QString run() {
        while (m_stepsLeft > 0 || !m_ending) {
            openForm();
            QTimer stepper;
            QObject::connect(&stepper, &QTimer::timeout, qApp, [this] { turn(); });
            // Once the last window has closed the program is ending: a user
            // has nothing left to act on.
            m_lastClosed = false;
            const QMetaObject::Connection closed = QObject::connect(
                qApp, &QGuiApplication::lastWindowClosed, qApp, [this] { m_lastClosed = true; });
            stepper.start(0);
            m_turnsSinceEnd = 0;
            const int status = QCoreApplication::exec();
            stepper.stop();
            QObject::disconnect(closed);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (status != 0) {
                return failure(QStringLiteral("the program did not end once every window had "
                                              "closed (status %1)")
                                   .arg(status));
            }
            if (!showingWindows().isEmpty()) {
                return failure(QStringLiteral("the program ended with %1 window(s) showing")
                                   .arg(showingWindows().size()));
            }
            if (m_watch.openedOverAClosedWindow != 0) {
                return failure(QStringLiteral("a box's list opened over a closed window"));
            }
            ++m_ends;
        }
        return {};
    }

    [[nodiscard]] int ends() const { return m_ends; }

private:
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    template <typename List>
    auto* pickFrom(const List& list) {
        return list.at(below(static_cast<int>(list.size())));
    }

    // What went wrong, after the steps that led to it (the last 40 of them,
    // and the windows that show), logged one a line.
    [[nodiscard]] QString failure(const QString& what) const {
        const qsizetype from = std::max<qsizetype>(0, m_log.size() - 40);
        for (const QString& line : m_log.mid(from)) {
            qInfo("  step: %s", qPrintable(line));
        }
        for (const QWidget* window : showingWindows()) {
            qInfo("  showing: %s", qPrintable(window->objectName()));
        }
        return what;
    }

    void openForm() {
        auto* form = new quorvane::ui::test::TestForm1;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        form->activateWindow();
        m_keyboard = form->windowHandle();
        m_log << QStringLiteral("(a new main window)");
    }

    // One turn of the event loop: a step while there are steps left; then
    // every window closes, and the loop must end within a few turns. Each
    // turn first delivers whatever the steps before it queued, so that what a
    // step finds depends on those steps alone, and the same seed gives the
    // same run.
    void turn() {
        do {
            QCoreApplication::sendPostedEvents();
        } while (QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents));
        if (m_lastClosed) {
            if (++m_turnsSinceEnd > turnsToEnd) {
                QCoreApplication::exit(2);
            }
            return;
        }
        if (m_stepsLeft > 0) {
            --m_stepsLeft;
            step();
            return;
        }
        if (!m_ending) {
            m_ending = true;
            m_log << QStringLiteral("close every window");
            QApplication::closeAllWindows();
            return;
        }
        // Closing every window ends the program; until it does, nothing else
        // happens.
        m_lastClosed = true;
    }

    void step() {
        stepOnce();
        if (m_trace && !m_log.isEmpty() && m_log.size() != m_traced) {
            qInfo("step %d: %s", m_stepsLeft, qPrintable(m_log.back()));
        }
        m_traced = m_log.size();
    }

    void stepOnce() {
        // The window the keyboard is in, as the window system knows it: the
        // active one, else the last one that was.
        if (QWindow* focused = QGuiApplication::focusWindow()) {
            m_keyboard = focused;
        }
        const int what = below(100);
        if (what < 45) {
            typeKeys();
        } else if (what < 55) {
            pickFromAList();
        } else if (what < 63) {
            pickAMenuItem();
        } else if (what < 68) {
            pickInTheChart();
        } else if (what < 75) {
            tick();
        } else if (what < 83) {
            openAWindow();
        } else if (what < 90) {
            activateAWindow();
        } else {
            closeAWindow();
        }
    }

    // One to three keys at once, for the window that has the keyboard, even
    // when it has closed since.
    void typeKeys() {
        if (m_keyboard.isNull()) {
            return;
        }
        const int count = 1 + below(3);
        QStringList typed;
        for (int i = 0; i < count; ++i) {
            const Key key = keys.at(static_cast<std::size_t>(below(static_cast<int>(keys.size()))));
            quorvane::ui::test::queueKey(*m_keyboard, key);
            typed << QKeySequence(key.key | key.modifiers).toString();
        }
        m_log << QStringLiteral("keys %1 to %2").arg(typed.join(' '), m_keyboard->title());
        // Now and then the window closes before the keys reach it.
        if (below(6) == 0) {
            for (QWidget* window : showingWindows()) {
                if (window->windowHandle() == m_keyboard) {
                    m_log << QStringLiteral("close %1 before the keys").arg(window->objectName());
                    window->close();
                    return;
                }
            }
        }
    }

    // Opens a box's list and moves down it with queued keys, then Return.
    void pickFromAList() {
        QList<QComboBox*> boxes;
        for (QWidget* window : showingWindows()) {
            for (QComboBox* box : window->findChildren<QComboBox*>()) {
                if (box->isVisible() && box->count() > 0) {
                    boxes << box;
                }
            }
        }
        if (boxes.isEmpty()) {
            return;
        }
        QComboBox* box = pickFrom(boxes);
        box->setFocus(Qt::OtherFocusReason);
        box->showPopup();
        QWindow* list = box->view()->window()->windowHandle();
        if (list == nullptr) {
            return;
        }
        const int down = below(box->count());
        for (int i = 0; i < down; ++i) {
            quorvane::ui::test::queueKey(*list, {Qt::Key_Down});
        }
        quorvane::ui::test::queueKey(*list, {Qt::Key_Return});
        m_log << QStringLiteral("pick item %1 of %2 in %3")
                     .arg(down)
                     .arg(box->objectName(), box->window()->objectName());
    }

    void pickAMenuItem() {
        const QList<Form1*> forms = showingForms();
        if (forms.isEmpty()) {
            return;
        }
        Form1* form = pickFrom(forms);
        const char* name =
            menuItems.at(static_cast<std::size_t>(below(static_cast<int>(menuItems.size()))));
        // Exit ends the program; it comes less often than the others.
        if (QByteArrayView(name) == "mnuexit" && below(4) != 0) {
            return;
        }
        QList<QAction*> items = form->findChildren<QAction*>(QString::fromLatin1(name));
        if (items.isEmpty()) {
            return;
        }
        QAction* item = pickFrom(items);
        m_log << QStringLiteral("menu item %1 %2").arg(name, item->text());
        item->trigger();
    }

    void pickInTheChart() {
        for (QWidget* window : showingWindows()) {
            if (auto* chart = qobject_cast<quorvane::ui::SettingsChartWindow*>(window)) {
                const auto rows = static_cast<int>(chart->chart().thicknesses.size());
                const auto columns = static_cast<int>(chart->chart().electrodes.size());
                const int row = rows > 0 ? below(rows) : 0;
                const int column = columns > 0 ? below(columns) : 0;
                m_log << QStringLiteral("chart cell %1, %2").arg(row).arg(column);
                chart->pick(row, column);
                return;
            }
        }
    }

    void tick() {
        const QList<Form1*> forms = showingForms();
        if (forms.isEmpty()) {
            return;
        }
        const int pairs = 1 + below(3);
        m_log << QStringLiteral("%1 tick pair(s)").arg(pairs);
        quorvane::ui::test::fireTicks(*pickFrom(forms), pairs);
    }

    // From a main window, as its menus do; a new main window as the program
    // starts another.
    void openAWindow() {
        if (showingForms().isEmpty()) {
            return;
        }
        switch (below(4)) {
            case 0:
                if (showingForms().size() < static_cast<qsizetype>(mostForms)) {
                    openForm();
                }
                return;
            case 1:
                m_log << QStringLiteral("open the Deposition Rate window");
                quorvane::ui::DepositionRateWindow::open();
                return;
            case 2:
                m_log << QStringLiteral("open the About window");
                quorvane::ui::AboutWindow::open();
                return;
            default:
                if (const QList<Form1*> forms = showingForms(); !forms.isEmpty()) {
                    m_log << QStringLiteral("open the chart");
                    quorvane::ui::SettingsChartWindow::open(pickFrom(forms)->choice());
                }
                return;
        }
    }

    void activateAWindow() {
        const QList<QWidget*> windows = showingWindows();
        if (windows.isEmpty()) {
            return;
        }
        QWidget* window = pickFrom(windows);
        m_log << QStringLiteral("activate %1").arg(window->objectName());
        window->activateWindow();
    }

    // By the window's own close, by its close box, or by Ctrl+W queued for it.
    void closeAWindow() {
        const QList<QWidget*> windows = showingWindows();
        if (windows.isEmpty()) {
            return;
        }
        QWidget* window = pickFrom(windows);
        switch (below(3)) {
            case 0:
                m_log << QStringLiteral("close %1").arg(window->objectName());
                window->close();
                return;
            case 1:
                m_log << QStringLiteral("close box of %1").arg(window->objectName());
                window->windowHandle()->close();
                return;
            default:
                m_log << QStringLiteral("Ctrl+W to %1").arg(window->objectName());
                window->activateWindow();
                quorvane::ui::test::queueKey(*window->windowHandle(),
                                             {Qt::Key_W, Qt::ControlModifier});
                return;
        }
    }

    std::mt19937 m_random;
    int m_stepsLeft;
    bool m_ending = false;
    bool m_lastClosed = false;
    int m_turnsSinceEnd = 0;
    int m_ends = 0;
    QPointer<QWindow> m_keyboard;
    QStringList m_log;
    const bool m_trace = qEnvironmentVariableIsSet("QUORVANE_RANDOM_TRACE");
    qsizetype m_traced = 0;
    const WindowWatch m_watch;
};

}  // namespace

class RandomInputTest : public quorvane::ui::test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        quorvane::ui::endWithLastWindow();
    }

    void randomInput_data() {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<int>("steps");
        const int steps = qEnvironmentVariableIsSet("QUORVANE_RANDOM_STEPS")
                              ? qEnvironmentVariableIntValue("QUORVANE_RANDOM_STEPS")
                              : defaultSteps;
        if (qEnvironmentVariableIsSet("QUORVANE_RANDOM_SEED")) {
            const auto seed =
                static_cast<std::uint32_t>(qEnvironmentVariableIntValue("QUORVANE_RANDOM_SEED"));
            QTest::addRow("seed %u", seed) << seed << steps;
            return;
        }
        for (const std::uint32_t seed : defaultSeeds) {
            QTest::addRow("seed %u", seed) << seed << steps;
        }
    }
    void randomInput() {
        QFETCH(std::uint32_t, seed);
        QFETCH(int, steps);
        // Print asks and is cancelled: no dialog, no file.
        quorvane::ui::test::ScopedPrintDesk desk;
        Session session(seed, steps);
        const QString failure = session.run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qInfo("seed %u: %d steps, the program ended %d time(s)", seed, steps, session.ends());
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
