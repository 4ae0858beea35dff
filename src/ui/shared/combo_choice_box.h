#pragma once

#include <QMetaObject>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/metric_view.h"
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
// shows each item, and the text it is given, as its rendering says (in the
// language on screen, in the view's units). A shown text that is an item's
// (or "Please Specify"'s) reads as its key; anything else as the rendering
// reads a typed text, or as typed.
//
// Every item carries the rendering's tooltip of its key, and the box shows
// that of its current text.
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

    // How the box shows its items and reads what is typed. Each part may be
    // empty: an item is then shown translated, has no tooltip, and a typed
    // text reads as it stands.
    struct Rendering {
        std::function<std::string(std::string_view key)> shown;
        std::function<std::string(std::string_view key)> toolTip;
        // A typed text that is no item's shown text, and the keys of the
        // box's items.
        std::function<TypedKey(std::string_view typed, const std::vector<std::string>& keys)> typed;
    };

    explicit ComboChoiceBox(QComboBox& combo, Rendering rendering = {}, UserInput userInput = {});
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

    // Shows every item again as the rendering now has it, the current text
    // too where it is an item's; a typed text stays as it was typed, read
    // again. No input is reported.
    void renderAgain();
    // What the rendering said of the current text where it was typed.
    [[nodiscard]] const TypedKey& typedKey() const { return m_typed; }
    // The keys of the items, in order.
    [[nodiscard]] std::vector<std::string> keys() const;

private:
    // Makes no item current, without touching the text field.
    void forgetCurrentItem();
    void refresh();
    // The key of a shown text.
    [[nodiscard]] TypedKey keyOf(const QString& shown) const;
    [[nodiscard]] QString shownItem(std::string_view key) const;
    [[nodiscard]] QString toolTipOf(std::string_view key) const;
    void textChanged(TypedKey key);
    void reportUserInput();

    QComboBox& m_combo;
    Rendering m_rendering;
    UserInput m_userInput;
    std::string m_text;
    TypedKey m_typed;
    // Set by the line edit's textEdited, which comes before its textChanged
    // and so before the box's editTextChanged that brings the new text here.
    bool m_edited = false;
    // While a list is being appended: the row the next item goes to.
    int m_nextRow = 0;
    bool m_listOpen = false;
    std::array<QMetaObject::Connection, 3> m_connections;
};

}  // namespace quorvane::ui
