/*
 * Finds the first section of the table that accepts a wire type and material text, and returns a
 * view that points at that section, so the table's sections must outlive it.
 */
#include "section_choice.h"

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
    for (const Section* section : table.sections) {
        if (section->selectedBy(wireType, material)) {
            return viewOf(*section);
        }
    }
    return {};
}

}  // namespace quorvane
