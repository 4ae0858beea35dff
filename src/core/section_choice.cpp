#include "section_choice.h"

#include <array>
#include <functional>

#include "lookup_state.h"

namespace quorvane {

namespace {

SelectedSection viewOf(const Section& section) {
    return {&section,         section.name,           section.thicknessItems,
            section.gasItems, section.electrodeItems, section.keyHasGas};
}

}  // namespace

SelectedSection selectedSection(const ParameterTable& table, std::int16_t wireType,
                                std::string_view material) {
    if (wireType == fluxCoredWire) {
        return viewOf(table.flux);
    }
    if (wireType != solidWire) {
        return {};
    }
    const std::array<std::reference_wrapper<const Section>, 3> solid{table.steel, table.stainless,
                                                                     table.aluminum};
    for (const Section& section : solid) {
        if (section.material == material) {
            return viewOf(section);
        }
    }
    return {};
}

}  // namespace quorvane
