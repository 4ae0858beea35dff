/*
 * Turns what the window shows into a sheet of texts, then lays that sheet out as plain text.
 * settingsSheet reads the boxes and output fields through the port and never changes them;
 * settingsCard takes its result, measures the columns and pads them with blanks. Both units of
 * each wire feed and deposition figure are in the sheet, and the unit view decides just which
 * comes first. The reason line depends on the window's output texts, not on the sheet.
 */
#include "settings_card.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "lookup_state.h"
#include "metric.h"
#include "metric_view.h"
#include "parameter_table.h"
#include "phrases.h"
#include "polarity.h"

namespace quorvane {

namespace {

// A shown text without its unit: the part before suffix, or the text itself.
std::string withoutUnit(std::string_view text, std::string_view suffix) {
    // A text that does not end in the suffix, such as "n/a", passes through whole, so callers need
    // not test for it first.
    if (text.ends_with(suffix)) {
        text.remove_suffix(suffix.size());
    }
    return std::string(text);
}

// How many characters a UTF-8 text takes on a line of fixed-width type: one
// for each character, however many bytes it has, so that a label with an
// accented letter lines its figures up with the others.
std::size_t columns(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. "é" is C3 A9: C3 masks
    // to C0 and counts, A9 masks to 80 and does not, which gives one column for two bytes.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// The metric equivalent of a shown text without its unit, or "n/a" where the
// text has none (as where it reads "n/a").
std::string metricValue(const std::optional<std::string>& metric, std::string_view unit) {
    return metric ? withoutUnit(*metric, unit) : std::string(notApplicable);
}

}  // namespace

SettingsSheet settingsSheet(const MainWindowPort& window, std::int16_t wireType,
                            const Section* section) {
    const auto out = [&window](OutputField field) { return window.outputText(field); };
    const auto box = [&window](Box b) { return window.choiceBox(b).text(); };

    SettingsSheet sheet;
    std::string& card = sheet.choiceLine;
    // Any wire type other than fluxCoredWire is named as solid wire.
    card = translated(wireType == fluxCoredWire ? phrases::fluxCore : phrases::solidWire);
    for (const Box b : allBoxes) {
        // Flux-cored wire has no material: its rows never read the box.
        if (b == Box::Material && wireType == fluxCoredWire) {
            continue;
        }
        // The list so far goes back in as "list" on each pass, so the phrase alone decides the
        // separator: "Solid Wire" and "Steel" become "Solid Wire, Steel", which is then the list
        // for the thickness.
        card = render(phrases::listNext, {{"list", card}, {"item", shownItem(b, box(b), section)}});
    }

    constexpr std::string_view metresPerMinute = " m/min";
    constexpr std::string_view kilogramsPerHour = " kg/h";
    // The two leading blanks count: the suffix has to match the end of the output text exactly, or
    // the unit stays in the figure.
    constexpr std::string_view poundsPerHour = "  lbs/hr";
    // These views hold until the fields are next set, and nothing here sets them.
    const std::string_view scDeposition = out(OutputField::DepRateSCText);
    const std::string_view spDeposition = out(OutputField::DepRateSPText);
    SettingsLine wireFeedInches{translated(phrases::cardWireFeedInches),
                                std::string(out(OutputField::WireFeedSC)),
                                std::string(out(OutputField::WireFeedSP))};
    SettingsLine wireFeedMetres{
        translated(phrases::cardWireFeedMetres),
        metricValue(metricWireFeed(out(OutputField::WireFeedSC)), metresPerMinute),
        metricValue(metricWireFeed(out(OutputField::WireFeedSP)), metresPerMinute)};
    SettingsLine depositionPounds{translated(phrases::cardDepositionPounds),
                                  withoutUnit(scDeposition, poundsPerHour),
                                  withoutUnit(spDeposition, poundsPerHour)};
    // The conversion gets the output text with its pounds unit still on; the stripped text goes
    // into the pounds line alone.
    SettingsLine depositionKilograms{translated(phrases::cardDepositionKilograms),
                                     metricValue(metricDeposition(scDeposition), kilogramsPerHour),
                                     metricValue(metricDeposition(spDeposition), kilogramsPerHour)};
    // The view's own unit first.
    const bool metric = unitView() == UnitView::Metric;
    // The heading is an ordinary line with an empty label, so its column names take part in the
    // width measurement like the figures below it.
    sheet.lines.push_back(
        {"", translated(phrases::cardShortCircuit), translated(phrases::cardSpray)});
    sheet.lines.push_back({translated(phrases::cardVolts), std::string(out(OutputField::VoltsSC)),
                           std::string(out(OutputField::VoltsSP))});
    sheet.lines.push_back({translated(phrases::cardAmps), std::string(out(OutputField::AmpsSC)),
                           std::string(out(OutputField::AmpsSP))});
    // The line for the view's own unit is copied in and the other is moved in after it. Each
    // object is thus moved from at most once, and not read afterwards.
    sheet.lines.push_back(metric ? wireFeedMetres : wireFeedInches);
    sheet.lines.push_back(metric ? std::move(wireFeedInches) : std::move(wireFeedMetres));
    sheet.lines.push_back(metric ? depositionKilograms : depositionPounds);
    sheet.lines.push_back(metric ? std::move(depositionPounds) : std::move(depositionKilograms));
    // Without a spray text, settingsCard ends this line right after the speed, with no padding
    // behind it.
    sheet.lines.push_back(
        {render(phrases::cardTravelSpeed, {{"unit", unitCaption(window.chosenUnit())}}),
         std::string(out(OutputField::TravelSpeedText)), std::nullopt});
    return sheet;
}

// Travel speed is left out because a row without settings can still carry one, as some "n/a" rows
// of the aluminum table do with 26. An empty text differs from "n/a" and so counts as a setting.
bool hasRecommendation(const MainWindowPort& window) {
    return std::any_of(allOutputFields.begin(), allOutputFields.end(), [&window](OutputField f) {
        return f != OutputField::TravelSpeedText && window.outputText(f) != notApplicable;
    });
}

std::string settingsCard(const MainWindowPort& window, std::int16_t wireType,
                         std::string_view reason, std::string_view polarity,
                         const Section* section) {
    const SettingsSheet sheet = settingsSheet(window, wireType, section);
    const std::vector<SettingsLine>& lines = sheet.lines;
    std::string card = sheet.choiceLine;
    card.push_back('\n');

    constexpr std::size_t gap = 2;
    std::size_t labelWidth = 0;
    std::size_t shortCircuitWidth = 0;
    // All widths must be known before the first line is written. A line without a spray text has
    // nothing to its right, so its figure does not widen the short-circuit column.
    for (const SettingsLine& line : lines) {
        labelWidth = std::max(labelWidth, columns(line.label));
        if (line.spray) {
            shortCircuitWidth = std::max(shortCircuitWidth, columns(line.shortCircuit));
        }
    }
    for (const SettingsLine& line : lines) {
        card.append(line.label);
        // labelWidth is at least the width of each label, so the unsigned subtraction cannot wrap.
        // With a widest label of 20 columns, "Volts" gets 20 + 2 - 5 = 17 blanks.
        card.append(labelWidth + gap - columns(line.label), ' ');
        card.append(line.shortCircuit);
        if (line.spray) {
            // Under "Short circuit", 13 columns wide, "21 - 22" gets 13 + 2 - 7 = 8 blanks.
            card.append(shortCircuitWidth + gap - columns(line.shortCircuit), ' ');
            card.append(*line.spray);
        }
        card.push_back('\n');
    }
    if (!polarity.empty()) {
        card.append(polarityLine(polarity));
        card.push_back('\n');
    }
    // A reason passed in while any setting is on screen is dropped, so callers may pass it without
    // checking.
    if (!reason.empty() && !hasRecommendation(window)) {
        card.append(reason);
        card.push_back('\n');
    }
    return card;
}

}  // namespace quorvane
