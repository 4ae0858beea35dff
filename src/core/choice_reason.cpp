#include "choice_reason.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "lookup.h"
#include "settings_card.h"

namespace quorvane {

namespace {

// ---- The words. Every sentence is a whole template; %1, %2, ... stand for
// the texts put into it, so that each can be worded as a whole in another
// language.

// A template with its %N replaced by the Nth text.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> texts) {
    const std::span<const std::string_view> args(texts.begin(), texts.size());
    std::string sentence;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                sentence.append(args[n]);
            }
            ++i;
        } else {
            sentence.push_back(pattern[i]);
        }
    }
    return sentence;
}

// "a", "a and b", "a, b and c"; `quote` puts each in double quotes, and
// `last` is the word before the last of several.
std::string listOf(const std::vector<std::string>& items, bool quote, std::string_view last) {
    std::string words;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            words.append(i + 1 == items.size() ? last : ", ");
        }
        if (quote) {
            words.push_back('"');
        }
        words.append(items[i]);
        if (quote) {
            words.push_back('"');
        }
    }
    return words;
}

// A typed text as the sentence quotes it: whole up to a length that a
// message line shows, else its beginning and an ellipsis.
std::string quotable(std::string_view text) {
    constexpr std::size_t longest = 40;  // characters
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A UTF-8 character starts at every byte but a continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) {
            if (characters == longest) {
                return std::string(text.substr(0, at)) + "\u2026";
            }
            ++characters;
        }
    }
    return std::string(text);
}

std::string notInListSentence(const ChoiceReason& reason) {
    const std::string text = quotable(reason.text);
    if (reason.suggestions.empty()) {
        return fill("%1: \"%2\" is not in the list.", {boxCaption(reason.box), text});
    }
    return fill("%1: \"%2\" is not in the list. Did you mean %3?",
                {boxCaption(reason.box), text, listOf(reason.suggestions, true, " or ")});
}

std::string notChosenSentence(const ChoiceReason& reason) {
    switch (reason.box) {
        case Box::Material:
            return "Choose the material type.";
        case Box::Thickness:
            return "Choose the material thickness.";
        case Box::Gas:
            return "Choose the gas type.";
        case Box::Electrode:
            break;
    }
    return "Choose the electrode size.";
}

// "Aluminum" reads "aluminum" inside a sentence.
std::string materialWord(std::string_view material) {
    std::string word(material);
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return word;
}

std::string noSettingsSentence(const ChoiceReason& reason) {
    const bool flux = reason.wireType == fluxCoredWire;
    std::string sentence;
    if (flux) {
        sentence = fill("No settings for %1 with %2 flux-cored wire, gas %3.",
                        {reason.thickness, reason.electrode, reason.gas.value_or("")});
    } else if (reason.gas) {
        sentence =
            fill("No settings for %1 %2 with %3 wire, gas %4.",
                 {reason.thickness, materialWord(reason.material), reason.electrode, *reason.gas});
    } else {
        sentence = fill("No settings for %1 %2 with %3 wire.",
                        {reason.thickness, materialWord(reason.material), reason.electrode});
    }
    const std::string others = listOf(reason.alternatives, false, " and ");
    switch (reason.others) {
        case OtherChoices::Electrodes:
            sentence += fill(reason.gas ? " This thickness and gas have settings for %1."
                                        : " This thickness has settings for %1.",
                             {others});
            break;
        case OtherChoices::Thicknesses:
            sentence += fill(reason.gas ? " This wire and gas have settings for %1."
                                        : " This wire has settings for %1.",
                             {others});
            break;
        case OtherChoices::None:
            break;
    }
    return sentence;
}

// ---- The reasons.

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A text as a near miss is compared: without surrounding blanks, in lower
// case, and without a "0" before a leading point (".035" for "0.035").
std::string normalised(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.starts_with("0.")) {
        text.remove_prefix(1);
    }
    std::string plain(text);
    for (char& c : plain) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return plain;
}

// The text split into its UTF-8 characters.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> units;
    std::size_t start = 0;
    for (std::size_t at = 1; at <= text.size(); ++at) {
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) {
            units.push_back(text.substr(start, at - start));
            start = at;
        }
    }
    return units;
}

// Whether one character inserted, removed or replaced makes a into b.
bool oneEditApart(std::string_view a, std::string_view b) {
    std::vector<std::string_view> x = characters(a);
    std::vector<std::string_view> y = characters(b);
    if (x.size() > y.size()) {
        std::swap(x, y);
    }
    if (y.size() - x.size() > 1) {
        return false;
    }
    std::size_t front = 0;
    while (front < x.size() && x[front] == y[front]) {
        ++front;
    }
    if (front == x.size()) {
        return y.size() == x.size() + 1;
    }
    // The rest after the one differing character (or the one inserted).
    const std::size_t skipX = x.size() == y.size() ? 1 : 0;
    return std::equal(x.begin() + static_cast<std::ptrdiff_t>(front + skipX), x.end(),
                      y.begin() + static_cast<std::ptrdiff_t>(front + 1), y.end());
}

bool isNearMiss(std::string_view text, std::string_view item) {
    if (text == item) {
        return false;
    }
    return normalised(text) == normalised(item) || oneEditApart(text, item);
}

bool notChosen(std::string_view text) {
    return text == pleaseSpecify ||
           std::all_of(text.begin(), text.end(), [](char c) { return isBlank(c); });
}

// The reason of one box against the texts it offers, if it has one.
std::optional<ChoiceReason> boxReason(Box box, std::string_view text,
                                      std::span<const std::string_view> offered) {
    ChoiceReason reason;
    reason.box = box;
    if (notChosen(text)) {
        reason.kind = ReasonKind::NotChosen;
        return reason;
    }
    if (std::find(offered.begin(), offered.end(), text) != offered.end()) {
        return std::nullopt;
    }
    reason.kind = ReasonKind::NotInList;
    reason.text = std::string(text);
    for (const std::string_view item : offered) {
        if (isNearMiss(text, item)) {
            reason.suggestions.emplace_back(item);
        }
    }
    return reason;
}

bool hasSettings(const ParameterRow* row) {
    return row != nullptr && isLive(row->kind);
}

const Section* sectionOf(const ParameterTable& table, std::int16_t wireType,
                         std::string_view material) {
    for (const Section* section : table.sections) {
        if (section->selectedBy(wireType, material)) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view boxCaption(Box box) {
    switch (box) {
        case Box::Material:
            return "Material Type";
        case Box::Thickness:
            return "Material Thickness";
        case Box::Gas:
            return "Gas Type";
        case Box::Electrode:
            break;
    }
    return "Electrode size";
}

std::optional<ChoiceReason> choiceReason(const ParameterTable& table, std::int16_t wireType,
                                         const BoxViews& boxes) {
    const auto at = [&boxes](Box box) { return boxes[static_cast<std::size_t>(box)]; };
    const std::string_view material = at(Box::Material);
    const Section* section = sectionOf(table, wireType, material);
    if (section == nullptr) {
        // Solid wire with a material text that selects no section (any wire
        // type selects the flux-cored section).
        return boxReason(Box::Material, material, table.materials);
    }
    const std::string_view thickness = at(Box::Thickness);
    const std::string_view gas = at(Box::Gas);
    const std::string_view electrode = at(Box::Electrode);
    // A key text that no list offers, typed exactly, still finds its row.
    if (hasSettings(section->find(thickness, gas, electrode))) {
        return std::nullopt;
    }
    if (auto reason = boxReason(Box::Thickness, thickness, section->thicknessItems)) {
        return reason;
    }
    if (section->keyHasGas) {
        if (auto reason = boxReason(Box::Gas, section->offeredGas(gas), section->gasItems)) {
            if (reason->kind == ReasonKind::NotInList) {
                reason->text = std::string(gas);
            }
            return reason;
        }
    }
    if (auto reason = boxReason(Box::Electrode, electrode, section->electrodeItems)) {
        return reason;
    }

    ChoiceReason reason;
    reason.kind = ReasonKind::NoSettings;
    reason.box = Box::Electrode;
    reason.wireType = wireType;
    if (!section->fluxCored()) {
        reason.material = std::string(material);
    }
    reason.thickness = std::string(thickness);
    if (section->keyHasGas) {
        reason.gas = std::string(section->offeredGas(gas));
    }
    reason.electrode = std::string(electrode);
    for (const std::string_view other : section->electrodeItems) {
        if (hasSettings(section->find(thickness, gas, other))) {
            reason.alternatives.emplace_back(other);
        }
    }
    if (!reason.alternatives.empty()) {
        reason.others = OtherChoices::Electrodes;
        return reason;
    }
    for (const std::string_view other : section->thicknessItems) {
        if (hasSettings(section->find(other, gas, electrode))) {
            reason.alternatives.emplace_back(other);
        }
    }
    if (!reason.alternatives.empty()) {
        reason.others = OtherChoices::Thicknesses;
    }
    return reason;
}

std::string reasonSentence(const ChoiceReason& reason) {
    switch (reason.kind) {
        case ReasonKind::NotInList:
            return notInListSentence(reason);
        case ReasonKind::NotChosen:
            return notChosenSentence(reason);
        case ReasonKind::NoSettings:
            break;
    }
    return noSettingsSentence(reason);
}

std::string noRecommendationReason(const MainWindowPort& window, const ParameterTable& table,
                                   std::int16_t wireType) {
    if (hasRecommendation(window)) {
        return {};
    }
    BoxViews boxes;
    for (const Box box : allBoxes) {
        boxes[static_cast<std::size_t>(box)] = window.choiceBox(box).text();
    }
    const std::optional<ChoiceReason> reason = choiceReason(table, wireType, boxes);
    return reason ? reasonSentence(*reason) : std::string();
}

bool ReasonFollower::changed(const MainWindowPort& window, std::int16_t wireType) {
    bool same = m_asked && wireType == m_wireType;
    for (const Box box : allBoxes) {
        std::string& last = m_boxes[static_cast<std::size_t>(box)];
        const std::string_view now = window.choiceBox(box).text();
        if (now != last) {
            last.assign(now);
            same = false;
        }
    }
    for (const OutputField field : allOutputFields) {
        std::string& last = m_outputs[static_cast<std::size_t>(field)];
        const std::string_view now = window.outputText(field);
        if (now != last) {
            last.assign(now);
            same = false;
        }
    }
    m_asked = true;
    m_wireType = wireType;
    return !same;
}

}  // namespace quorvane
