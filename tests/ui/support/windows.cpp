#include "support/windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quorvane::ui::test {

void closeAllWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace quorvane::ui::test
