// clang-format off
// A section whose rows break the rules of the data does not build. Compiled
// by the tests with QUORVANE_BAD_ROW set to the fault to show (or to 0, the
// good rows, which must build).
#include <array>

#include "core/parameter_table.h"

namespace {

using namespace quorvane::rows;
using quorvane::ParameterRow;

#if QUORVANE_BAD_ROW == 1
// A wire feed text that is not "LOW - HIGH".
constexpr ParameterRow bad{"1/8", "CO2", ".035", "21 - 22", "160 - 170", "280 to 300", na, na, na, 26, 3648, 0};
#elif QUORVANE_BAD_ROW == 2
// A short-circuit transfer whose amps read "n/a".
constexpr ParameterRow bad{"1/8", "CO2", ".035", "21 - 22", na, "280 - 300", na, na, na, 26, 3648, 0};
#elif QUORVANE_BAD_ROW == 3
// A wire feed speed beyond what a row holds.
constexpr ParameterRow bad{"1/8", "CO2", ".035", na, na, na, "21 - 22", "160 - 170", "280 - 40000", 26, 3648, 0};
#else
constexpr ParameterRow bad{"1/8", "CO2", ".035", "21 - 22", "160 - 170", "280 - 300", na, na, na, 26, 3648, 0};
#endif
constexpr std::array<ParameterRow, 1> rows{bad};

}  // namespace

int main() {
    return rows.front().travel == 26 ? 0 : 1;
}
