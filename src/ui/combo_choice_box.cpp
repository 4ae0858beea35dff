#include "ui/combo_choice_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "ui/metric_tooltip.h"

namespace quorvane::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A key that types text while Alt or Meta is held, and that no shortcut took
// (the menus' access keys take theirs first). Ctrl+Alt is how some systems
// deliver AltGr, and the third-level keys of the X keyboard arrive with no
// modifier of their own, so both still type.
bool isModifiedLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & (Qt::AltModifier | Qt::MetaModifier)) ||
        modifiers.testFlag(Qt::ControlModifier)) {
        return false;
    }
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

// Watches a choice box: the wheel over a box without the focus goes on to
// the box's parent, as it does over a label, instead of moving through the
// items; an Alt or Meta letter with no shortcut of its own types nothing.
// Both go on unhandled, so a parent may still use them.
class ChoiceComboGuard final : public QObject {
public:
    explicit ChoiceComboGuard(QComboBox& combo) : QObject(&combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_combo) {
            const bool passOn = (event->type() == QEvent::Wheel && !m_combo.hasFocus()) ||
                                (event->type() == QEvent::KeyPress &&
                                 isModifiedLetter(*static_cast<QKeyEvent*>(event)));
            if (passOn) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& m_combo;
};

}  // namespace

void makeChoiceCombo(QComboBox& combo) {
    combo.setEditable(true);
    // An editable box completes typed text from its items by default, and
    // "steel" would become "Steel". Without a completer nothing is completed.
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // The wheel gives no focus, and moves through the items only of the box
    // that has it.
    combo.setFocusPolicy(Qt::StrongFocus);
    combo.installEventFilter(new ChoiceComboGuard(combo));
}

ComboChoiceBox::ComboChoiceBox(QComboBox& combo, MetricEquivalent equivalent, UserInput userInput)
    : m_combo(combo), m_equivalent(equivalent), m_userInput(std::move(userInput)) {
    m_connections[0] =
        QObject::connect(&m_combo, &QComboBox::editTextChanged, [this](const QString& text) {
            textChanged(text.toStdString());
            if (m_edited) {
                m_edited = false;
                reportUserInput();
            }
        });
    if (QLineEdit* edit = m_combo.lineEdit(); edit != nullptr) {
        m_connections[1] =
            QObject::connect(edit, &QLineEdit::textEdited, [this] { m_edited = true; });
    }
    // A pick from the list, by mouse, arrow key or wheel: the box already shows
    // the picked text.
    m_connections[2] = QObject::connect(&m_combo, &QComboBox::activated, [this] {
        refresh();
        reportUserInput();
    });
    refresh();
}

ComboChoiceBox::~ComboChoiceBox() {
    for (const QMetaObject::Connection& connection : m_connections) {
        QObject::disconnect(connection);
    }
}

void ComboChoiceBox::reportUserInput() {
    if (m_userInput) {
        m_userInput();
    }
}

void ComboChoiceBox::setText(std::string_view text) {
    m_edited = false;
    const QString wanted = fromUtf8(text);
    if (m_combo.currentIndex() != -1) {
        m_combo.setCurrentIndex(-1);
    }
    m_combo.setEditText(wanted);
    refresh();
}

void ComboChoiceBox::clearItems() {
    m_edited = false;
    const QString text = m_combo.currentText();
    m_combo.clear();
    restoreText(text);
}

void ComboChoiceBox::appendItem(std::string_view item) {
    m_edited = false;
    const QString text = m_combo.currentText();
    // The first item added to an empty box becomes current and replaces the
    // text; undo that.
    m_combo.addItem(fromUtf8(item));
    if (m_equivalent != nullptr) {
        m_combo.setItemData(m_combo.count() - 1, metricToolTip(m_equivalent, item),
                            Qt::ToolTipRole);
    }
    restoreText(text);
}

void ComboChoiceBox::restoreText(const QString& text) {
    if (m_combo.currentIndex() != -1) {
        m_combo.setCurrentIndex(-1);
    }
    if (m_combo.currentText() != text) {
        m_combo.setEditText(text);
    }
    refresh();
}

void ComboChoiceBox::refresh() {
    textChanged(m_combo.currentText().toStdString());
}

void ComboChoiceBox::textChanged(std::string text) {
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    if (m_equivalent != nullptr) {
        m_combo.setToolTip(metricToolTip(m_equivalent, m_text));
    }
}

}  // namespace quorvane::ui
