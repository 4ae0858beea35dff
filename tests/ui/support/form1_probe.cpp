/*
 * Finds a Form1's child controls by object name and drives them, either with simulated mouse and
 * key events or by setting texts directly. The finders return null when nothing matches, and the
 * form owns the widgets they return. Typed text goes through typeInto and then fireTicks, which
 * steps the form's tick source by hand; makeChoice instead calls inputHappened after each text.
 * The forms come from shownForm, which gives them that stepped source.
 */
#include "support/form1_probe.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <memory>
#include <utility>

#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/tick_source.h"

namespace quorvane::ui::test {

QWidget* control(const Form1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

QWidget* client(const Form1& form) {
    return form.findChild<QWidget*>(QStringLiteral("client"));
}

QComboBox* combo(const Form1& form, int number) {
    return form.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(number));
}

QComboBox* box(const Form1& form, Box which) {
    return form.findChild<QComboBox*>(qtText(designName(which)));
}

QLabel* output(const Form1& form, OutputField field) {
    return form.findChild<QLabel*>(Form1::outputName(field));
}

QStringList outputTexts(const Form1& form) {
    QStringList texts;
    // A text's place in the list is its field's place in allOutputFields, so comparisons of whole
    // lists depend on that order.
    for (const OutputField field : allOutputFields) {
        texts << output(form, field)->text();
    }
    return texts;
}

QLabel* label(const Form1& form, const QString& name) {
    return form.findChild<QLabel*>(name);
}

// The labels share one object name, so the "index" property tells them apart. A label without that
// property reads as 0 and would match index 0.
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
    // The match is exact and case-sensitive, and the first of several equal items wins; an absent
    // item gives -1 and the list is never opened.
    const auto row = static_cast<int>(items(box).indexOf(item));
    if (row < 0) {
        return false;
    }
    box.showPopup();
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitForWindowExposed(view->window())) {
        return false;
    }
    const QModelIndex index = box.model()->index(row, box.modelColumn());
    // Scrolling comes before visualRect, which is in viewport coordinates: the centre of a row
    // still scrolled out of view would lie outside the viewport and the click would miss it.
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), centre);
    view->setCurrentIndex(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    // The list closes once the click's events are delivered (the style may
    // first flash the item); nothing here depends on how long that takes.
    const bool closed = QTest::qWaitFor([view] { return !view->window()->isVisible(); });
    // Comparing the text as well catches a list that closed without taking the item.
    return closed && box.currentText() == item;
}

void typeInto(QComboBox& box, const QString& text) {
    box.setFocus(Qt::TabFocusReason);
    // With the old text selected, the first key typed replaces it.
    box.lineEdit()->selectAll();
    for (const QChar c : text) {
        // "5" (0x35) goes as a key click, while "ç" (0xE7) is past the ASCII range and takes the
        // key event below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(&box, c.toLatin1());
            continue;
        }
        // A letter that no key of the test's keyboard names ("ç", "í") comes
        // as the text of a key event, as an input method delivers it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &release);
    }
}

void makeChoice(Form1& form, const Choice& choice) {
    // The menu item is triggered only when the wire type differs from the one in the lookup's
    // state.
    if (form.lookup().state().WireType != choice.wireType) {
        wireTypeItem(form, choice.wireType)->trigger();
    }
    const std::array<std::pair<Box, const QString*>, 4> texts{
        {{Box::Material, &choice.material},
         {Box::Thickness, &choice.thickness},
         {Box::Gas, &choice.gas},
         {Box::Electrode, &choice.electrode}}};
    // The texts are applied in array order, material first. Here "box" is the enum value and hides
    // the finder of the same name.
    for (const auto& [box, text] : texts) {
        form.box(box).setText(text->toStdString());
        form.inputHappened();
    }
}

// The wire type stays as it is. Each fireTicks runs its default two pairs, so one call steps four:
// two after the material, two after the other three texts.
void typeChoice(Form1& form, const QString& material, const QString& thickness, const QString& gas,
                const QString& electrode) {
    typeInto(*box(form, Box::Material), material);
    fireTicks(form);
    typeInto(*box(form, Box::Thickness), thickness);
    typeInto(*box(form, Box::Gas), gas);
    typeInto(*box(form, Box::Electrode), electrode);
    fireTicks(form);
}

TestForm1::TestForm1() : Form1(parameterTable(), std::make_unique<SteppedTicks>()) {}

// Waits for activation because keyboard focus needs an active window. On failure the form is
// destroyed and the caller gets null, to be checked before use.
std::unique_ptr<Form1> shownForm() {
    auto form = std::make_unique<TestForm1>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) {
        return nullptr;
    }
    return form;
}

void fireTicks(const Form1& form, int pairs) {
    steppedTicksOf(form).step(pairs);
}

}  // namespace quorvane::ui::test
