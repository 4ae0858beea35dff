#include "tables/sections.h"

namespace quorvane {

const ParameterTable& parameterTable() {
    static const ParameterTable table{steelSection(), stainlessSection(), aluminumSection(),
                                      fluxSection()};
    return table;
}

}  // namespace quorvane
