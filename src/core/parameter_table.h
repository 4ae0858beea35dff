#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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

// One recommendation. The members follow the columns of the data tables, so
// that each row reads as one line of them.
struct ParameterRow {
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
    FeedPair feedSC;            // short-circuit and dual rows
    FeedPair feedSP;            // spray and dual rows
    RowKind kind;
};

// Shorthands for writing rows as one line each.
namespace rows {

inline constexpr std::string_view na = notApplicable;
inline constexpr FeedPair noFeed{};  // the pair is left as it was
// The gas column of a section whose key has no gas.
inline constexpr std::string_view anyGas{};

inline constexpr RowKind shortCircuit = RowKind::ShortCircuit;
inline constexpr RowKind spray = RowKind::Spray;
inline constexpr RowKind dual = RowKind::Dual;

// A row that recommends nothing: every text "n/a"; only the travel speed set.
[[nodiscard]] constexpr ParameterRow naRow(std::string_view thickness, std::string_view gas,
                                           std::string_view electrode, std::int16_t travel) {
    return {thickness, gas, electrode, na,     na,
            na,        na,  na,        na,     travel,
            0,         0.0, noFeed,    noFeed, RowKind::NotApplicable};
}

}  // namespace rows

// A text that a box accepts in place of the one its list offers: a former
// wording that typed habits and scripts still use.
struct AlternativeText {
    std::string_view alternative;
    std::string_view text;
};

// One section of the table, with the lists that its list rebuild installs.
struct Section {
    std::string_view name;
    // The material text that selects the section under solid wire; empty for
    // the flux-cored section, which the wire type alone selects.
    std::string_view material;
    // Whether the list rebuild replaces the material box too (with
    // materialItems); otherwise the material box is left as it is.
    bool replacesMaterial;
    std::span<const std::string_view> materialItems;
    std::span<const std::string_view> thicknessItems;
    std::span<const std::string_view> gasItems;
    std::span<const std::string_view> electrodeItems;
    // Whether the gas text is part of the key.
    bool keyHasGas;
    std::span<const ParameterRow> rows;
    // Gas texts taken as the offered text they stand for.
    std::span<const AlternativeText> gasAlternatives;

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
    const Section& steel;
    const Section& stainless;
    const Section& aluminum;
    const Section& flux;
};

}  // namespace quorvane
