/*
 * Finds a recommendation by linear scans in table order: selectedSection picks the section, then
 * its find picks the row. Nothing is copied or changed; the results point into the constant table,
 * and nullptr means no match.
 */
#include "parameter_table.h"

namespace quorvane {

std::string_view Section::offeredGas(std::string_view gas) const {
    for (const AlternativeText& alternative : gasAlternatives) {
        if (alternative.alternative == gas) {
            return alternative.text;
        }
    }
    return gas;
}

const ParameterRow* Section::find(std::string_view thickness, std::string_view gas,
                                  std::string_view electrode) const {
    // Replaced before the scan, since rows are compared with the offered wording.
    gas = offeredGas(gas);
    for (const ParameterRow& row : rows) {
        if (row.thickness == thickness && row.electrode == electrode &&
            (!keyHasGas || row.gas == gas)) {
            return &row;
        }
    }
    return nullptr;
}

const Section* ParameterTable::selectedSection(Tick tick, std::int16_t wireType,
                                               std::string_view materialText) const {
    for (const Section* section : sections) {
        if (section->tick == tick && section->selectedBy(wireType, materialText)) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace quorvane
