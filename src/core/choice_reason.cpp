/*
 * Finds out why the texts in the boxes lead to no settings and words it as one translated
 * sentence. choiceReason selects a section by wire type and material, then checks thickness, gas
 * where the key has one, and electrode, stopping at the first box that is unset or not in its
 * list. If these pass, the combination itself is the reason, and single-box changes that would
 * give settings are collected. reasonSentence turns the result into words, and
 * noRecommendationReason runs both steps on a window. ReasonFollower keeps the last wire type, box
 * texts and output texts to tell whether any differ.
 */
#include "choice_reason.h"

#include <algorithm>
#include <span>

#include "lookup.h"
#include "metric_view.h"
#include "phrases.h"
#include "settings_card.h"

namespace quorvane {

namespace {

// ---- The words. Every sentence is a whole phrase of src/core/phrases.h;
// the texts put into it stand at named placeholders, so that each can be
// worded as a whole in another language.

// "a", "a and b", "a, b and c"; `quote` puts each in quotes, and `last` is
// the phrase that adds the last of several.
std::string listOf(const std::vector<std::string>& items, bool quote, Phrase last) {
    // The list grows from the left. With three items, "a" is taken as it is, listNext adds "b",
    // and `last` adds "c" to the list so far. No items give an empty text.
    std::string words;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = quote ? render(phrases::quoted, {{"text", items[i]}}) : items[i];
        if (i == 0) {
            words = item;
        } else {
            words = render(i + 1 == items.size() ? last : phrases::listNext,
                           {{"list", words}, {"item", item}});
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
            // The cut waits for the start of a 41st character, so a text of exactly 40 stays whole
            // and no multi-byte character is split.
            if (characters == longest) {
                return std::string(text.substr(0, at)) + "\u2026";
            }
            ++characters;
        }
    }
    return std::string(text);
}

// A box item as the window shows it in the view.
std::string shownItem(const ChoiceReason& reason, Box box, std::string_view item) {
    // The qualified name reaches the function of the enclosing namespace instead of this helper.
    // For a material reason choiceReason leaves section at its default, which is then what is
    // passed on.
    return quorvane::shownItem(box, item, reason.section);
}

std::vector<std::string> shownItems(const ChoiceReason& reason, Box box,
                                    const std::vector<std::string>& items) {
    std::vector<std::string> shown;
    shown.reserve(items.size());
    for (const std::string& item : items) {
        shown.push_back(shownItem(reason, box, item));
    }
    return shown;
}

std::string notInListSentence(const ChoiceReason& reason) {
    const std::string caption(boxCaption(reason.box));
    const std::string text = render(phrases::quoted, {{"text", quotable(reason.text)}});
    if (reason.suggestions.empty()) {
        return render(phrases::notInList, {{"box", caption}, {"text", text}});
    }
    // The typed text is shortened by quotable, but the suggestions are shown in full, since they
    // are items from the box's own list.
    return render(phrases::notInListDidYouMean,
                  {{"box", caption},
                   {"text", text},
                   {"suggestions", listOf(shownItems(reason, reason.box, reason.suggestions), true,
                                          phrases::listLastOr)}});
}

std::string notChosenSentence(const ChoiceReason& reason) {
    switch (reason.box) {
        case Box::Material:
            return translated(phrases::chooseMaterial);
        case Box::Thickness:
            return translated(phrases::chooseThickness);
        case Box::Gas:
            return translated(phrases::chooseGas);
        case Box::Electrode:
            // The electrode case leaves the switch for the final return, which gives the function
            // a value on every path.
            break;
    }
    return translated(phrases::chooseElectrode);
}

// "Aluminum" reads "aluminum" inside a sentence.
std::string materialWord(std::string_view material) {
    std::string lower(material);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The phrases are matched by their untranslated text, which has to be lower case to be found.
    // A material without such a phrase is shown in lower case, untranslated.
    for (const Phrase& inSentence : phrases::materialsInSentence) {
        if (inSentence.text == lower) {
            return translated(inSentence);
        }
    }
    return lower;
}

std::string noSettingsSentence(const ChoiceReason& reason) {
    const bool flux = reason.wireType == fluxCoredWire;
    const std::string thickness = shownItem(reason, Box::Thickness, reason.thickness);
    const std::string electrode = shownItem(reason, Box::Electrode, reason.electrode);
    const std::string gas = shownItem(reason, Box::Gas, reason.gas.value_or(""));
    std::string sentence;
    // Flux-cored wire is tested first because its phrase names the gas but no material, and
    // choiceReason leaves the material empty for a flux-cored section. A missing gas is put in as
    // an empty text.
    if (flux) {
        sentence = render(phrases::noSettingsFlux,
                          {{"thickness", thickness}, {"electrode", electrode}, {"gas", gas}});
    } else if (reason.gas) {
        sentence = render(phrases::noSettingsWithGas, {{"thickness", thickness},
                                                       {"material", materialWord(reason.material)},
                                                       {"electrode", electrode},
                                                       {"gas", gas}});
    } else {
        sentence = render(phrases::noSettingsSolid, {{"thickness", thickness},
                                                     {"material", materialWord(reason.material)},
                                                     {"electrode", electrode}});
    }
    // The alternatives all belong to one box, and `others` tells which, so that they are shown the
    // way that box shows its items. With OtherChoices::None the list goes unused.
    const std::string others = listOf(
        shownItems(reason,
                   reason.others == OtherChoices::Thicknesses ? Box::Thickness : Box::Electrode,
                   reason.alternatives),
        false, phrases::listLastAnd);
    switch (reason.others) {
        case OtherChoices::Electrodes:
            // The first sentence is passed into the second phrase as a placeholder, so a
            // translation can arrange the two together. The gas is mentioned only if it was part
            // of the lookup.
            return render(reason.gas ? phrases::thicknessAndGasHave : phrases::thicknessHas,
                          {{"sentence", sentence}, {"others", others}});
        case OtherChoices::Thicknesses:
            return render(reason.gas ? phrases::wireAndGasHave : phrases::wireHas,
                          {{"sentence", sentence}, {"others", others}});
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
    // This has to follow the trimming: " 0.035" starts with "0." only once its blank is gone, and
    // then becomes ".035".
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
    // The loop runs one step past the last byte so that the final character is added too. An empty
    // text never enters it and gives no characters.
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
    // From here x is the shorter one, so a removal from one text is handled as an insertion into
    // the other.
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
    // x is the whole beginning of y, so they are one edit apart only if y has exactly one
    // character more. Equal texts give false.
    if (front == x.size()) {
        return y.size() == x.size() + 1;
    }
    // The rest after the one differing character (or the one inserted).
    const std::size_t skipX = x.size() == y.size() ? 1 : 0;
    // ".035" and ".045" differ at index 2; both skip that character and "5" equals "5". For ".35"
    // and ".035" only the longer one skips its "0", and "35" equals "35".
    return std::equal(x.begin() + static_cast<std::ptrdiff_t>(front + skipX), x.end(),
                      y.begin() + static_cast<std::ptrdiff_t>(front + 1), y.end());
}

bool isNearMiss(std::string_view text, std::string_view item) {
    if (text == item) {
        return false;
    }
    // The edit test compares the texts as typed, not normalised. "aluminium" is therefore no near
    // miss of "Aluminum": the capital and the extra letter make two edits.
    return normalised(text) == normalised(item) || oneEditApart(text, item);
}

bool notChosen(std::string_view text) {
    // std::all_of is true for an empty range, so an empty box counts as not chosen, like one
    // holding only blanks.
    return text == pleaseSpecify ||
           std::all_of(text.begin(), text.end(), [](char c) { return isBlank(c); });
}

// The reason of one box against the texts it offers, if it has one.
std::optional<ChoiceReason> boxReason(Box box, std::string_view text,
                                      std::span<const std::string_view> offered) {
    ChoiceReason reason;
    reason.box = box;
    // This comes before the list search, so the "Please Specify" text counts as unset even if the
    // list contains it.
    if (notChosen(text)) {
        reason.kind = ReasonKind::NotChosen;
        return reason;
    }
    // The match is exact, including case and blanks. A text that differs only in those is reported
    // as not in the list, with the item as a suggestion.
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
    // A row can be found and still not be live; that counts the same as finding no row.
    return row != nullptr && isLive(row->kind);
}

const Section* sectionOf(const ParameterTable& table, std::int16_t wireType,
                         std::string_view material) {
    for (const Section* section : table.sections) {
        // The first section that accepts the pair wins, so the order of table.sections matters if
        // more than one would.
        if (section->selectedBy(wireType, material)) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace

std::string boxCaption(Box box) {
    switch (box) {
        case Box::Material:
            return translated(phrases::materialCaption);
        case Box::Thickness:
            return translated(phrases::thicknessCaption);
        case Box::Gas:
            return translated(phrases::gasCaption);
        case Box::Electrode:
            break;
    }
    return translated(phrases::electrodeCaption);
}

std::optional<ChoiceReason> choiceReason(const ParameterTable& table, std::int16_t wireType,
                                         const BoxViews& boxes) {
    const auto at = [&boxes](Box box) { return boxes[static_cast<std::size_t>(box)]; };
    const std::string_view material = at(Box::Material);
    const Section* section = sectionOf(table, wireType, material);
    // Without a section there are no item lists or rows to check, so only the material is judged.
    // A text that is in table.materials but selects no section gives no reason at all.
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
    // Only the first failing box is reported. With both thickness and electrode unset, the
    // sentence asks for the thickness, and the electrode comes up once that is settled.
    if (auto reason = boxReason(Box::Thickness, thickness, section->thicknessItems)) {
        reason->section = section;
        return reason;
    }
    if (section->keyHasGas) {
        // The list is searched for the gas as offeredGas returns it, and near misses are measured
        // against that form too.
        if (auto reason = boxReason(Box::Gas, section->offeredGas(gas), section->gasItems)) {
            if (reason->kind == ReasonKind::NotInList) {
                // Puts back what the box really holds, so that the sentence quotes the user's own
                // text and not the converted one.
                reason->text = std::string(gas);
            }
            reason->section = section;
            return reason;
        }
    }
    if (auto reason = boxReason(Box::Electrode, electrode, section->electrodeItems)) {
        reason->section = section;
        return reason;
    }

    ChoiceReason reason;
    reason.section = section;
    reason.kind = ReasonKind::NoSettings;
    reason.box = Box::Electrode;
    reason.wireType = wireType;
    // In a flux-cored section the material plays no part in the sentence, so it stays empty.
    if (!section->fluxCored()) {
        reason.material = std::string(material);
    }
    reason.thickness = std::string(thickness);
    if (section->keyHasGas) {
        // Being set is itself a signal: noSettingsSentence picks the phrases that mention a gas by
        // whether this has a value.
        reason.gas = std::string(section->offeredGas(gas));
    }
    reason.electrode = std::string(electrode);
    // Each electrode is tried with the thickness and gas unchanged. The current one cannot turn up
    // here, as the same lookup has already failed above.
    for (const std::string_view other : section->electrodeItems) {
        if (hasSettings(section->find(thickness, gas, other))) {
            reason.alternatives.emplace_back(other);
        }
    }
    if (!reason.alternatives.empty()) {
        reason.others = OtherChoices::Electrodes;
        return reason;
    }
    // Thicknesses are tried only when no electrode helped, so the alternatives never mix items of
    // two boxes. If none works either, `others` keeps its default and the list stays empty.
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
    // The window's own state decides here, before the table is consulted.
    if (hasRecommendation(window)) {
        return {};
    }
    BoxViews boxes;
    for (const Box box : allBoxes) {
        boxes[static_cast<std::size_t>(box)] = window.choiceBox(box).text();
    }
    const std::optional<ChoiceReason> reason = choiceReason(table, wireType, boxes);
    // An empty result has two meanings: the window has a recommendation, or choiceReason found
    // nothing to object to. A caller cannot tell them apart from this text alone.
    return reason ? reasonSentence(*reason) : std::string();
}

bool ReasonFollower::changed(const MainWindowPort& window, std::int16_t wireType) {
    // While m_asked is still false the call reports a change, whatever the texts are.
    bool same = m_asked && wireType == m_wireType;
    for (const Box box : allBoxes) {
        std::string& last = m_boxes[static_cast<std::size_t>(box)];
        const std::string_view now = window.choiceBox(box).text();
        if (now != last) {
            // The loops do not stop at the first difference. Each stored text must be brought up
            // to date, or the next call would report the same change again.
            last.assign(now);
            same = false;
        }
    }
    // The outputs are compared as well as the boxes, so new results count as a change even when no
    // box text has moved.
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
