#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup_state.h"
#include "parameter_table.h"
#include "window_port.h"

namespace quorvane {

// Why the choice on screen has no recommendation, as data: what the message
// line, the announcement, the printed page, the card and the driver say is
// made from it by reasonSentence, the one place that words it. The matching
// itself stays exact; a suggestion is a hint and is never applied.

enum class ReasonKind : std::uint8_t {
    // A box's text is none of the texts it offers: "steel", ".45", "0.035".
    NotInList,
    // A box still reads "Please Specify", or nothing at all.
    NotChosen,
    // Every box holds one of its texts, and the tables give no settings for
    // the combination: no row, or a row whose every setting is "n/a".
    NoSettings,
};

// What a NoSettings reason names that does have settings.
enum class OtherChoices : std::uint8_t {
    None,         // nothing: the combination has no near alternative
    Electrodes,   // the electrodes with the same wire type, material, thickness and gas
    Thicknesses,  // where no electrode has any: the thicknesses with the same electrode
};

struct ChoiceReason {
    ReasonKind kind = ReasonKind::NotChosen;
    // NotInList and NotChosen: the box that the reason names.
    Box box = Box::Material;
    // NotInList: the box's text, and the offered texts that differ from it
    // only in letter case, surrounding blanks or a leading "0" before the
    // point, or by one edit, in list order.
    std::string text;
    std::vector<std::string> suggestions;
    // NoSettings: the choice (no material for flux-cored wire; the gas only
    // where it is part of the key) and what does have settings.
    std::int16_t wireType = solidWire;
    std::string material;
    std::string thickness;
    std::optional<std::string> gas;
    std::string electrode;
    OtherChoices others = OtherChoices::None;
    std::vector<std::string> alternatives;
    // The section whose lists the texts are of, which words them in the
    // metric view; none for the material box.
    const Section* section = nullptr;

    bool operator==(const ChoiceReason&) const = default;
};

// The box texts as the reason reads them, material to electrode.
using BoxViews = std::array<std::string_view, allBoxes.size()>;

// The caption that names a box on the window: "Material Type", "Material
// Thickness", "Gas Type", "Electrode size", in the language on screen.
[[nodiscard]] std::string boxCaption(Box box);

// Why the choice of these box texts under this wire type has no
// recommendation: the first reason in box order (the material box is not
// read under flux-cored wire, the gas box not where the section's key has no
// gas). None when the tables give the choice settings.
[[nodiscard]] std::optional<ChoiceReason> choiceReason(const ParameterTable& table,
                                                       std::int16_t wireType,
                                                       const BoxViews& boxes);

// The reason as one or two short sentences in the language on screen (the
// phrases of src/core/phrases.h), the box items as the boxes show them in the
// view (a text not in the list as it was typed):
//   Material Type: "steel" is not in the list. Did you mean "Steel"?
//   Choose the gas type.
//   No settings for 1/4 aluminum with .035 wire. This thickness has settings
//   for .052 and .063.
[[nodiscard]] std::string reasonSentence(const ChoiceReason& reason);

// What the window says of the choice on screen: empty while it shows a
// recommendation (any volts, amps, wire feed or deposition text other than
// "n/a"), otherwise the sentence of its reason.
[[nodiscard]] std::string noRecommendationReason(const MainWindowPort& window,
                                                 const ParameterTable& table,
                                                 std::int16_t wireType);

// Tells a window whether the reason of its choice may have changed since it
// last asked: whether the wire type, a box text or an output text differs.
// Asking about a window that has not changed allocates nothing, so a window
// may ask at every tick.
class ReasonFollower {
public:
    [[nodiscard]] bool changed(const MainWindowPort& window, std::int16_t wireType);

private:
    bool m_asked = false;
    std::int16_t m_wireType = 0;
    std::array<std::string, allBoxes.size()> m_boxes;
    std::array<std::string, outputFieldCount> m_outputs;
};

}  // namespace quorvane
