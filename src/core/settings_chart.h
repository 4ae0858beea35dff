#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "section_choice.h"

namespace quorvane {

// One cell of the chart: the settings of one thickness and electrode.
struct ChartCell {
    // As shown, one a line, the wire feed in the view's unit: "S.C. 21 - 22 /
    // 280 - 300" ("S.C. 21 - 22 / 7.1 - 7.6" in the metric view) where the row has
    // short-circuit settings, "Spray 23 - 24 / 320 - 340" where it has spray
    // settings, or the one line "n/a" where there is no recommendation (an
    // n/a row, or no row at all).
    std::vector<std::string> lines;
    // As read aloud, with its units and without its headers (which a screen
    // reader says where they change): "short circuit 21 to 22 volts, wire
    // feed 280 to 300 inches per minute; spray ...", or "no recommendation".
    std::string spoken;
    bool recommended = false;
};

// A section's settings for one gas, every thickness of its list by every
// electrode of its list, in list order.
struct SettingsChart {
    std::string title;  // the section as shown: "Solid wire on steel"
    // The section, whose lists the thicknesses and electrodes are.
    const Section* section = nullptr;
    // The gas the rows are read for; empty where the rows take any gas.
    std::string gas;
    // The keys of the rows and columns; shownItem gives their headers.
    std::vector<std::string> thicknesses;
    std::vector<std::string> electrodes;
    std::vector<ChartCell> cells;  // row by row
    // The polarity to set for the section and gas (see sectionPolarity).
    std::string polarity;

    [[nodiscard]] const ChartCell& cell(std::size_t row, std::size_t column) const {
        return cells.at((row * electrodes.size()) + column);
    }
    // "Solid wire on steel, gas CO2", or "Solid wire on aluminum, any gas".
    [[nodiscard]] std::string heading() const;
};

// The legend under the chart in the window, in the view's unit.
[[nodiscard]] std::string chartLegendText();

// The chart of a section for a gas text (ignored where the rows take any gas;
// an accepted alternative text reads as the text it stands for).
[[nodiscard]] SettingsChart settingsChart(const SelectedSection& section, std::string_view gas);

// The gases that a section's chart is printed for, a page each: `gas`, the
// chart's own (see SettingsChart::gas), first where it is one of the
// section's, then the section's other gases in list order; the one empty gas
// where the rows take any gas; none where there is no section.
[[nodiscard]] std::vector<std::string> chartGases(const SelectedSection& section,
                                                  std::string_view gas);

// The main window's gas as the chart takes it: the offered text of one of the
// section's gases; nothing where it is none of them (the chart then shows a
// gas of its own choosing) or where the rows take any gas.
[[nodiscard]] std::optional<std::string_view> followedGas(const SelectedSection& section,
                                                          std::string_view mainGas);

}  // namespace quorvane
