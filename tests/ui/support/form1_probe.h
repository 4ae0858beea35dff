#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QWidget;

#include "ui/form1.h"

namespace quorvane::ui::test {

// Finds the main window's controls by their design names. Members of a
// control array ("Label1", "mnumig") are found by name and index.
[[nodiscard]] QWidget* control(const Form1& form, const QString& name);
[[nodiscard]] QComboBox* combo(const Form1& form, int number);  // Combo1..Combo4
// The controls by what they are: the box of a choice and the label of an
// output field.
[[nodiscard]] QComboBox* box(const Form1& form, Box which);
[[nodiscard]] QLabel* output(const Form1& form, OutputField field);
// The nine output labels' texts, in the order of the output panel.
[[nodiscard]] QStringList outputTexts(const Form1& form);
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

// The main window over the recommendation tables, ticking only when the test
// steps it with fireTicks.
class TestForm1 : public Form1 {
public:
    TestForm1();
};

// A TestForm1, shown and active; none when the window does not become active.
[[nodiscard]] std::unique_ptr<Form1> shownForm();

// Steps the window's ticks `pairs` times, a Timer2 tick then a Timer1 tick,
// as SteppedTicks::step does; nothing waits.
void fireTicks(const Form1& form, int pairs = 2);

}  // namespace quorvane::ui::test
