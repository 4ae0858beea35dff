#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QWidget;

#include "ui/main/form1.h"

namespace quorvane::ui::test {

// Finds the main window's controls by their design names. Members of a
// control array ("Label1", "mnumig") are found by name and index.
[[nodiscard]] QWidget* control(const Form1& form, const QString& name);
// The client area that the controls sit on, inside the window's scroll area.
[[nodiscard]] QWidget* client(const Form1& form);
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

// A whole choice: the wire type (1 solid, 2 flux-cored) and four box texts.
struct Choice {
    int wireType;
    QString material;
    QString thickness;
    QString gas;
    QString electrode;
};

// Makes the choice as the user would, one step after another: the wire type
// from its menu, then each box's text, each followed by the window's "input
// happened" entry.
void makeChoice(Form1& form, const Choice& choice);

// Types each text into its box, as a user does, and lets the ticks apply
// them: the material first, so that its lists are in the other boxes.
void typeChoice(Form1& form, const QString& material, const QString& thickness, const QString& gas,
                const QString& electrode);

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
