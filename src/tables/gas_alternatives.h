#pragma once

#include <array>

#include "core/parameter_table.h"

namespace quorvane {

// The argon-rich mix was once offered as "AR 2% / CO2 98%", a wording that
// has it the wrong way round (only an argon-rich mix gives spray transfer).
// That text still finds the mix's rows in the steel and stainless sections,
// so that typed habits and scripts keep working.
inline constexpr std::array<AlternativeText, 1> mixedGasAlternatives{{
    {"AR 2% / CO2 98%", "AR 98% / CO2 2%"},
}};

}  // namespace quorvane
