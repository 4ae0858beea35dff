/*
 * Gives the window's enumerations their fixed texts. The returned views are of string literals, so
 * they stay valid for the whole run.
 */
#include "window_port.h"

namespace quorvane {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// field added without a name.
std::string_view outputFieldName(OutputField field) {
    switch (field) {
        case OutputField::VoltsSC:
            return "VoltsSC";
        case OutputField::AmpsSC:
            return "AmpsSC";
        case OutputField::WireFeedSC:
            return "WireFeedSC";
        case OutputField::TravelSpeedText:
            return "TravelSpeedText";
        case OutputField::VoltsSP:
            return "VoltsSP";
        case OutputField::AmpsSP:
            return "AmpsSP";
        case OutputField::WireFeedSP:
            return "WireFeedSP";
        case OutputField::DepRateSCText:
            return "DepRateSCText";
        case OutputField::DepRateSPText:
            return "DepRateSPText";
    }
    // Reached only with a value that is no enumerator, such as one cast from a number.
    return {};
}

std::string_view boxRole(Box box) {
    switch (box) {
        case Box::Material:
            return "material";
        case Box::Thickness:
            return "thickness";
        case Box::Gas:
            return "gas";
        case Box::Electrode:
            return "electrode";
    }
    return {};
}

// settingsSheet puts this caption into the travel speed label, so its length can affect the width
// of the card's label column.
std::string_view unitCaption(TravelUnit unit) {
    switch (unit) {
        case TravelUnit::InchesPerMinute:
            return "I / M";
        case TravelUnit::CentimetresPerMinute:
            return "CM / M";
        case TravelUnit::MillimetresPerSecond:
            return "MM / S";
    }
    return {};
}

}  // namespace quorvane
