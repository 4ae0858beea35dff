#include "ui/shared/combo_choice_box.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/lookup.h"
#include "core/phrases.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/translation.h"

namespace quorvane::ui {

namespace {

// Under a translation, each item carries its key, the text that the lookup
// matches, beside the text it shows.
constexpr int keyRole = Qt::UserRole + 1;

// A box item as a box without a rendering shows it.
QString translatedItem(std::string_view key) {
    return shownText(phrases::boxItemContext, key);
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

// Input that reaches a box: keys, the mouse and the wheel.
bool isInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// Watches a box so that its list never opens on a window that is closing:
// keys that the window system had queued for the window before it closed
// (F4 or Alt+Down just after Ctrl+W) still reach the box, and would open the
// list over a window that is gone and keep the program from ending. Input to
// a box whose window is hidden is dropped. (A list that is open as its window
// hides closes with it.)
class ClosedWindowGuard final : public QObject {
public:
    explicit ClosedWindowGuard(QComboBox& combo) : QObject(&combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_combo && isInput(*event) && !m_combo.window()->isVisible()) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& m_combo;
};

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
    keepListShutOnClosedWindow(combo);
    // An empty box makes the first item added to it current, which replaces
    // the text, unless it has a placeholder. An editable box never draws it.
    combo.setPlaceholderText(translatedItem(pleaseSpecify));
}

void keepListShutOnClosedWindow(QComboBox& combo) {
    combo.installEventFilter(new ClosedWindowGuard(combo));
}

ComboChoiceBox::ComboChoiceBox(QComboBox& combo, Rendering rendering, UserInput userInput)
    : m_combo(combo), m_rendering(std::move(rendering)), m_userInput(std::move(userInput)) {
    m_connections[0] =
        QObject::connect(&m_combo, &QComboBox::editTextChanged, [this](const QString& text) {
            textChanged(keyOf(text));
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
    const QString wanted = shownItem(text);
    forgetCurrentItem();
    // One replacement of the whole text, and none when it is already shown.
    if (m_combo.currentText() != wanted) {
        m_combo.setEditText(wanted);
    }
    refresh();
}

void ComboChoiceBox::clearItems() {
    m_edited = false;
    finishItems();
    m_listOpen = true;
    m_nextRow = 0;
}

void ComboChoiceBox::appendItem(std::string_view item) {
    m_edited = false;
    if (!m_listOpen) {
        m_listOpen = true;
        m_nextRow = m_combo.count();
    }
    const int row = m_nextRow++;
    const QString text = shownItem(item);
    if (row < m_combo.count()) {
        if (m_combo.itemText(row) == text) {
            return;
        }
        // The box would show a changed current item in its text field.
        forgetCurrentItem();
        m_combo.setItemText(row, text);
    } else {
        // The placeholder keeps the first item of an empty box from becoming
        // current (see makeChoiceCombo).
        m_combo.insertItem(row, text);
    }
    m_combo.setItemData(row, qtText(item), keyRole);
    m_combo.setItemData(row, toolTipOf(item), Qt::ToolTipRole);
}

void ComboChoiceBox::finishItems() {
    if (!m_listOpen) {
        return;
    }
    m_listOpen = false;
    if (m_nextRow < m_combo.count()) {
        // Removing the current row would make another one current.
        forgetCurrentItem();
        m_combo.model()->removeRows(m_nextRow, m_combo.count() - m_nextRow,
                                    m_combo.rootModelIndex());
    }
}

void ComboChoiceBox::forgetCurrentItem() {
    const int current = m_combo.currentIndex();
    if (current == -1) {
        return;
    }
    // QComboBox writes the text of whatever item is current, or an empty
    // text, into the text field whenever its current item changes. The row
    // is taken out and put back while the model tells no one, which leaves
    // the box without a current item and its text field as it was; the list
    // itself is the same as before.
    auto* model = qobject_cast<QStandardItemModel*>(m_combo.model());
    if (model == nullptr) {
        return;
    }
    const QSignalBlocker quiet(model);
    const QList<QStandardItem*> items = model->takeRow(current);
    model->insertRow(current, items);
}

void ComboChoiceBox::refresh() {
    textChanged(keyOf(m_combo.currentText()));
}

QString ComboChoiceBox::shownItem(std::string_view key) const {
    return m_rendering.shown ? qtText(m_rendering.shown(key)) : translatedItem(key);
}

QString ComboChoiceBox::toolTipOf(std::string_view key) const {
    return m_rendering.toolTip ? qtText(m_rendering.toolTip(key)) : QString();
}

std::vector<std::string> ComboChoiceBox::keys() const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(m_combo.count()));
    for (int row = 0; row < m_combo.count(); ++row) {
        keys.push_back(m_combo.itemData(row, keyRole).toString().toStdString());
    }
    return keys;
}

TypedKey ComboChoiceBox::keyOf(const QString& shown) const {
    for (int row = 0; row < m_combo.count(); ++row) {
        if (m_combo.itemText(row) == shown) {
            return {m_combo.itemData(row, keyRole).toString().toStdString(), {}, false};
        }
    }
    if (shown == shownItem(pleaseSpecify)) {
        return {std::string(pleaseSpecify), {}, false};
    }
    std::string typed = shown.toStdString();
    if (m_rendering.typed) {
        return m_rendering.typed(typed, keys());
    }
    // Typed: matched as it stands.
    return {std::move(typed), {}, false};
}

void ComboChoiceBox::textChanged(TypedKey key) {
    m_typed.note = std::move(key.note);
    m_typed.noThickness = key.noThickness;
    m_typed.key = key.key;
    if (key.key == m_text) {
        return;
    }
    m_text = std::move(key.key);
    m_combo.setToolTip(toolTipOf(m_text));
}

void ComboChoiceBox::renderAgain() {
    m_edited = false;
    const std::vector<std::string> itemKeys = keys();
    const bool onItem =
        m_text == pleaseSpecify || std::ranges::find(itemKeys, m_text) != itemKeys.end();
    for (int row = 0; row < m_combo.count(); ++row) {
        const std::string& key = itemKeys[static_cast<std::size_t>(row)];
        const QString text = shownItem(key);
        if (m_combo.itemText(row) != text) {
            forgetCurrentItem();
            m_combo.setItemText(row, text);
        }
        m_combo.setItemData(row, toolTipOf(key), Qt::ToolTipRole);
    }
    if (onItem) {
        const QString wanted = shownItem(m_text);
        forgetCurrentItem();
        if (m_combo.currentText() != wanted) {
            m_combo.setEditText(wanted);
        }
    }
    m_combo.setToolTip(toolTipOf(m_text));
    refresh();
}

}  // namespace quorvane::ui
