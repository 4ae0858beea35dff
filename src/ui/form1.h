#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/announcement.h"
#include "core/choice_reason.h"
#include "core/lookup.h"
#include "core/parameter_table.h"
#include "core/window_port.h"
#include "ui/combo_choice_box.h"
#include "ui/spoken_results.h"
#include "ui/tick_source.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvane::ui {

struct ControlDesign;
class MessageLine;

// The main window: four choice boxes, the recommended settings, the travel
// speed units, the deposition rates, a note, the Close button and the menus.
// It owns the lookup for its whole life and only binds it to the widgets: the
// lookup reads and fills the boxes and labels through the window port, and
// the window forwards the ticks of its tick source and the wire-type menu to
// the lookup. The port is private: only the lookup writes the outputs.
//
// Every control carries its design name as its object name ("Combo1",
// "Label2", "Option1", "Command1", "mnumig", ...). The members of a control
// array ("Label1", "mnumig") share their name and carry their number in the
// "index" property.
class Form1 : public QMainWindow, private MainWindowPort {
    Q_OBJECT

public:
    // The client area below the menu bar, in twips.
    static constexpr int clientWidthTwips = 7215;
    static constexpr int clientHeightTwips = 5850;
    // Builds the window over the table, places it on its screen and runs the
    // lookup's start-up; the tick source, which the window takes over, runs
    // from here until the window closes.
    Form1(const ParameterTable& table, std::unique_ptr<TickSource> ticks,
          QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    [[nodiscard]] const Lookup& lookup() const { return m_lookup; }
    // The window as the lookup sees it, to read.
    [[nodiscard]] const MainWindowPort& port() const { return *this; }
    // A choice box as the user types into it or picks from it.
    [[nodiscard]] ChoiceBox& box(Box which) { return choiceBox(which); }
    // The object name of the output label of a field ("Label5" is the travel
    // speed); a box's is designName(Box).
    [[nodiscard]] static QString outputName(OutputField field);

    // Something the user did may have changed the choice: runs a Timer2 tick
    // and then a Timer1 tick at once, which settles the outputs for the choice
    // on screen, and then raises inputSettled(). The window calls it after
    // every edit or pick in a box, wire-type pick and unit pick; other windows
    // that put a choice into the boxes call it too. Ignored while the lookup
    // runs, so that what the lookup writes never starts another lookup.
    void inputHappened();

    // Puts the settings card of the choice on screen on the clipboard as
    // plain text: Ctrl+Shift+C, or "Copy Settings" on the window's context
    // menu. "Settings copied" shows on the message line for a moment and is
    // said to assistive technology.
    void copySettings() const;

    // Speaks the results on screen again, at once: Ctrl+Shift+S, or "Speak
    // Settings" on the window's context menu. With no assistive technology
    // listening, the message line says that no screen reader is running.
    void speakSettings() const;
    // Prints the settings of the choice on screen, as the card has them, on
    // one page: File > Print, or Ctrl+P. The print dialog comes first; Cancel
    // prints nothing.
    void printSettings();

signals:
    // After the tick pair of each input, with the outputs of the new choice on
    // screen.
    void inputSettled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window port.
    [[nodiscard]] ChoiceBox& choiceBox(Box box) override;
    [[nodiscard]] const ChoiceBox& choiceBox(Box box) const override;
    // Sets an output label's text; a text equal to the one shown changes
    // nothing (the ticks set every output at every tick interval).
    void setOutputText(OutputField field, std::string_view text) override;
    [[nodiscard]] std::string_view outputText(OutputField field) const override;
    // The metric equivalent of a travel speed text in the unit chosen, if
    // that unit is not metric.
    [[nodiscard]] QString metricTravelSpeed(std::string_view text) const;
    [[nodiscard]] TravelUnit chosenUnit() const override;
    void chooseInchesPerMinute() override;
    void setWireTypeChecked(int index, bool checked) override;

    // The controls of the client area, made from the window's table of them.
    void buildControls(QWidget& client);
    static QLabel* buildLabel(QWidget& client, const ControlDesign& design);
    [[nodiscard]] static QLabel* labelOf(const QWidget& client, const ControlDesign& design);
    void buildBox(QWidget& client, const ControlDesign& design, std::size_t i);
    void buildOutput(QWidget& client, const ControlDesign& design, std::size_t i);
    [[nodiscard]] static QWidget* buildUnitFrame(QWidget& client);
    void buildUnit(QWidget& frame, const ControlDesign& design, std::size_t i);
    void buildMenus();
    void buildCopySettings(QWidget& client) const;
    void buildSpokenResults(QWidget& client);
    // Once input has settled for the quiet interval: announces what changed.
    void announceSettled();
    // Why the choice on screen has no recommendation; empty while it has one.
    [[nodiscard]] std::string reasonText() const;
    // Once the choice or what it shows has changed: the reason and the wire
    // type on the message line, and the material box's description under
    // flux-cored wire.
    void followReason();
    void orderTabs();
    void wireTypePicked(QAction* action);
    // Runs one step of the lookup; the boxes' signals that its writes raise
    // are not taken as input meanwhile.
    template <typename Step>
    void runLookup(Step step);

    std::array<QComboBox*, boxCount> m_combos{};
    std::array<std::unique_ptr<ComboChoiceBox>, boxCount> m_boxes;
    std::array<QLabel*, outputFieldCount> m_outputs{};
    std::array<std::string, outputFieldCount> m_outputTexts;
    ResultsGroup* m_results = nullptr;
    Announcement* m_announcement = nullptr;
    MessageLine* m_messageLine = nullptr;
    ReasonFollower m_reasonFollower;
    std::optional<ResultsAnnouncer> m_announcer;
    std::array<QRadioButton*, allTravelUnits.size()> m_units{};
    QButtonGroup* m_unitGroup = nullptr;
    QPushButton* m_close = nullptr;
    std::array<QAction*, 2> m_wireTypes{};
    std::array<bool, 2> m_wireTypeChecked{true, false};
    TickSource* m_ticks;
    Lookup m_lookup;
    bool m_lookupRunning = false;
};

}  // namespace quorvane::ui
