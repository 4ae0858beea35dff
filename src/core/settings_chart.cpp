#include "settings_chart.h"

#include <algorithm>
#include <cctype>

namespace quorvane {

namespace {

// "21 - 22" read aloud: "21 to 22".
std::string spokenRange(std::string_view range) {
    std::string text(range);
    constexpr std::string_view dash = " - ";
    if (const std::size_t at = text.find(dash); at != std::string::npos) {
        text.replace(at, dash.size(), " to ");
    }
    return text;
}

std::string shownLine(std::string_view transfer, std::string_view volts,
                      std::string_view wireFeed) {
    std::string line(transfer);
    line.append(" ").append(volts).append(" / ").append(wireFeed);
    return line;
}

std::string spokenPart(std::string_view transfer, std::string_view volts,
                       std::string_view wireFeed) {
    std::string part(transfer);
    part.append(" ").append(spokenRange(volts)).append(" volts, wire feed ");
    part.append(spokenRange(wireFeed)).append(" inches per minute");
    return part;
}

ChartCell cellOf(const ParameterRow* row) {
    ChartCell cell;
    if (row == nullptr || !isLive(row->kind)) {
        cell.lines.emplace_back(notApplicable);
        cell.spoken.append("no recommendation");
        return cell;
    }
    cell.recommended = true;
    std::vector<std::string> spoken;
    if (hasShortCircuit(row->kind)) {
        cell.lines.push_back(shownLine("S.C.", row->voltsSC, row->wireFeedSC));
        spoken.push_back(spokenPart("short circuit", row->voltsSC, row->wireFeedSC));
    }
    if (hasSpray(row->kind)) {
        cell.lines.push_back(shownLine("Spray", row->voltsSP, row->wireFeedSP));
        spoken.push_back(spokenPart("spray", row->voltsSP, row->wireFeedSP));
    }
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        cell.spoken.append(i == 0 ? "" : "; ").append(spoken[i]);
    }
    return cell;
}

}  // namespace

std::string SettingsChart::heading() const {
    std::string text = title;
    if (gas.empty()) {
        text.append(", any gas");
    } else {
        text.append(", gas ").append(gas);
    }
    return text;
}

SettingsChart settingsChart(const SelectedSection& section, std::string_view gas) {
    SettingsChart chart;
    if (!section) {
        return chart;
    }
    chart.title = std::string(section.name);
    if (!chart.title.empty()) {
        chart.title.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(chart.title.front())));
    }
    if (section.keyHasGas) {
        chart.gas = std::string(section.section->offeredGas(gas));
    }
    chart.thicknesses.assign(section.thicknesses.begin(), section.thicknesses.end());
    chart.electrodes.assign(section.electrodes.begin(), section.electrodes.end());
    chart.cells.reserve(chart.thicknesses.size() * chart.electrodes.size());
    for (const std::string& thickness : chart.thicknesses) {
        for (const std::string& electrode : chart.electrodes) {
            const ParameterRow* row = section.section->find(thickness, chart.gas, electrode);
            chart.cells.push_back(cellOf(row));
        }
    }
    return chart;
}

std::optional<std::string_view> followedGas(const SelectedSection& section,
                                            std::string_view mainGas) {
    if (!section || !section.keyHasGas) {
        return std::nullopt;
    }
    const std::string_view offered = section.section->offeredGas(mainGas);
    if (std::find(section.gases.begin(), section.gases.end(), offered) == section.gases.end()) {
        return std::nullopt;
    }
    return offered;
}

}  // namespace quorvane
