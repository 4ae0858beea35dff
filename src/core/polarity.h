#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parameter_table.h"
#include "window_port.h"

namespace quorvane {

// The polarity to set for the choice on screen, in the language on screen,
// from the section that the wire type and the material box select and the
// gas box: "DCEP (electrode positive)" for solid wire. Where the gas (or,
// for solid wire, the material) is not yet one of the list, every polarity
// that the choice could still come to is given, each once, in list order:
// flux-cored wire with the gas box at "Please Specify" gives the
// self-shielded and the gas-shielded polarity.
[[nodiscard]] std::string polarityText(const MainWindowPort& window, const ParameterTable& table,
                                       std::int16_t wireType);

// The polarity of one section for a gas text (an accepted alternative reads
// as the text it stands for); every polarity of the section where the gas is
// none of those it lists.
[[nodiscard]] std::string sectionPolarity(const Section& section, std::string_view gas);

// The polarity as a line of its own: "Polarity: DCEP (electrode positive)".
[[nodiscard]] std::string polarityLine(std::string_view polarity);

}  // namespace quorvane
