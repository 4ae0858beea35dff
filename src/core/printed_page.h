#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings_chart.h"
#include "window_port.h"

namespace quorvane {

// Every text of a page is in the language on screen: the note that every
// printed page of settings carries (phrases::startingPointNote), the line a
// page of settings carries when the choice has none
// (phrases::noRecommendationLine) and the chart's legend
// (phrases::chartLegend in the window, phrases::chartPaperLegend on paper)
// are phrases of src/core/phrases.h.

// A page to print: lines above a table, the table, lines below it.
struct PrintedPage {
    // The first line is the page's title.
    std::vector<std::string> heading;
    // The first row is the header row. A cell of several lines has them
    // separated by '\n'.
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> notes;
    // How many rows after the header row hold the figures read from across
    // the shop, printed in the largest text of the page.
    std::size_t largeRows = 0;
    // The labels of the lines left blank under the notes, to fill in by hand.
    std::vector<std::string> record;
};

// The settings of the choice on screen, as the settings card has them: the
// choice line heads the page, then `program` ("Quorvane 1.2.0") and `date`
// ("2026-12-22"); the table is the card's, its volts, amps and wire feed
// rows large; the travel speed line has an empty spray cell. Under the
// notes, a weld record: job, welder, machine, wire classification, gas flow,
// notes, date checked. A choice without a recommendation says so in the notes,
// followed by `reason`, why not (see noRecommendationReason), if not empty;
// then the `polarity` (see polarityText), if not empty.
[[nodiscard]] PrintedPage settingsPage(const MainWindowPort& window, std::int16_t wireType,
                                       std::string_view program, std::string_view date,
                                       std::string_view reason = {}, std::string_view polarity = {},
                                       const Section* section = nullptr);

// The chart: its section and gas as the title, then `program` and `date`;
// a row of electrodes over one row a thickness, the legend and the polarity.
[[nodiscard]] PrintedPage chartPage(const SettingsChart& chart, std::string_view program,
                                    std::string_view date);

// The section's chart for every gas it has, a page each, in the order of
// chartGases (`gas`, the chart's own, first); where there are several pages,
// each says under its date which page of how many it is ("Page 2 of 3").
// None where there is no section.
[[nodiscard]] std::vector<PrintedPage> chartPages(const SelectedSection& section,
                                                  std::string_view gas, std::string_view program,
                                                  std::string_view date);

}  // namespace quorvane
