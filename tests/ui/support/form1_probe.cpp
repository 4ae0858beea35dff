#include "support/form1_probe.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/form1.h"

namespace quorvane::ui::test {

QWidget* control(const Form1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

QComboBox* combo(const Form1& form, int number) {
    return form.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(number));
}

QLabel* label(const Form1& form, const QString& name) {
    return form.findChild<QLabel*>(name);
}

QLabel* label1(const Form1& form, int index) {
    const auto members = form.findChildren<QLabel*>(QStringLiteral("Label1"));
    for (QLabel* member : members) {
        if (member->property("index").toInt() == index) {
            return member;
        }
    }
    return nullptr;
}

QAction* action(const Form1& form, const QString& name) {
    return form.findChild<QAction*>(name);
}

QAction* wireTypeItem(const Form1& form, int index) {
    const auto members = form.findChildren<QAction*>(QStringLiteral("mnumig"));
    for (QAction* member : members) {
        if (member->property("index").toInt() == index) {
            return member;
        }
    }
    return nullptr;
}

QStringList items(const QComboBox& box) {
    QStringList result;
    for (int i = 0; i < box.count(); ++i) {
        result << box.itemText(i);
    }
    return result;
}

bool pickItem(QComboBox& box, const QString& item) {
    const int row = items(box).indexOf(item);
    if (row < 0) {
        return false;
    }
    box.showPopup();
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitForWindowExposed(view->window())) {
        return false;
    }
    const QModelIndex index = box.model()->index(row, box.modelColumn());
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), centre);
    view->setCurrentIndex(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QElapsedTimer waited;
    waited.start();
    while (view->window()->isVisible() && waited.elapsed() < 2000) {
        QTest::qWait(10);
    }
    return !view->window()->isVisible() && box.currentText() == item;
}

void typeInto(QComboBox& box, const QString& text) {
    box.setFocus(Qt::TabFocusReason);
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, text);
}

void fireTicks(const Form1& form, int ticks) {
    auto* timer1 = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = form.findChild<QTimer*>(QStringLiteral("Timer2"));
    for (int i = 0; i < ticks; ++i) {
        for (QTimer* timer : {timer1, timer2}) {
            // The timer's own signal, so the window's connection to it is
            // what runs the tick.
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        }
    }
}

bool waitForTicks(const Form1& form, int ticks) {
    auto* timer1 = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = form.findChild<QTimer*>(QStringLiteral("Timer2"));
    if (timer1 == nullptr || timer2 == nullptr) {
        return false;
    }
    QSignalSpy ticks1(timer1, &QTimer::timeout);
    QSignalSpy ticks2(timer2, &QTimer::timeout);
    QElapsedTimer waited;
    waited.start();
    while ((ticks1.count() < ticks || ticks2.count() < ticks) && waited.elapsed() < 5000) {
        QTest::qWait(10);
    }
    return ticks1.count() >= ticks && ticks2.count() >= ticks;
}

}  // namespace quorvane::ui::test
