/*
 * Lays out settings and charts as pages of plain text cells, with headings above the table and
 * notes below it. One path turns the window's settings sheet into a single page with a weld
 * record; the other turns a section into one chart page for each gas, building each chart just
 * before its page. Wording is translated while a page is built, so a finished page holds text in
 * the language of that moment.
 */
#include "printed_page.h"

#include <array>
#include <charconv>

#include "metric_view.h"
#include "phrases.h"
#include "polarity.h"
#include "settings_card.h"

namespace quorvane {

PrintedPage settingsPage(const MainWindowPort& window, std::int16_t wireType,
                         std::string_view program, std::string_view date, std::string_view reason,
                         std::string_view polarity, const Section* section) {
    const SettingsSheet sheet = settingsSheet(window, wireType, section);
    PrintedPage page;
    page.heading = {sheet.choiceLine, render(phrases::settingsPageTitle, {{"program", program}}),
                    std::string(date)};
    for (const SettingsLine& line : sheet.lines) {
        // An absent spray value becomes an empty cell, which keeps three cells in each row. No
        // header is added here, so the first of the sheet's lines serves as the header row.
        page.table.push_back({line.label, line.shortCircuit, line.spray.value_or("")});
    }
    if (!hasRecommendation(window)) {
        page.notes.push_back(translated(phrases::noRecommendationLine));
        if (!reason.empty()) {
            page.notes.emplace_back(reason);
        }
    }
    if (!polarity.empty()) {
        page.notes.push_back(polarityLine(polarity));
    }
    page.notes.push_back(translated(phrases::startingPointNote));
    // Volts, amps and the wire feed speed in both units.
    page.largeRows = 4;
    for (const Phrase label : {phrases::recordJob, phrases::recordWelder, phrases::recordMachine,
                               phrases::recordWireClassification, phrases::recordGasFlow,
                               phrases::recordNotes, phrases::recordDateChecked}) {
        page.record.push_back(translated(label));
    }
    return page;
}

PrintedPage chartPage(const SettingsChart& chart, std::string_view program, std::string_view date) {
    PrintedPage page;
    // The section and gas head the page: a sheet of several printed at once
    // is told from the others by its gas.
    page.heading = {chart.heading(), render(phrases::chartPageTitle, {{"program", program}}),
                    std::string(date)};
    std::vector<std::string> header{translated(phrases::thicknessHeader)};
    for (const std::string& electrode : chart.electrodes) {
        // Electrodes and thicknesses pass through shownItem for display, while the chart keeps its
        // own texts. The header gets one cell more than there are electrodes, matching the
        // thickness cell that starts each row below.
        header.push_back(shownItem(Box::Electrode, electrode, chart.section));
    }
    page.table.push_back(std::move(header));
    for (std::size_t row = 0; row < chart.thicknesses.size(); ++row) {
        std::vector<std::string> cells{
            shownItem(Box::Thickness, chart.thicknesses[row], chart.section)};
        for (std::size_t column = 0; column < chart.electrodes.size(); ++column) {
            std::string text;
            for (const std::string& line : chart.cell(row, column).lines) {
                // The separator goes in only once there is text before it, so lines a and b give
                // "a\nb" with no break at either end.
                text.append(text.empty() ? "" : "\n").append(line);
            }
            cells.push_back(std::move(text));
        }
        page.table.push_back(std::move(cells));
    }
    // The cells arrive as finished text, but the legend's unit is read here, so the chart must
    // have been built under the same unit view.
    page.notes = {translated(unitView() == UnitView::Metric ? phrases::chartPaperLegendMetric
                                                            : phrases::chartPaperLegend)};
    if (!chart.polarity.empty()) {
        page.notes.push_back(polarityLine(chart.polarity));
    }
    page.notes.push_back(translated(phrases::startingPointNote));
    return page;
}

namespace {

std::string countText(std::size_t count) {
    // A 64-bit count has at most 20 digits, so 24 characters hold it. std::to_chars writes no
    // terminating null, which is why the string is built from the start and end pointers.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), count);
    return {digits.data(), result.ptr};
}

}  // namespace

std::vector<PrintedPage> chartPages(const SelectedSection& section, std::string_view gas,
                                    std::string_view program, std::string_view date) {
    const std::vector<std::string> gases = chartGases(section, gas);
    std::vector<PrintedPage> pages;
    pages.reserve(gases.size());
    const std::string count = countText(gases.size());
    for (const std::string& each : gases) {
        PrintedPage page = chartPage(settingsChart(section, each), program, date);
        if (gases.size() > 1) {
            // The page is not yet in the list, so its number is the list's size plus one: with
            // three gases the first reads "Page 1 of 3". A single page gets no such line.
            page.heading.push_back(render(
                phrases::pageOfPages, {{"page", countText(pages.size() + 1)}, {"pages", count}}));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace quorvane
