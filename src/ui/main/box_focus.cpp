#include "ui/main/box_focus.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

#include "core/lookup.h"
#include "ui/shared/qt_text.h"

namespace quorvane::ui {

namespace {

// The focus routes that leave the box for a while and come back to it as
// they went, rather than move on to another control.
bool isReturnRoute(Qt::FocusReason reason) {
    return reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::ActiveWindowFocusReason;
}

// Watches the box, which passes its focus events on to its text field
// itself: the state of the field is taken before the box hands it a focus
// out, and put back after the box has handed it a focus in.
class SelectionKeeper final : public QObject {
public:
    explicit SelectionKeeper(QComboBox& box) : QObject(&box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box on its way out is a plain widget by the time its focus is
        // cleared, and no longer a combo box to ask for its field.
        const auto* box = qobject_cast<QComboBox*>(watched);
        if (box != &m_box) {
            return QObject::eventFilter(watched, event);
        }
        QLineEdit* field = box->lineEdit();
        if (field == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::FocusOut) {
            remember(*field);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::FocusIn) {
            // The box and its field take the focus first, as they would.
            const bool taken = static_cast<QObject&>(m_box).event(event);
            comeBack(*field, static_cast<QFocusEvent*>(event)->reason());
            return taken;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct FieldState {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    void remember(const QLineEdit& field) {
        m_left = FieldState{field.text(), field.cursorPosition(), field.selectionStart(),
                            static_cast<int>(field.selectedText().size())};
        m_hasLeft = true;
    }

    void comeBack(QLineEdit& field, Qt::FocusReason reason) const {
        const QString text = field.text();
        if (reason != Qt::MouseFocusReason && text == qtText(pleaseSpecify)) {
            field.selectAll();
            return;
        }
        if (!isReturnRoute(reason) || !m_hasLeft || m_left.text != text) {
            return;
        }
        if (m_left.selectionStart >= 0 && m_left.selectionLength > 0) {
            // The caret stays at the end of the selection it was at.
            const int start = m_left.selectionStart;
            const int length = m_left.selectionLength;
            if (m_left.cursor == start) {
                field.setSelection(start + length, -length);
            } else {
                field.setSelection(start, length);
            }
        } else {
            field.deselect();
            field.setCursorPosition(m_left.cursor);
        }
    }

    QComboBox& m_box;
    FieldState m_left;
    bool m_hasLeft = false;
};

}  // namespace

void keepSelectionAcrossFocus(QComboBox& box) {
    box.installEventFilter(new SelectionKeeper(box));
}

}  // namespace quorvane::ui
