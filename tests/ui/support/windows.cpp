/*
 * Opens a window by its kind, and closes all top-level windows between tests.
 */
#include "support/windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "support/form1_probe.h"
#include "ui/about/about_window.h"
#include "ui/deposition/deposition_rate_window.h"

namespace quorvane::ui::test {

QWidget* openWindow(WindowKind kind) {
    switch (kind) {
        case WindowKind::DepositionRate:
            return DepositionRateWindow::open();
        case WindowKind::About:
            return AboutWindow::open();
        case WindowKind::Main:
            break;
    }
    auto* form = new TestForm1;
    // Closing the form schedules its deletion, so callers must not delete it themselves.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

void closeAllWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
    }
    // processEvents() alone may leave deferred deletions pending, so they are sent explicitly, for
    // all receivers, before the remaining events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace quorvane::ui::test
