#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "parameter_table.h"

namespace quorvane {

// The section that a wire type and a material text select, with the lists
// and the key rule that views of the whole section read: the one place that
// knows how the table is organised for them.
struct SelectedSection {
    // The section, for its rows (find) and its gas alternatives
    // (offeredGas); none where the material selects no section.
    const Section* section = nullptr;
    std::string_view name;
    std::span<const std::string_view> thicknesses;
    std::span<const std::string_view> gases;
    std::span<const std::string_view> electrodes;
    // Whether the gas is part of a row's key; otherwise the rows take any gas.
    bool keyHasGas = false;

    [[nodiscard]] explicit operator bool() const { return section != nullptr; }
};

// Flux-cored wire selects its section whatever the material; solid wire the
// section whose material text equals `material` exactly, or none.
[[nodiscard]] SelectedSection selectedSection(const ParameterTable& table, std::int16_t wireType,
                                              std::string_view material);

}  // namespace quorvane
