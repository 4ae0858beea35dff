#include "printed_page.h"

#include "settings_card.h"

namespace quorvane {

PrintedPage settingsPage(const MainWindowPort& window, std::int16_t wireType,
                         std::string_view program, std::string_view date, std::string_view reason) {
    const SettingsSheet sheet = settingsSheet(window, wireType);
    PrintedPage page;
    page.heading = {std::string(program) + ", settings", std::string(date), sheet.choiceLine};
    for (const SettingsLine& line : sheet.lines) {
        page.table.push_back({line.label, line.shortCircuit, line.spray.value_or("")});
    }
    if (!hasRecommendation(window)) {
        page.notes.emplace_back(noRecommendationLine);
        if (!reason.empty()) {
            page.notes.emplace_back(reason);
        }
    }
    page.notes.emplace_back(startingPointNote);
    return page;
}

PrintedPage chartPage(const SettingsChart& chart, std::string_view program, std::string_view date) {
    PrintedPage page;
    page.heading = {std::string(program) + ", settings chart", chart.heading(), std::string(date)};
    std::vector<std::string> header{"Thickness"};
    header.insert(header.end(), chart.electrodes.begin(), chart.electrodes.end());
    page.table.push_back(std::move(header));
    for (std::size_t row = 0; row < chart.thicknesses.size(); ++row) {
        std::vector<std::string> cells{chart.thicknesses[row]};
        for (std::size_t column = 0; column < chart.electrodes.size(); ++column) {
            std::string text;
            for (const std::string& line : chart.cell(row, column).lines) {
                text.append(text.empty() ? "" : "\n").append(line);
            }
            cells.push_back(std::move(text));
        }
        page.table.push_back(std::move(cells));
    }
    page.notes = {std::string(chartLegend), std::string(startingPointNote)};
    return page;
}

}  // namespace quorvane
