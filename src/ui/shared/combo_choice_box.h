#pragma once

#include <QMetaObject>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/metric.h"
#include "core/window_port.h"

class QComboBox;
class QString;

namespace quorvane::ui {

// Prepares an editable drop-down box to behave as a choice box: the text is
// exactly what was picked or typed (no inline completion), Return inserts no
// item, and items stay in the order appended. The wheel moves through the
// items only while the box has the focus; over any other box it goes on to
// the parent. Alt or Meta with a letter types nothing: it is an access key or
// nothing. AltGr still types its characters.
// It also keeps the box's list shut on a closing window (below).
void makeChoiceCombo(QComboBox& combo);

// A box whose window is closing, or closed, takes no input: keys still
// queued for the window never open its list over a window that is gone.
void keepListShutOnClosedWindow(QComboBox& combo);

// A choice box of the lookup over an editable QComboBox. The current text is
// kept as UTF-8 and refreshed whenever the box's text changes, so the view
// that text() hands out stays valid until the box next changes.
//
// The lookup sees the keys of the items, the texts of the tables; the box
// shows each item, and the text it is given, in the language on screen. A
// shown text that is an item's (or "Please Specify"'s) reads as its key;
// anything else as typed.
//
// With a metric equivalent, every item carries the equivalent of its text as
// its tooltip, and the box shows that of its current text.
//
// The user's own input, an edit of the text or a pick of an item, is handed
// to `userInput` once the box holds the new text. What the lookup writes
// through the choice-box operations is never reported.
//
// A list rebuild (clearItems, then appendItem for each item) never touches
// the text field, so that a screen reader hears nothing of it in the focused
// box: each item is written over the row it replaces only where it differs,
// and rows are added or removed only past the end of the shorter list. A box
// whose items stay the same is left untouched. The rows that the new list no
// longer has go at finishItems(), which ends each rebuild.
class ComboChoiceBox final : public ChoiceBox {
public:
    using UserInput = std::function<void()>;

    explicit ComboChoiceBox(QComboBox& combo, MetricEquivalent equivalent = nullptr,
                            UserInput userInput = {});
    ~ComboChoiceBox();
    ComboChoiceBox(const ComboChoiceBox&) = delete;
    ComboChoiceBox& operator=(const ComboChoiceBox&) = delete;

    [[nodiscard]] std::string_view text() const override { return m_text; }
    // Sets the text without picking an item, even when the text equals one.
    void setText(std::string_view text) override;
    // Starts a new list; the current text stays, and the items stay until
    // appendItem replaces them or finishItems removes them.
    void clearItems() override;
    // Appends an item; the current text stays, and no item becomes current.
    void appendItem(std::string_view item) override;
    // Removes the items that the list begun by clearItems() did not append.
    void finishItems();

private:
    // Makes no item current, without touching the text field.
    void forgetCurrentItem();
    void refresh();
    // The key of a shown text.
    [[nodiscard]] std::string keyOf(const QString& shown) const;
    void textChanged(std::string text);
    void reportUserInput();

    QComboBox& m_combo;
    MetricEquivalent m_equivalent;
    UserInput m_userInput;
    std::string m_text;
    // Set by the line edit's textEdited, which comes before its textChanged
    // and so before the box's editTextChanged that brings the new text here.
    bool m_edited = false;
    // While a list is being appended: the row the next item goes to.
    int m_nextRow = 0;
    bool m_listOpen = false;
    std::array<QMetaObject::Connection, 3> m_connections;
};

}  // namespace quorvane::ui
