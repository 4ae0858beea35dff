#include "parameter_table.h"

namespace quorvane {

const ParameterRow* Section::find(std::string_view thickness, std::string_view gas,
                                  std::string_view electrode) const {
    for (const ParameterRow& row : rows) {
        if (row.thickness == thickness && row.electrode == electrode &&
            (!keyHasGas || row.gas == gas)) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace quorvane
