#pragma once

#include "core/parameter_table.h"

namespace quorvane {

// The four sections of the recommendation data, with their offered lists.
[[nodiscard]] const Section& steelSection();
[[nodiscard]] const Section& stainlessSection();
[[nodiscard]] const Section& aluminumSection();
[[nodiscard]] const Section& fluxSection();

// All 308 rows.
[[nodiscard]] const ParameterTable& parameterTable();

}  // namespace quorvane
