/*
 * Answers Qt's last-window signal with a queued check of the top-level windows, which leaves the
 * event loop with code 0 when none of them keeps the program running.
 */
#include "ui/shared/program_end.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>

namespace quorvane::ui {

namespace {

// A window that keeps the program running while it shows.
bool keepsProgramRunning(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    // A dialog with a parent is top-level too, but does not count here.
    return window.isVisible() && window.parentWidget() == nullptr &&
           window.testAttribute(Qt::WA_QuitOnClose) && type != Qt::Popup && type != Qt::ToolTip &&
           type != Qt::Desktop;
}

void endUnlessAWindowShows() {
    if (!QGuiApplication::quitOnLastWindowClosed()) {
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.begin(), windows.end(),
                     [](const QWidget* window) { return keepsProgramRunning(*window); })) {
        QCoreApplication::exit(0);
    }
}

}  // namespace

void endWithLastWindow() {
    // The static runs the connect on the first call only, so qApp must exist by then; later calls
    // add no second connection.
    static const bool connected = [] {
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
            // After what is queued now, as Qt's own end comes.
            QMetaObject::invokeMethod(qApp, &endUnlessAWindowShows, Qt::QueuedConnection);
        });
        return true;
    }();
    (void)connected;
}

}  // namespace quorvane::ui
