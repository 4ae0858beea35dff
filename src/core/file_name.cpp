/*
 * Turns box texts or a chart's texts into the name of a PDF. settingsFileName and chartFileName
 * translate their parts and join them with blanks; safeFileName runs last, so translated wording
 * is filtered too. It filters, falls back to a default name, cuts to length and only then adds the
 * extension.
 */
#include "file_name.h"

#include <string_view>

#include "phrases.h"

namespace quorvane {

namespace {

// Must equal the text that Lookup writes into a box with no choice; otherwise that text would end
// up in the name.
constexpr std::string_view pleaseSpecify = "Please Specify";
constexpr std::string_view extension = ".pdf";
constexpr std::size_t longestName = 100;

// A box text, or what says that it is not chosen yet.
std::string boxPart(std::string_view text, Phrase boxWord) {
    if (text.empty() || text == pleaseSpecify) {
        return render(phrases::fileNameNotChosen, {{"box", translated(boxWord)}});
    }
    return translated(phrases::boxItemContext, text);
}

bool unsafe(char c) {
    constexpr std::string_view left = "\\:*?\"<>|%";
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative; without the
    // cast they would compare below 0x20 and be dropped.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
           left.find(c) != std::string_view::npos;
}

// Cuts the name so that it fits with its extension, never inside a character
// of several bytes, and with no blank or dot left at its end.
void cutToFit(std::string& name) {
    if (name.size() + extension.size() <= longestName) {
        return;
    }
    // name[cut] is the first byte to go. A two-byte character at bytes 95 and 96 moves the cut
    // from 96 to 95, so both its bytes go.
    std::size_t cut = longestName - extension.size();
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    name.resize(cut);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
        name.pop_back();
    }
}

}  // namespace

std::string safeFileName(std::string_view text) {
    std::string name;
    // Adds a blank only after a non-blank, which drops leading blanks and merges runs, even where
    // a left-out character stood between two blanks.
    const auto blank = [&name] {
        if (!name.empty() && name.back() != ' ') {
            name.push_back(' ');
        }
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '/') {
            const bool blankBefore = at > 0 && text[at - 1] == ' ';
            const bool blankAfter = at + 1 < text.size() && text[at + 1] == ' ';
            if (blankBefore || blankAfter) {
                blank();
            } else {
                name.push_back('-');
            }
        } else if (c == ' ' || c == '\t') {
            blank();
        } else if (!unsafe(c)) {
            name.push_back(c);
        }
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    if (name.empty()) {
        name = "Quorvane";
    }
    cutToFit(name);
    return name.append(extension);
}

std::string settingsFileName(const MainWindowPort& window, std::int16_t wireType) {
    const auto box = [&window](Box b) { return window.choiceBox(b).text(); };
    std::string choice = wireType == fluxCoredWire
                             ? translated(phrases::fileNameFlux)
                             : boxPart(box(Box::Material), phrases::materialWord);
    for (const auto& [b, word] :
         {std::pair{Box::Thickness, phrases::thicknessWord}, std::pair{Box::Gas, phrases::gasWord},
          std::pair{Box::Electrode, phrases::electrodeWord}}) {
        choice.append(" ").append(boxPart(box(b), word));
    }
    return safeFileName(choice);
}

std::string chartFileName(const SettingsChart& chart, std::string_view material) {
    // An empty material stands for flux-cored wire here; the chart itself is not asked.
    std::string choice = material.empty() ? translated(phrases::fileNameFlux)
                                          : translated(phrases::boxItemContext, material);
    if (!chart.gas.empty()) {
        choice.append(" ").append(translated(phrases::boxItemContext, chart.gas));
    }
    return safeFileName(render(phrases::fileNameChart, {{"choice", choice}}));
}

}  // namespace quorvane
