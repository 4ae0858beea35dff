/*
 * Collects the polarities that a choice can come to as untranslated phrases, drops repeats, and
 * only then translates and joins them into one text. A single section is read directly; for the
 * window, the sections matching the wire type and material are read first, with a wider pass when
 * they yield nothing. An empty result means that there is no polarity to show.
 */
#include "polarity.h"

#include <algorithm>
#include <vector>

#include "phrases.h"

namespace quorvane {

namespace {

// The polarities of a section for a gas text, in list order.
void addPolarities(const Section& section, std::string_view gas, std::vector<Phrase>& into) {
    const auto add = [&into](Phrase polarity) {
        if (polarity.text.empty()) {
            return;
        }
        // Repeats are judged by the source text alone, across all sections gathered into the same
        // list; the context plays no part.
        const bool known = std::ranges::any_of(
            into, [&polarity](const Phrase& p) { return p.text == polarity.text; });
        if (!known) {
            into.push_back(polarity);
        }
    };
    if (section.gasPolarities.empty()) {
        add(section.polarity);
        return;
    }
    // A matching gas yields its one polarity and ends the search. With no match, the second loop
    // adds the polarity of every gas listed.
    const std::string_view offered = section.offeredGas(gas);
    for (const GasPolarity& byGas : section.gasPolarities) {
        if (byGas.gas == offered) {
            add(byGas.polarity);
            return;
        }
    }
    for (const GasPolarity& byGas : section.gasPolarities) {
        add(byGas.polarity);
    }
}

// The polarities as one text: "A", "A. Or: B".
std::string joined(const std::vector<Phrase>& polarities) {
    std::string text;
    for (const Phrase& polarity : polarities) {
        // The text so far becomes the first argument of the next round, so A, B and C grow from
        // "A. Or: B" to "A. Or: B. Or: C" in the untranslated wording.
        text = text.empty() ? translated(polarity)
                            : render(phrases::polarityOr,
                                     {{"polarity", text}, {"other", translated(polarity)}});
    }
    return text;
}

}  // namespace

std::string sectionPolarity(const Section& section, std::string_view gas) {
    std::vector<Phrase> polarities;
    addPolarities(section, gas, polarities);
    return joined(polarities);
}

std::string polarityText(const MainWindowPort& window, const ParameterTable& table,
                         std::int16_t wireType) {
    const std::string_view material = window.choiceBox(Box::Material).text();
    const std::string_view gas = window.choiceBox(Box::Gas).text();
    std::vector<Phrase> polarities;
    for (const Section* section : table.sections) {
        if (section->selectedBy(wireType, material)) {
            addPolarities(*section, gas, polarities);
        }
    }
    // The test is on the polarities found, so selected sections that hold only empty ones lead
    // here too.
    if (polarities.empty()) {
        // No section yet: whatever any section of the wire type could give.
        for (const Section* section : table.sections) {
            if (section->fluxCored() == (wireType == fluxCoredWire)) {
                addPolarities(*section, gas, polarities);
            }
        }
    }
    return joined(polarities);
}

std::string polarityLine(std::string_view polarity) {
    return render(phrases::polarityLine, {{"polarity", polarity}});
}

}  // namespace quorvane
