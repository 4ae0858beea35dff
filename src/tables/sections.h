#pragma once

#include "core/parameter_table.h"

namespace quorvane {

// The sections of the recommendation data, each with its offered lists, in a
// source of its own; parameterTable() lists them.
[[nodiscard]] const Section& steelSection();
[[nodiscard]] const Section& stainlessSection();
[[nodiscard]] const Section& aluminumSection();
[[nodiscard]] const Section& fluxSection();

// Every section, each once, with its 308 rows.
[[nodiscard]] const ParameterTable& parameterTable();

}  // namespace quorvane
