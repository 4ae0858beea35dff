#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lookup_state.h"
#include "phrase.h"

namespace quorvane {

// The text of every setting that is not recommended.
inline constexpr std::string_view notApplicable = "n/a";

enum class RowKind : std::uint8_t {
    ShortCircuit,   // short-circuit texts and feed pair; spray texts "n/a"
    Spray,          // spray texts and feed pair; short-circuit texts "n/a"
    Dual,           // both
    NotApplicable,  // every text "n/a"; sets only the travel speed
};

[[nodiscard]] constexpr bool isLive(RowKind kind) {
    return kind != RowKind::NotApplicable;
}
[[nodiscard]] constexpr bool hasShortCircuit(RowKind kind) {
    return kind == RowKind::ShortCircuit || kind == RowKind::Dual;
}
[[nodiscard]] constexpr bool hasSpray(RowKind kind) {
    return kind == RowKind::Spray || kind == RowKind::Dual;
}

// A low-high pair of wire feed speeds in inches per minute.
struct FeedPair {
    std::int16_t low = 0;
    std::int16_t high = 0;
};

namespace rows {

// What a text does not parse as: thrown only while a row is built, which
// happens at compile time, so that a row that breaks its rules fails the
// build.
struct BadRow {
    const char* what;
};

// The two numbers of a wire feed text such as "120 - 150"; none for "n/a".
[[nodiscard]] constexpr FeedPair feedPairOf(std::string_view text) {
    if (text == notApplicable) {
        return {};
    }
    const auto number = [&text](std::size_t& at) {
        int value = 0;
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            if (value > 32767) {
                throw BadRow{"a wire feed speed is too large"};
            }
            ++at;
        }
        if (at == first) {
            throw BadRow{"a wire feed text is not \"LOW - HIGH\""};
        }
        return static_cast<std::int16_t>(value);
    };
    std::size_t at = 0;
    const std::int16_t low = number(at);
    if (text.substr(at, 3) != " - ") {
        throw BadRow{"a wire feed text is not \"LOW - HIGH\""};
    }
    at += 3;
    const std::int16_t high = number(at);
    if (at != text.size()) {
        throw BadRow{"a wire feed text is not \"LOW - HIGH\""};
    }
    return {low, high};
}

// Whether a transfer's three texts (volts, amps, wire feed) are given: all
// three, or none ("n/a").
[[nodiscard]] constexpr bool givenTransfer(std::string_view volts, std::string_view amps,
                                           std::string_view wireFeed) {
    const int given = (volts != notApplicable ? 1 : 0) + (amps != notApplicable ? 1 : 0) +
                      (wireFeed != notApplicable ? 1 : 0);
    if (given != 0 && given != 3) {
        throw BadRow{"a transfer's texts are partly \"n/a\""};
    }
    return given == 3;
}

[[nodiscard]] constexpr RowKind kindOf(bool shortCircuit, bool spray) {
    if (shortCircuit && spray) {
        return RowKind::Dual;
    }
    if (shortCircuit) {
        return RowKind::ShortCircuit;
    }
    return spray ? RowKind::Spray : RowKind::NotApplicable;
}

}  // namespace rows

// One recommendation. The constructor takes the columns of the data tables,
// so that each row reads as one line of them; the feed pairs and the kind
// follow from the texts.
struct ParameterRow {
    constexpr ParameterRow(std::string_view thickness, std::string_view gas,
                           std::string_view electrode, std::string_view voltsSC,
                           std::string_view ampsSC, std::string_view wireFeedSC,
                           std::string_view voltsSP, std::string_view ampsSP,
                           std::string_view wireFeedSP, std::int16_t travel,
                           std::int16_t wirePerPound, double rateAdd)
        : thickness(thickness),
          gas(gas),
          electrode(electrode),
          voltsSC(voltsSC),
          ampsSC(ampsSC),
          wireFeedSC(wireFeedSC),
          voltsSP(voltsSP),
          ampsSP(ampsSP),
          wireFeedSP(wireFeedSP),
          travel(travel),
          wirePerPound(wirePerPound),
          rateAdd(rateAdd),
          feedSC(rows::feedPairOf(wireFeedSC)),
          feedSP(rows::feedPairOf(wireFeedSP)),
          kind(rows::kindOf(rows::givenTransfer(voltsSC, ampsSC, wireFeedSC),
                            rows::givenTransfer(voltsSP, ampsSP, wireFeedSP))) {}

    // Key texts, compared whole and exactly with the current box texts.
    std::string_view thickness;
    std::string_view gas;  // not compared in a section whose key has no gas
    std::string_view electrode;

    std::string_view voltsSC;
    std::string_view ampsSC;
    std::string_view wireFeedSC;
    std::string_view voltsSP;
    std::string_view ampsSP;
    std::string_view wireFeedSP;

    std::int16_t travel;        // inches per minute
    std::int16_t wirePerPound;  // inches of wire per pound; live rows only
    double rateAdd;             // pounds per hour; live rows only
    // The numbers of the wire feed texts; 0 where a text is "n/a".
    FeedPair feedSC;
    FeedPair feedSP;
    // Which transfers the row gives: those whose texts are not "n/a".
    RowKind kind;
};

// Shorthands for writing rows as one line each.
namespace rows {

inline constexpr std::string_view na = notApplicable;
// The gas column of a section whose key has no gas.
inline constexpr std::string_view anyGas{};

// A row that recommends nothing: every text "n/a"; only the travel speed set.
[[nodiscard]] constexpr ParameterRow naRow(std::string_view thickness, std::string_view gas,
                                           std::string_view electrode, std::int16_t travel) {
    return {thickness, gas, electrode, na, na, na, na, na, na, travel, 0, 0.0};
}

}  // namespace rows

// A text that a box accepts in place of the one its list offers: a former
// wording that typed habits and scripts still use.
struct AlternativeText {
    std::string_view alternative;
    std::string_view text;
};

// The polarity to set for one gas of a section.
struct GasPolarity {
    std::string_view gas;
    Phrase polarity;
};

// A sheet gauge and its thickness by the gauge table of the sheet's
// material, in ten-thousandths of an inch: "16 ga" is 0.0598 in of steel
// sheet, 0.0625 in of stainless sheet.
struct SheetGauge {
    std::string_view gauge;
    std::int32_t tenThousandthsOfInch;
};

// A wire diameter by the trade's nominal metric size, in tenths of a
// millimetre: ".045" is sold as 1.2 mm.
struct WireSize {
    std::string_view electrode;
    std::int32_t tenthsOfMillimetre;
};

// A gas by its EN ISO 14175 designation: "AR 75% / CO2 25%" is M21.
struct GasDesignation {
    std::string_view gas;
    std::string_view designation;
};

// A metric plate size that a welder buys, in tenths of a millimetre, and the
// thickness of the list whose settings it takes: 6 mm plate takes those of
// "1/4".
struct PlateSize {
    std::int32_t tenthsOfMillimetre;
    std::string_view thickness;
};

// The tick that looks a section up.
enum class Tick : std::uint8_t { Timer1, Timer2 };

// What a section's list rebuild does with the material box.
enum class MaterialBox : std::uint8_t {
    Kept,       // leaves it as it is
    Materials,  // offers the materials of every solid-wire section
    OwnItems,   // offers the section's own materialItems
};

// One section of the table, with the lists that its list rebuild installs.
// Every member has a default, so that a section names what it sets.
struct Section {
    std::string_view name{};
    Tick tick = Tick::Timer1;
    // The material text that selects the section under solid wire; empty for
    // the flux-cored section, which the wire type alone selects.
    std::string_view material{};
    MaterialBox materialBox = MaterialBox::Kept;
    std::span<const std::string_view> materialItems{};  // MaterialBox::OwnItems
    std::span<const std::string_view> thicknessItems{};
    std::span<const std::string_view> gasItems{};
    std::span<const std::string_view> electrodeItems{};
    // Whether the gas text is part of the key.
    bool keyHasGas = false;
    std::span<const ParameterRow> rows{};
    // Gas texts taken as the offered text they stand for.
    std::span<const AlternativeText> gasAlternatives{};
    // The polarity to set: by offered gas where gasPolarities lists any,
    // otherwise `polarity` for every gas.
    Phrase polarity{};
    std::span<const GasPolarity> gasPolarities{};
    // The metric view of the section's lists: the gauge table of its sheet,
    // the nominal sizes of its wires, the designations of its gases, and the
    // plate sizes that stand for its thicknesses.
    std::span<const SheetGauge> sheetGauges{};
    std::span<const WireSize> wireSizes{};
    std::span<const GasDesignation> gasDesignations{};
    std::span<const PlateSize> plateSizes{};
    // The list-population flag of the section: listsInstalled while the
    // installed lists are its own.
    std::int16_t LookupState::*flag = nullptr;
    // The flag's name, as the scripting driver shows it.
    std::string_view flagName{};

    [[nodiscard]] bool fluxCored() const { return material.empty(); }
    // Whether the section is the one that the wire type and the material text
    // select.
    [[nodiscard]] bool selectedBy(std::int16_t wireType, std::string_view materialText) const {
        if (fluxCored()) {
            return wireType == fluxCoredWire;
        }
        return wireType == solidWire && materialText == material;
    }
    // The offered gas text that a gas text stands for: itself, or the text
    // that it is an accepted alternative of.
    [[nodiscard]] std::string_view offeredGas(std::string_view gas) const;
    // The row whose key equals the texts, or nullptr. Keys are unique within a
    // section, so at most one row matches; an accepted alternative gas text
    // matches the rows of the text it stands for.
    [[nodiscard]] const ParameterRow* find(std::string_view thickness, std::string_view gas,
                                           std::string_view electrode) const;
};

// All recommendations: constant data shared by everything.
struct ParameterTable {
    // Every section, in the order in which each tick looks up its own.
    std::span<const Section* const> sections;
    // The material texts of the solid-wire sections, in the order of the
    // list: the material box's items at start-up and after a rebuild of a
    // section that offers the materials.
    std::span<const std::string_view> materials;

    // Whether a material text selects a solid-wire section.
    [[nodiscard]] bool isMaterial(std::string_view materialText) const {
        return std::ranges::any_of(sections, [materialText](const Section* section) {
            return !section->fluxCored() && section->material == materialText;
        });
    }
    // The section that a tick of the timer looks up for the wire type and the
    // material text, or nullptr.
    [[nodiscard]] const Section* selectedSection(Tick tick, std::int16_t wireType,
                                                 std::string_view materialText) const;
};

}  // namespace quorvane
