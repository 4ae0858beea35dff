#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/lookup.h"
#include "core/window_port.h"
#include "ui/combo_choice_box.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quorvane::ui {

// The main window: four choice boxes, the recommended settings, the travel
// speed units, the deposition rates, a note, the Close button and the menus.
// It owns the lookup for its whole life and only binds it to the widgets: the
// lookup reads and fills the boxes and labels through the window port, and
// the window forwards its timer ticks and the wire-type menu to the lookup.
//
// Every control carries its design name as its object name ("Combo1",
// "Label2", "Option1", "Command1", "mnumig", ...). The members of a control
// array ("Label1", "mnumig") share their name and carry their number in the
// "index" property.
class Form1 final : public QMainWindow, public MainWindowPort {
    Q_OBJECT

public:
    // The client area below the menu bar, in twips.
    static constexpr int clientWidthTwips = 7215;
    static constexpr int clientHeightTwips = 5850;
    // The tick interval of both timers.
    static constexpr int tickMilliseconds = 100;

    // Builds the window, places it on its screen and runs the lookup's
    // start-up; the timers run from here until the window closes.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    [[nodiscard]] const Lookup& lookup() const { return m_lookup; }

    // Puts the settings card of the choice on screen on the clipboard as
    // plain text: Ctrl+Shift+C, or "Copy Settings" on the window's context
    // menu.
    void copySettings() const;

    // The window port.
    [[nodiscard]] ChoiceBox& choiceBox(Box box) override;
    [[nodiscard]] const ChoiceBox& choiceBox(Box box) const override;
    // Sets an output label's text; a text equal to the one shown changes
    // nothing (the ticks set every output every 100 ms).
    void setOutputText(OutputField field, std::string_view text) override;
    [[nodiscard]] std::string_view outputText(OutputField field) const override;
    [[nodiscard]] TravelUnit chosenUnit() const override;
    void chooseInchesPerMinute() override;
    void setWireTypeChecked(int index, bool checked) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget& client);
    void buildMenus();
    void buildCopySettings(QWidget& client);
    void orderTabs();
    void wireTypePicked(QAction* action);

    std::array<QComboBox*, 4> m_combos{};
    std::array<std::unique_ptr<ComboChoiceBox>, 4> m_boxes;
    std::array<QLabel*, outputFieldCount> m_outputs{};
    std::array<std::string, outputFieldCount> m_outputTexts;
    std::array<QRadioButton*, 3> m_units{};
    QButtonGroup* m_unitGroup = nullptr;
    QPushButton* m_close = nullptr;
    std::array<QAction*, 2> m_wireTypes{};
    std::array<bool, 2> m_wireTypeChecked{true, false};
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    Lookup m_lookup;
};

}  // namespace quorvane::ui
