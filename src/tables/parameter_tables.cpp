#include <array>
#include <vector>

#include "tables/sections.h"

namespace quorvane {

const ParameterTable& parameterTable() {
    // Each section once, in the order in which each tick looks up its own.
    static const std::array sections{
        &steelSection(),
        &stainlessSection(),
        &aluminumSection(),
        &fluxSection(),
    };
    static const std::vector<std::string_view> materials = [] {
        std::vector<std::string_view> texts;
        for (const Section* section : sections) {
            if (!section->fluxCored()) {
                texts.push_back(section->material);
            }
        }
        return texts;
    }();
    static const ParameterTable table{sections, materials};
    return table;
}

}  // namespace quorvane
