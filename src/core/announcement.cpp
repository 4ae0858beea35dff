/*
 * Puts the main window's outputs into translated sentences and decides whether a change is worth
 * announcing. Texts are converted to the current view by shownOutput, then ranges, units and "n/a"
 * are replaced by words and joined through phrase templates. spokenOutput words a single field and
 * resultsMessage the whole set. ResultsAnnouncer::settle compares the new outputs, boxes and
 * reason with those it kept from the previous call, builds the message from the differences, and
 * keeps the new ones for the next call.
 */
#include "announcement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lookup.h"
#include "metric_view.h"
#include "parameter_table.h"
#include "phrases.h"

namespace quorvane {

namespace {

// These must equal the endings of the shown texts to the blank: two before "lbs/hr", one before
// "kg/h". A text with another ending is spoken unconverted by deposition().
constexpr std::string_view depositionUnit = "  lbs/hr";
constexpr std::string_view metricDepositionUnit = " kg/h";

// The wire feed speed's unit in the view.
Phrase wireFeedUnit() {
    // The wire feed follows the global view, whereas the travel speed's unit is handed in by the
    // caller.
    return unitView() == UnitView::Metric ? phrases::metresPerMinute : phrases::inchesPerMinute;
}

// The outputs as the view shows them.
OutputTexts shownTexts(const OutputTexts& outputs) {
    OutputTexts shown;
    for (const OutputField field : allOutputFields) {
        // OutputTexts is indexed by the numeric value of the field, here and in at().
        const auto i = static_cast<std::size_t>(field);
        shown[i] = shownOutput(field, outputs[i]);
    }
    return shown;
}

Phrase unitWords(TravelUnit unit) {
    switch (unit) {
        case TravelUnit::CentimetresPerMinute:
            return phrases::centimetresPerMinute;
        case TravelUnit::MillimetresPerSecond:
            return phrases::millimetresPerSecond;
        case TravelUnit::InchesPerMinute:
            break;
    }
    return phrases::inchesPerMinute;
}

// "17 - 18" reads "17 to 18"; any other text as it is.
std::string range(std::string_view text) {
    // The blanks belong to the separator, so a bare hyphen does not split the text. In "17 - 18"
    // it is found at 2; the low part is "17" and the high part starts at 2 + 3 = 5, "18".
    constexpr std::string_view dash = " - ";
    const auto at = text.find(dash);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    return render(phrases::spokenRange,
                  {{"low", text.substr(0, at)}, {"high", text.substr(at + dash.size())}});
}

// "1.09-1.21  lbs/hr" reads "1.09 to 1.21 pounds per hour", "0.49-0.55
// kg/h" "0.49 to 0.55 kilograms per hour".
std::string deposition(std::string_view text) {
    // Pounds are assumed until the ending shows kilograms. The ending is cut off first, so that
    // only the figures are left to split.
    Phrase spoken = phrases::depositionSpoken;
    if (text.ends_with(depositionUnit)) {
        text.remove_suffix(depositionUnit.size());
    } else if (text.ends_with(metricDepositionUnit)) {
        text.remove_suffix(metricDepositionUnit.size());
        spoken = phrases::depositionSpokenKilograms;
    } else {
        return std::string(text);
    }
    std::string rate(text);
    // Rates have a hyphen without blanks, which range() would not split. "1.09-1.21" splits at 4
    // into "1.09" and "1.21"; a single figure has no hyphen and is used whole.
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        rate = render(phrases::spokenRange,
                      {{"low", text.substr(0, dash)}, {"high", text.substr(dash + 1)}});
    }
    return render(spoken, {{"rate", rate}});
}

// A value followed by its unit, or "not recommended" for "n/a".
std::string valueWithUnit(std::string_view text, std::optional<Phrase> unit) {
    // Tested before the unit is added, or the result would be "n/a" followed by a unit.
    if (text == notApplicable) {
        return translated(phrases::notRecommended);
    }
    if (!unit) {
        return range(text);
    }
    return render(phrases::valueInUnit, {{"value", range(text)}, {"unit", translated(*unit)}});
}

std::string travelSentence(std::string_view text, TravelUnit unit) {
    if (text == notApplicable) {
        return translated(phrases::noTravelSpeed);
    }
    return render(phrases::travelSentence,
                  {{"speed", range(text)}, {"unit", translated(unitWords(unit))}});
}

// Ties the four output fields of one transfer to its words, so the same code can serve both.
// `heading` opens the settings sentence; `name` is used for single outputs and deposition rates.
struct Transfer {
    Phrase name;
    Phrase heading;
    OutputField volts;
    OutputField amps;
    OutputField wireFeed;
    OutputField deposition;
};

// The order here is the order of speech: short circuit comes before spray in both the settings and
// the rates.
constexpr std::array<Transfer, 2> transfers{{
    {phrases::shortCircuit, phrases::shortCircuitHeading, OutputField::VoltsSC, OutputField::AmpsSC,
     OutputField::WireFeedSC, OutputField::DepRateSCText},
    {phrases::spray, phrases::sprayHeading, OutputField::VoltsSP, OutputField::AmpsSP,
     OutputField::WireFeedSP, OutputField::DepRateSPText},
}};

// Null for a field that belongs to neither transfer, such as the travel speed; callers have to
// deal with that one first.
const Transfer* transferOf(OutputField field) {
    for (const Transfer& transfer : transfers) {
        if (field == transfer.volts || field == transfer.amps || field == transfer.wireFeed ||
            field == transfer.deposition) {
            return &transfer;
        }
    }
    return nullptr;
}

// A sentence begins with a capital letter.
std::string capitalised(std::string words) {
    // Only ASCII letters are raised. A translation that begins with any other character, including
    // a multi-byte one, is left alone.
    if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
        words.front() = static_cast<char>(words.front() - 'a' + 'A');
    }
    return words;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string words;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The list grows by wrapping what has been built so far: for three items "a", then "a, b",
        // then "a, b and c". With two, the second is already the last and gives "a and b". No
        // items give an empty string.
        if (i == 0) {
            words = items[i];
        } else {
            words = render(i + 1 == items.size() ? phrases::listLastAnd : phrases::listNext,
                           {{"list", words}, {"item", items[i]}});
        }
    }
    return words;
}

// The view points into `outputs`, which has to outlive it.
std::string_view at(const OutputTexts& outputs, OutputField field) {
    return outputs[static_cast<std::size_t>(field)];
}

// Stricter than noRecommendation(): the travel speed must read "n/a" as well. With only a travel
// speed shown, this is false and the other true.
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

// One transfer's volts, amps and wire feed as a sentence.
std::string transferSentence(const Transfer& transfer, const OutputTexts& outputs) {
    const std::string_view volts = at(outputs, transfer.volts);
    const std::string_view amps = at(outputs, transfer.amps);
    const std::string_view wireFeed = at(outputs, transfer.wireFeed);
    const std::string heading = translated(transfer.heading);
    // When all three are missing, one sentence covers the transfer instead of three separate
    // refusals.
    if (volts == notApplicable && amps == notApplicable && wireFeed == notApplicable) {
        return render(phrases::transferNotRecommended, {{"transfer", heading}});
    }
    // Volts and amps have a phrase of their own for "n/a", so one can be missing while the other
    // is given. The wire feed leaves that case to valueWithUnit().
    const std::string voltsWords = volts == notApplicable
                                       ? translated(phrases::voltsNotRecommended)
                                       : render(phrases::voltsValue, {{"value", range(volts)}});
    const std::string ampsWords = amps == notApplicable
                                      ? translated(phrases::ampsNotRecommended)
                                      : render(phrases::ampsValue, {{"value", range(amps)}});
    return render(phrases::transferSettings,
                  {{"transfer", heading},
                   {"volts", voltsWords},
                   {"amps", ampsWords},
                   {"wireFeed", valueWithUnit(wireFeed, wireFeedUnit())}});
}

// Indexed by the numeric value of the box, like BoxTexts, so the words must stay in the order of
// the Box values.
constexpr std::array<Phrase, allBoxes.size()> boxWords{
    phrases::materialWord, phrases::thicknessWord, phrases::gasWord, phrases::electrodeWord};

}  // namespace

OutputTexts outputTextsOf(const MainWindowPort& window) {
    OutputTexts texts;
    for (const OutputField field : allOutputFields) {
        // An owned copy, so the snapshot keeps its text when the window changes and can be
        // compared later.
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

std::string spokenUnit(TravelUnit unit) {
    return translated(unitWords(unit));
}

std::string spokenOutput(OutputField field, std::string_view written, TravelUnit unit) {
    const std::string shown = shownOutput(field, written);
    // A view into `shown`, which therefore has to stay alive to the end of the function.
    const std::string_view text = shown;
    // This must come before transferOf(), which has no transfer for the travel speed and would
    // return the null pointer that is dereferenced below.
    if (field == OutputField::TravelSpeedText) {
        if (text == notApplicable) {
            return translated(phrases::spokenTravelNotGiven);
        }
        return render(phrases::spokenTravel, {{"value", valueWithUnit(text, unitWords(unit))}});
    }
    const Transfer* transfer = transferOf(field);
    // The deposition sentence is the default, used when the field is none of the transfer's volts,
    // amps or wire feed.
    Phrase sentence = phrases::spokenDeposition;
    std::string value;
    if (field == transfer->volts) {
        sentence = phrases::spokenVolts;
        value = valueWithUnit(text, std::nullopt);
    } else if (field == transfer->amps) {
        sentence = phrases::spokenAmps;
        value = valueWithUnit(text, std::nullopt);
    } else if (field == transfer->wireFeed) {
        sentence = phrases::spokenWireFeed;
        value = valueWithUnit(text, wireFeedUnit());
    } else {
        // deposition() hands back a text without a known unit unchanged, so "n/a" has to be caught
        // here.
        value = text == notApplicable ? translated(phrases::notRecommended) : deposition(text);
    }
    return render(sentence, {{"transfer", translated(transfer->name)}, {"value", value}});
}

std::string resultsMessage(const OutputTexts& written, TravelUnit unit, std::string_view reason) {
    const OutputTexts outputs = shownTexts(written);
    if (noSettings(outputs)) {
        // A given reason replaces the general phrase rather than adding to it.
        return reason.empty() ? translated(phrases::noSettings) : std::string(reason);
    }
    const std::string travel = travelSentence(at(outputs, OutputField::TravelSpeedText), unit);
    if (noRecommendation(outputs) && !reason.empty()) {
        // Only the travel speed is shown: why there are no settings, then it.
        return render(phrases::sentenceNext, {{"said", reason}, {"next", travel}});
    }
    std::string message;
    // Without a reason, results that show only a travel speed come this way too, and each transfer
    // is then said to be not recommended.
    for (const Transfer& transfer : transfers) {
        const std::string sentence = transferSentence(transfer, outputs);
        message = message.empty()
                      ? sentence
                      : render(phrases::sentenceNext, {{"said", message}, {"next", sentence}});
    }
    message = render(phrases::sentenceNext, {{"said", message}, {"next", travel}});

    std::string rates;
    for (const Transfer& transfer : transfers) {
        const std::string_view rate = at(outputs, transfer.deposition);
        // A transfer without a rate is passed over in silence. If neither has one, `rates` stays
        // empty and the message ends with the travel speed.
        if (rate != notApplicable) {
            const std::string one =
                render(phrases::transferRate,
                       {{"transfer", translated(transfer.name)}, {"rate", deposition(rate)}});
            rates =
                rates.empty() ? one : render(phrases::ratesNext, {{"rates", rates}, {"rate", one}});
        }
    }
    if (!rates.empty()) {
        message = render(phrases::depositionRates, {{"results", message}, {"rates", rates}});
    }
    return message;
}

// The starting values are the baseline: the first settle() reports only what differs from them.
ResultsAnnouncer::ResultsAnnouncer(OutputTexts outputs, BoxTexts boxes, std::string reason)
    : m_outputs(std::move(outputs)), m_boxes(std::move(boxes)), m_reason(std::move(reason)) {}

std::optional<std::string> ResultsAnnouncer::settle(const OutputTexts& outputs,
                                                    const BoxTexts& boxes, TravelUnit unit,
                                                    std::string_view reason) {
    std::vector<std::string> cleared;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Only the change to the placeholder counts. A box that already showed it last time is not
        // announced again, so this has to run before m_boxes is overwritten.
        if (boxes[i] == pleaseSpecify && m_boxes[i] != pleaseSpecify) {
            cleared.push_back(translated(boxWords[i]));
        }
    }
    m_boxes = boxes;

    std::vector<std::string> parts;
    if (!cleared.empty()) {
        parts.push_back(capitalised(render(phrases::cleared, {{"boxes", listed(cleared)}})));
    }
    // A new reason for the same "n/a" is news: what was mistyped, or which
    // box comes next.
    const bool reasonChanged = reason != m_reason && noRecommendation(outputs);
    // Kept even when nothing is said about it: a reason that changes while settings are shown is
    // not announced, nor does it count as new in a later call.
    m_reason = std::string(reason);
    if (outputs != m_outputs || reasonChanged) {
        // Starts false when only the reason is new, which leads to the full message. Otherwise it
        // stays true as long as each field but the travel speed equals its old text: new volts
        // make it false, a new travel speed alone does not.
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
    // No value tells the caller that there is nothing to announce, as opposed to an empty message.
    if (parts.empty()) {
        return std::nullopt;
    }
    // Cleared boxes were added first, so they are heard before the results that follow from them.
    std::string message = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        message = render(phrases::announcementNext, {{"said", message}, {"next", parts[i]}});
    }
    return message;
}

}  // namespace quorvane
