/*
 * Builds a chart of a whole section from the table's rows, without reading the window.
 * settingsChart settles the gas first, then looks up each pair of thickness and electrode with it
 * and has cellOf turn the row into shown lines and a spoken text. chartGases and followedGas put a
 * gas text through the same offeredGas call, so they compare gases in the form the chart uses.
 * Texts depend on the unit view at the time of the call, so a chart has to be built again after
 * the view changes.
 */
#include "settings_chart.h"

#include <algorithm>
#include <cctype>

#include "metric_view.h"
#include "phrases.h"
#include "polarity.h"

namespace quorvane {

namespace {

// "21 - 22" read aloud: "21 to 22".
std::string spokenRange(std::string_view range) {
    // Only the first dash splits the text: in "21 - 22" it is found at 2, so low is "21" and high
    // starts at 2 + 3 = 5, "22". A text without a dash is read as it stands.
    constexpr std::string_view dash = " - ";
    if (const std::size_t at = range.find(dash); at != std::string_view::npos) {
        return render(phrases::spokenRange,
                      {{"low", range.substr(0, at)}, {"high", range.substr(at + dash.size())}});
    }
    return std::string(range);
}

ChartCell cellOf(const ParameterRow* row) {
    ChartCell cell;
    // A missing row and a row that is not live give the same cell, with recommended left false.
    if (row == nullptr || !isLive(row->kind)) {
        cell.lines.emplace_back(notApplicable);
        cell.spoken = translated(phrases::chartNoRecommendation);
        return cell;
    }
    cell.recommended = true;
    const bool metric = unitView() == UnitView::Metric;
    // Converted once and used for both the shown line and the speech, so the two give the same
    // figures.
    const std::string wireFeedSC = shownOutput(OutputField::WireFeedSC, row->wireFeedSC);
    const std::string wireFeedSP = shownOutput(OutputField::WireFeedSP, row->wireFeedSP);
    std::vector<std::string> spoken;
    // A row may have both kinds of settings; short circuit then comes first in the lines and in
    // the speech.
    if (hasShortCircuit(row->kind)) {
        cell.lines.push_back(render(phrases::chartShortCircuitLine,
                                    {{"volts", row->voltsSC}, {"wireFeed", wireFeedSC}}));
        spoken.push_back(render(
            metric ? phrases::chartSpokenShortCircuitMetric : phrases::chartSpokenShortCircuit,
            {{"volts", spokenRange(row->voltsSC)}, {"wireFeed", spokenRange(wireFeedSC)}}));
    }
    if (hasSpray(row->kind)) {
        cell.lines.push_back(
            render(phrases::chartSprayLine, {{"volts", row->voltsSP}, {"wireFeed", wireFeedSP}}));
        spoken.push_back(
            render(metric ? phrases::chartSpokenSprayMetric : phrases::chartSpokenSpray,
                   {{"volts", spokenRange(row->voltsSP)}, {"wireFeed", spokenRange(wireFeedSP)}}));
    }
    // The first part is taken as it is and a later one is joined on by the phrase, so a single
    // part gets no separator.
    for (const std::string& part : spoken) {
        cell.spoken = cell.spoken.empty() ? part
                                          : render(phrases::chartSpokenNext,
                                                   {{"said", cell.spoken}, {"next", part}});
    }
    return cell;
}

}  // namespace

std::string SettingsChart::heading() const {
    if (gas.empty()) {
        return render(phrases::chartAnyGas, {{"section", title}});
    }
    return render(phrases::chartGas,
                  {{"section", title}, {"gas", shownItem(Box::Gas, gas, section)}});
}

std::string chartLegendText() {
    return translated(unitView() == UnitView::Metric ? phrases::chartLegendMetric
                                                     : phrases::chartLegend);
}

SettingsChart settingsChart(const SelectedSection& section, std::string_view gas) {
    SettingsChart chart;
    if (!section) {
        return chart;
    }
    chart.title = translated(phrases::sectionContext, section.name);
    chart.section = section.section;
    // front() needs a text that is not empty, and toupper needs a value in the range of unsigned
    // char, hence the test and the cast.
    if (!chart.title.empty()) {
        chart.title.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(chart.title.front())));
    }
    // Where the gas is not in the key, chart.gas stays empty, which heading() takes as the sign
    // for "any gas".
    if (section.keyHasGas) {
        chart.gas = std::string(section.section->offeredGas(gas));
    }
    chart.polarity = sectionPolarity(*section.section, gas);
    chart.thicknesses.assign(section.thicknesses.begin(), section.thicknesses.end());
    chart.electrodes.assign(section.electrodes.begin(), section.electrodes.end());
    chart.cells.reserve(chart.thicknesses.size() * chart.electrodes.size());
    // Thickness has to be the outer loop, and each pair must add a cell even without a row,
    // because cell() computes its index. With 3 electrodes, row 2 and column 1 is cell 2 * 3 + 1 =
    // 7.
    for (const std::string& thickness : chart.thicknesses) {
        for (const std::string& electrode : chart.electrodes) {
            const ParameterRow* row = section.section->find(thickness, chart.gas, electrode);
            chart.cells.push_back(cellOf(row));
        }
    }
    return chart;
}

std::vector<std::string> chartGases(const SelectedSection& section, std::string_view gas) {
    std::vector<std::string> gases;
    if (!section) {
        return gases;
    }
    if (!section.keyHasGas) {
        gases.emplace_back();
        return gases;
    }
    const std::string_view first = section.section->offeredGas(gas);
    // A gas outside the section's list gets no page, and the loop below then adds the whole list
    // in its own order. For gases A, B, C and a first gas B the result is B, A, C.
    if (std::find(section.gases.begin(), section.gases.end(), first) != section.gases.end()) {
        gases.emplace_back(first);
    }
    for (const std::string_view other : section.gases) {
        if (other != first) {
            gases.emplace_back(other);
        }
    }
    return gases;
}

std::optional<std::string_view> followedGas(const SelectedSection& section,
                                            std::string_view mainGas) {
    if (!section || !section.keyHasGas) {
        return std::nullopt;
    }
    // Mapped before the comparison, so that an accepted alternative text is found under the gas it
    // stands for.
    const std::string_view offered = section.section->offeredGas(mainGas);
    if (std::find(section.gases.begin(), section.gases.end(), offered) == section.gases.end()) {
        return std::nullopt;
    }
    return offered;
}

}  // namespace quorvane
