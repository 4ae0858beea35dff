#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

// One of the four editable drop-down boxes as the lookup sees it: a current
// text and an ordered list of offered items. Only the current text takes part
// in matching.
class ChoiceBox {
public:
    // The current text, exactly as picked or typed. The view stays valid until
    // the box is next changed.
    [[nodiscard]] virtual std::string_view text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual void clearItems() = 0;
    virtual void appendItem(std::string_view item) = 0;

protected:
    ChoiceBox() = default;
    ChoiceBox(const ChoiceBox&) = default;
    ChoiceBox& operator=(const ChoiceBox&) = default;
    ~ChoiceBox() = default;
};

// The four boxes by what they are for, top to bottom: the material, the
// thickness, the gas and the electrode (wire diameter).
enum class Box : std::uint8_t { Material, Thickness, Gas, Electrode };
inline constexpr std::array allBoxes{Box::Material, Box::Thickness, Box::Gas, Box::Electrode};
inline constexpr std::size_t boxCount = allBoxes.size();
// The box's design name, its control's object name: "Combo1" for the material
// box to "Combo4" for the electrode box.
[[nodiscard]] constexpr std::string_view designName(Box box) {
    switch (box) {
        case Box::Material:
            return "Combo1";
        case Box::Thickness:
            return "Combo2";
        case Box::Gas:
            return "Combo3";
        case Box::Electrode:
            return "Combo4";
    }
    return {};
}
// What the box is for, for messages and test helpers: "material",
// "thickness", "gas" or "electrode".
[[nodiscard]] std::string_view boxRole(Box box);

// The nine texts of the output panel, in the order of the panel.
enum class OutputField : std::uint8_t {
    VoltsSC,
    AmpsSC,
    WireFeedSC,
    TravelSpeedText,
    VoltsSP,
    AmpsSP,
    WireFeedSP,
    DepRateSCText,
    DepRateSPText,
};
inline constexpr std::size_t outputFieldCount = 9;
inline constexpr std::array<OutputField, outputFieldCount> allOutputFields{
    OutputField::VoltsSC,         OutputField::AmpsSC,        OutputField::WireFeedSC,
    OutputField::TravelSpeedText, OutputField::VoltsSP,       OutputField::AmpsSP,
    OutputField::WireFeedSP,      OutputField::DepRateSCText, OutputField::DepRateSPText,
};
[[nodiscard]] std::string_view outputFieldName(OutputField field);

// The unit in which the travel speed is shown; the numbers are those of the
// three unit buttons.
enum class TravelUnit : std::uint8_t {
    InchesPerMinute = 1,       // I / M
    CentimetresPerMinute = 2,  // CM / M
    MillimetresPerSecond = 3,  // MM / S
};
// The units in the order of their buttons.
inline constexpr std::array allTravelUnits{TravelUnit::InchesPerMinute,
                                           TravelUnit::CentimetresPerMinute,
                                           TravelUnit::MillimetresPerSecond};
inline constexpr std::size_t travelUnitCount = allTravelUnits.size();
// The caption of the unit's button: "I / M", "CM / M" or "MM / S".
[[nodiscard]] std::string_view unitCaption(TravelUnit unit);

// What the lookup needs of the main window. The desktop window implements it
// over its widgets; the scripting driver and the tests implement it in memory.
class MainWindowPort {
public:
    [[nodiscard]] virtual ChoiceBox& choiceBox(Box box) = 0;
    [[nodiscard]] virtual const ChoiceBox& choiceBox(Box box) const = 0;
    virtual void setOutputText(OutputField field, std::string_view text) = 0;
    // The text last set, empty before the first; the view stays valid until
    // the field is next set.
    [[nodiscard]] virtual std::string_view outputText(OutputField field) const = 0;
    [[nodiscard]] virtual TravelUnit chosenUnit() const = 0;
    virtual void chooseInchesPerMinute() = 0;
    // index 1 is "Solid Wire", index 2 "Flux Core".
    virtual void setWireTypeChecked(int index, bool checked) = 0;

protected:
    MainWindowPort() = default;
    MainWindowPort(const MainWindowPort&) = default;
    MainWindowPort& operator=(const MainWindowPort&) = default;
    ~MainWindowPort() = default;
};

}  // namespace quorvane
