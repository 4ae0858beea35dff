/*
 * Forwards scripted steps to the window's own boxes, menu actions and tick source.
 */
#include "ui/main/form1_steps.h"

#include <QAction>

#include "ui/main/form1.h"
#include "ui/shared/tick_source.h"

namespace quorvane::ui {

Form1Steps::Form1Steps(Form1& form) : m_form(form), m_ticks(steppedTicksOf(form)) {}

ChoiceBox& Form1Steps::box(Box which) {
    return m_form.box(which);
}

void Form1Steps::switchWireType(int index) {
    // Both wire-type items share this object name; their index property, 1 or 2, tells them apart.
    for (QAction* item : m_form.findChildren<QAction*>(QStringLiteral("mnumig"))) {
        if (item->property("index").toInt() == index) {
            item->trigger();
        }
    }
}

void Form1Steps::ticks() {
    m_ticks.step();
}

}  // namespace quorvane::ui
