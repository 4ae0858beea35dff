#include "user_steps.h"

#include "lookup_state.h"

namespace quorvane {

void UserSteps::openSection(const Section& section) {
    // Only the flux-cored section is not selected by a material text.
    const bool fluxCored = section.fluxCored();
    switchWireType(fluxCored ? fluxCoredWire : solidWire);
    if (!fluxCored) {
        type(Box::Material, section.material);
    }
    ticks();
}

void UserSteps::enterKey(const Section& section, const ParameterRow& row) {
    type(Box::Thickness, row.thickness);
    if (section.keyHasGas) {
        type(Box::Gas, row.gas);
    }
    type(Box::Electrode, row.electrode);
}

}  // namespace quorvane
