#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QWidget;

namespace quorvane::ui {
class Form1;
}

namespace quorvane::ui::test {

// Finds the main window's controls by their design names. Members of a
// control array ("Label1", "mnumig") are found by name and index.
[[nodiscard]] QWidget* control(const Form1& form, const QString& name);
[[nodiscard]] QComboBox* combo(const Form1& form, int number);  // Combo1..Combo4
[[nodiscard]] QLabel* label(const Form1& form, const QString& name);
[[nodiscard]] QLabel* label1(const Form1& form, int index);
[[nodiscard]] QAction* action(const Form1& form, const QString& name);
[[nodiscard]] QAction* wireTypeItem(const Form1& form, int index);

[[nodiscard]] QStringList items(const QComboBox& box);

// Picks an item the way a user does: opens the box's list, moves to the item
// and clicks it. Returns whether the item was there and got picked.
[[nodiscard]] bool pickItem(QComboBox& box, const QString& item);

// Replaces the box's text by typing: selects all, then types the keys.
void typeInto(QComboBox& box, const QString& text);

// Fires both timers `ticks` times, Timer1 then Timer2, without waiting: the
// window ticks as it does every 100 ms.
void fireTicks(const Form1& form, int ticks = 2);

// Waits until both timers have ticked at least `ticks` more times.
[[nodiscard]] bool waitForTicks(const Form1& form, int ticks = 2);

}  // namespace quorvane::ui::test
