#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/lookup_state.h"
#include "core/metric_view.h"
#include "core/parameter_table.h"
#include "core/window_port.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/combo_choice_box.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorvane::ui {

struct ControlDesign;

// The main window's client area and the window port over it: the captions,
// the four choice boxes, the nine outputs, the unit buttons, the note and
// the Close button, each made from the window's table of controls, and the
// separators it paints. The lookup reads and fills the controls through the
// port and nothing else writes the outputs.
//
// Every control carries its design name as its object name ("Combo1",
// "Label2", "Option1", "Command1", ...). The members of a control array
// ("Label1") share their name and carry their number in the "index"
// property.
class MainPanel final : public MainWindowPort {
public:
    // The client area below the menu bar, in twips.
    static constexpr int clientWidthTwips = 7215;
    static constexpr int clientHeightTwips = 5850;

    MainPanel();
    ~MainPanel();
    MainPanel(const MainPanel&) = delete;
    MainPanel& operator=(const MainPanel&) = delete;

    // The client area, without parent, which draws the separators.
    [[nodiscard]] static QWidget* makeClient();
    // The object name of the output label of a field ("Label5" is the travel
    // speed); a box's is designName(Box).
    [[nodiscard]] static QString outputName(OutputField field);

    // Makes the controls of the client area from the table. `window` owns
    // the unit buttons' group and closes on the Close button; an edit or pick
    // in a box and a unit pick call `inputHappened`; the travel speed's
    // metric equivalent is read from `state`, and the section whose lists the
    // boxes hold from `state` and `table`.
    void build(QWidget& client, QWidget& window, const LookupState& state,
               const ParameterTable& table, std::function<void()> inputHappened);
    // The results group over the outputs, a single Tab stop, in reading
    // order.
    void buildResults(QWidget& client);
    // The Wire Type menu's two items, which the port's check marks are: each
    // gets the mark the lookup last set.
    void takeWireTypeItems(const std::array<QAction*, 2>& items);
    // Puts the marks back as the lookup last set them, after a pick of an
    // item toggled its mark.
    void restoreWireTypeMarks();
    // The boxes, the results, Close and the units, in that order.
    void orderTabs();
    // The material box gets the focus with its whole text selected.
    void focusFirstBox();
    // What assistive technology is told of the material box.
    void describeMaterialBox(const QString& description);
    // Ends each box's list rebuild, once a step of the lookup is done.
    void finishItems();
    // Shows the captions, the boxes' items and the outputs again in the
    // view in use (unitView()); the choice and the outputs stay.
    void renderView();
    // Turns on the unit button of `unit`.
    void chooseUnit(TravelUnit unit);
    // What the message line says of a typed text in the boxes, the first in
    // box order that has a note; none where no box has one.
    [[nodiscard]] TypedKey typedNote() const;

    // The window port.
    [[nodiscard]] ChoiceBox& choiceBox(Box box) override;
    [[nodiscard]] const ChoiceBox& choiceBox(Box box) const override;
    // Sets an output label's text; a text equal to the one shown changes
    // nothing (the ticks set every output at every tick interval).
    void setOutputText(OutputField field, std::string_view text) override;
    [[nodiscard]] std::string_view outputText(OutputField field) const override;
    [[nodiscard]] TravelUnit chosenUnit() const override;
    void chooseInchesPerMinute() override;
    void setWireTypeChecked(int index, bool checked) override;

private:
    static QLabel* buildLabel(QWidget& client, const ControlDesign& design);
    [[nodiscard]] static QLabel* labelOf(const QWidget& client, const ControlDesign& design);
    void buildBox(QWidget& client, const ControlDesign& design, std::size_t i);
    // The section whose lists the boxes hold, or are being given.
    [[nodiscard]] const Section* boxSection() const;
    void showOutput(std::size_t i);
    void buildOutput(QWidget& client, const ControlDesign& design, std::size_t i);
    [[nodiscard]] static QWidget* buildUnitFrame(QWidget& client);
    void buildUnit(QWidget& window, QWidget& frame, const ControlDesign& design, std::size_t i);
    // The metric equivalent of a travel speed text in the unit chosen, if
    // that unit is not metric.
    [[nodiscard]] QString metricTravelSpeed(std::string_view text) const;

    std::array<QComboBox*, boxCount> m_combos{};
    std::array<std::unique_ptr<ComboChoiceBox>, boxCount> m_boxes;
    std::array<QLabel*, outputFieldCount> m_outputs{};
    std::array<std::string, outputFieldCount> m_outputTexts;
    ResultsGroup* m_results = nullptr;
    std::array<QRadioButton*, allTravelUnits.size()> m_units{};
    QButtonGroup* m_unitGroup = nullptr;
    QPushButton* m_close = nullptr;
    std::array<QAction*, 2> m_wireTypes{};
    std::array<bool, 2> m_wireTypeChecked{true, false};
    const LookupState* m_state = nullptr;
    const ParameterTable* m_table = nullptr;
    std::function<void()> m_inputHappened;
};

}  // namespace quorvane::ui
