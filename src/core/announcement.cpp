#include "announcement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lookup.h"
#include "parameter_table.h"

namespace quorvane {

namespace {

constexpr std::string_view notRecommended = "not recommended";
constexpr std::string_view inchesPerMinute = "inches per minute";
constexpr std::string_view poundsPerHour = "pounds per hour";
constexpr std::string_view depositionUnit = "  lbs/hr";

std::string_view unitWords(TravelUnit unit) {
    switch (unit) {
        case TravelUnit::CentimetresPerMinute:
            return "centimetres per minute";
        case TravelUnit::MillimetresPerSecond:
            return "millimetres per second";
        case TravelUnit::InchesPerMinute:
            break;
    }
    return inchesPerMinute;
}

// "17 - 18" reads "17 to 18"; any other text as it is.
std::string range(std::string_view text) {
    constexpr std::string_view dash = " - ";
    const auto at = text.find(dash);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string words(text.substr(0, at));
    words.append(" to ");
    words.append(text.substr(at + dash.size()));
    return words;
}

// "1.09-1.21  lbs/hr" reads "1.09 to 1.21 pounds per hour".
std::string deposition(std::string_view text) {
    if (!text.ends_with(depositionUnit)) {
        return std::string(text);
    }
    text.remove_suffix(depositionUnit.size());
    std::string words(text);
    if (const auto dash = words.find('-'); dash != std::string::npos) {
        words.replace(dash, 1, " to ");
    }
    words.push_back(' ');
    words.append(poundsPerHour);
    return words;
}

// A value followed by its unit, or "not recommended" for "n/a".
std::string valueWithUnit(std::string_view text, std::string_view unit) {
    if (text == notApplicable) {
        return std::string(notRecommended);
    }
    std::string words = range(text);
    if (!unit.empty()) {
        words.push_back(' ');
        words.append(unit);
    }
    return words;
}

std::string travelSentence(std::string_view text, TravelUnit unit) {
    if (text == notApplicable) {
        return "No travel speed.";
    }
    std::string words("Travel speed ");
    words.append(range(text));
    words.push_back(' ');
    words.append(unitWords(unit));
    words.push_back('.');
    return words;
}

struct Transfer {
    std::string_view name;
    OutputField volts;
    OutputField amps;
    OutputField wireFeed;
    OutputField deposition;
};

constexpr std::array<Transfer, 2> transfers{{
    {"short circuit", OutputField::VoltsSC, OutputField::AmpsSC, OutputField::WireFeedSC,
     OutputField::DepRateSCText},
    {"spray", OutputField::VoltsSP, OutputField::AmpsSP, OutputField::WireFeedSP,
     OutputField::DepRateSPText},
}};

const Transfer* transferOf(OutputField field) {
    for (const Transfer& transfer : transfers) {
        if (field == transfer.volts || field == transfer.amps || field == transfer.wireFeed ||
            field == transfer.deposition) {
            return &transfer;
        }
    }
    return nullptr;
}

std::string capitalised(std::string_view text) {
    std::string words(text);
    if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
        words.front() = static_cast<char>(words.front() - 'a' + 'A');
    }
    return words;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string_view>& items) {
    std::string words;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            words.append(i + 1 == items.size() ? " and " : ", ");
        }
        words.append(items[i]);
    }
    return words;
}

std::string_view at(const OutputTexts& outputs, OutputField field) {
    return outputs[static_cast<std::size_t>(field)];
}

bool noSettings(const OutputTexts& outputs) {
    return std::all_of(outputs.begin(), outputs.end(),
                       [](const std::string& text) { return text == notApplicable; });
}

// Whether every setting but the travel speed reads "n/a".
bool noRecommendation(const OutputTexts& outputs) {
    return std::ranges::all_of(allOutputFields, [&outputs](OutputField field) {
        return field == OutputField::TravelSpeedText ||
               outputs[static_cast<std::size_t>(field)] == notApplicable;
    });
}

constexpr std::array<std::string_view, allBoxes.size()> boxWords{"material", "thickness", "gas",
                                                                 "electrode"};

}  // namespace

OutputTexts outputTextsOf(const MainWindowPort& window) {
    OutputTexts texts;
    for (const OutputField field : allOutputFields) {
        texts[static_cast<std::size_t>(field)] = std::string(window.outputText(field));
    }
    return texts;
}

BoxTexts boxTextsOf(const MainWindowPort& window) {
    BoxTexts texts;
    for (const Box box : allBoxes) {
        texts[static_cast<std::size_t>(box)] = std::string(window.choiceBox(box).text());
    }
    return texts;
}

std::string_view spokenUnit(TravelUnit unit) {
    return unitWords(unit);
}

std::string spokenOutput(OutputField field, std::string_view text, TravelUnit unit) {
    if (field == OutputField::TravelSpeedText) {
        return "Travel speed, " + (text == notApplicable ? std::string("not given")
                                                         : valueWithUnit(text, unitWords(unit)));
    }
    const Transfer* transfer = transferOf(field);
    std::string row;
    std::string value;
    if (field == transfer->volts) {
        row = "Volts";
        value = valueWithUnit(text, {});
    } else if (field == transfer->amps) {
        row = "Amps";
        value = valueWithUnit(text, {});
    } else if (field == transfer->wireFeed) {
        row = "Wire feed";
        value = valueWithUnit(text, inchesPerMinute);
    } else {
        row = "Deposition rate";
        value = text == notApplicable ? std::string(notRecommended) : deposition(text);
    }
    return row + ", " + std::string(transfer->name) + ", " + value;
}

std::string resultsMessage(const OutputTexts& outputs, TravelUnit unit, std::string_view reason) {
    if (noSettings(outputs)) {
        return std::string(reason.empty() ? noSettingsMessage : reason);
    }
    if (noRecommendation(outputs) && !reason.empty()) {
        // Only the travel speed is shown: why there are no settings, then it.
        std::string message(reason);
        message.push_back(' ');
        message.append(travelSentence(at(outputs, OutputField::TravelSpeedText), unit));
        return message;
    }
    std::string message;
    for (const Transfer& transfer : transfers) {
        const std::string_view volts = at(outputs, transfer.volts);
        const std::string_view amps = at(outputs, transfer.amps);
        const std::string_view wireFeed = at(outputs, transfer.wireFeed);
        message.append(capitalised(transfer.name));
        message.append(": ");
        if (volts == notApplicable && amps == notApplicable && wireFeed == notApplicable) {
            message.append(notRecommended);
        } else {
            message.append(volts == notApplicable ? "volts not recommended"
                                                  : valueWithUnit(volts, "volts"));
            message.append(", ");
            message.append(amps == notApplicable ? "amps not recommended"
                                                 : valueWithUnit(amps, "amps"));
            message.append(", wire feed ");
            message.append(valueWithUnit(wireFeed, inchesPerMinute));
        }
        message.append(". ");
    }
    message.append(travelSentence(at(outputs, OutputField::TravelSpeedText), unit));

    std::vector<std::string> rates;
    for (const Transfer& transfer : transfers) {
        const std::string_view rate = at(outputs, transfer.deposition);
        if (rate != notApplicable) {
            rates.push_back(std::string(transfer.name) + " " + deposition(rate));
        }
    }
    if (!rates.empty()) {
        message.append(" Deposition rate: ");
        for (std::size_t i = 0; i < rates.size(); ++i) {
            message.append(i > 0 ? ", " : "");
            message.append(rates[i]);
        }
        message.push_back('.');
    }
    return message;
}

ResultsAnnouncer::ResultsAnnouncer(OutputTexts outputs, BoxTexts boxes, std::string reason)
    : m_outputs(std::move(outputs)), m_boxes(std::move(boxes)), m_reason(std::move(reason)) {}

std::optional<std::string> ResultsAnnouncer::settle(const OutputTexts& outputs,
                                                    const BoxTexts& boxes, TravelUnit unit,
                                                    std::string_view reason) {
    std::vector<std::string_view> cleared;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] == pleaseSpecify && m_boxes[i] != pleaseSpecify) {
            cleared.push_back(boxWords[i]);
        }
    }
    m_boxes = boxes;

    std::vector<std::string> parts;
    if (!cleared.empty()) {
        parts.push_back(capitalised(listed(cleared)) + " cleared");
    }
    // A new reason for the same "n/a" is news: what was mistyped, or which
    // box comes next.
    const bool reasonChanged = reason != m_reason && noRecommendation(outputs);
    m_reason = std::string(reason);
    if (outputs != m_outputs || reasonChanged) {
        bool onlyTravel = outputs != m_outputs;
        for (const OutputField field : allOutputFields) {
            const auto i = static_cast<std::size_t>(field);
            onlyTravel =
                onlyTravel && (field == OutputField::TravelSpeedText || outputs[i] == m_outputs[i]);
        }
        const std::string_view travel = at(outputs, OutputField::TravelSpeedText);
        // The travel speed alone changes with the unit; after no settings,
        // the whole results are new.
        if (onlyTravel && !noSettings(m_outputs) && !noSettings(outputs)) {
            parts.push_back(travelSentence(travel, unit));
        } else {
            parts.push_back(resultsMessage(outputs, unit, reason));
        }
        m_outputs = outputs;
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string message = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        message.append(". ");
        message.append(parts[i]);
    }
    return message;
}

}  // namespace quorvane
