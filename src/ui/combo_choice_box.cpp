#include "ui/combo_choice_box.h"

#include <QComboBox>
#include <QString>

namespace quorvane::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void makeChoiceCombo(QComboBox& combo) {
    combo.setEditable(true);
    // An editable box completes typed text from its items by default, and
    // "steel" would become "Steel". Without a completer nothing is completed.
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
}

ComboChoiceBox::ComboChoiceBox(QComboBox& combo) : m_combo(combo) {
    m_textChanged = QObject::connect(&m_combo, &QComboBox::editTextChanged,
                                     [this](const QString& text) { m_text = text.toStdString(); });
    refresh();
}

ComboChoiceBox::~ComboChoiceBox() {
    QObject::disconnect(m_textChanged);
}

void ComboChoiceBox::setText(std::string_view text) {
    const QString wanted = fromUtf8(text);
    if (m_combo.currentIndex() != -1) {
        m_combo.setCurrentIndex(-1);
    }
    m_combo.setEditText(wanted);
    refresh();
}

void ComboChoiceBox::clearItems() {
    const QString text = m_combo.currentText();
    m_combo.clear();
    restoreText(text);
}

void ComboChoiceBox::appendItem(std::string_view item) {
    const QString text = m_combo.currentText();
    // The first item added to an empty box becomes current and replaces the
    // text; undo that.
    m_combo.addItem(fromUtf8(item));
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
    m_text = m_combo.currentText().toStdString();
}

}  // namespace quorvane::ui
