#pragma once

#include <array>

#include "core/parameter_table.h"

namespace quorvane {

// Sheet steel by the Manufacturers' Standard Gauge.
inline constexpr std::array<SheetGauge, 6> steelGauges{{
    {"22 ga", 299},
    {"20 ga", 359},
    {"18 ga", 478},
    {"16 ga", 598},
    {"14 ga", 747},
    {"12 ga", 1046},
}};

// Stainless sheet by its own gauge table, thicker than steel's at the same
// gauge: 16 ga is 0.0625 in (1.59 mm), not steel's 0.0598 in (1.52 mm).
inline constexpr std::array<SheetGauge, 3> stainlessGauges{{
    {"18 ga", 500},
    {"16 ga", 625},
    {"14 ga", 781},
}};

// Solid and flux-cored wire as the trade sells it by metric size.
inline constexpr std::array<WireSize, 6> nominalWireSizes{{
    {".030", 8},
    {".035", 9},
    {".045", 12},
    {".052", 13},
    {".063", 16},
    {".094", 24},
}};

// The gases whose proportions the tables give; "HE + AR + CO2" and "None"
// have no designation.
inline constexpr std::array<GasDesignation, 4> gasDesignations{{
    {"CO2", "C1"},
    {"AR 75% / CO2 25%", "M21"},
    {"AR 98% / CO2 2%", "M12"},
    {QUORVANE_KEY("Box items", "ARGON"), "I1"},
}};

}  // namespace quorvane
