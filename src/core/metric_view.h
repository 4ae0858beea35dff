#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup_state.h"
#include "parameter_table.h"
#include "window_port.h"

namespace quorvane {

// How the figures of the window are written: in the inch view, the tables'
// own texts; in the metric view, the same rows in millimetres, metres per
// minute and kilograms per hour. Only what is shown changes: the keys that
// the lookup matches, and the texts it writes into the outputs, are the same
// in both.
enum class UnitView : std::uint8_t { Inch, Metric };

// The view of every text the core words (the card, the chart, the printed
// pages, the announcements, the reasons). The inch view until the program
// or the driver chooses another.
void useUnitView(UnitView view);
[[nodiscard]] UnitView unitView();

// The view in use for as long as it lives, then the one before.
class ScopedUnitView {
public:
    explicit ScopedUnitView(UnitView view) : m_before(unitView()) { useUnitView(view); }
    ~ScopedUnitView() { useUnitView(m_before); }
    ScopedUnitView(const ScopedUnitView&) = delete;
    ScopedUnitView& operator=(const ScopedUnitView&) = delete;

private:
    UnitView m_before;
};

// A box item, its key, as the view shows it, in the language on screen:
//   thickness  "1/8" 3.2 mm, "1/2 up" 12.7 mm up, "16 ga" 1.5 mm (16 ga) by
//              the section's gauge table (1.6 mm (16 ga) of stainless);
//   gas        "AR 75% / CO2 25%" AR 75% / CO2 25% (M21); a gas without a
//              designation as it is;
//   electrode  ".045" 1.2 mm, the trade's nominal size.
// Anything else, and every item in the inch view, is the key translated.
// `section` is the one whose lists the box holds, or nullptr.
[[nodiscard]] std::string shownItem(Box box, std::string_view key, const Section* section,
                                    UnitView view = unitView());

// The tooltip of a box item, empty for none. In the inch view its metric
// size: "≈ 1.59 mm" for stainless 16 ga, "3.2 mm", "1.14 mm"; in the metric
// view its size in inches: "16 ga, 0.0625 in", "1/8 in", "0.045 in, 1.14 mm".
[[nodiscard]] std::string itemToolTip(Box box, std::string_view key, const Section* section,
                                      UnitView view = unitView());

// An output text as the view shows it: in the metric view a wire feed speed
// in metres per minute to a tenth without its unit (the caption names it),
// "7.1 - 7.6", and a deposition text in kilograms per hour to hundredths,
// "2.18-2.33 kg/h"; every other text as the lookup wrote it.
[[nodiscard]] std::string shownOutput(OutputField field, std::string_view text,
                                      UnitView view = unitView());

// The tooltip of an output, empty for none: the other view's figure, "7.1 -
// 7.6 m/min" or "2.18-2.33 kg/h" in the inch view, "280 - 300 in/min" or
// "4.81-5.13  lbs/hr" in the metric view.
[[nodiscard]] std::string outputToolTip(OutputField field, std::string_view text,
                                        UnitView view = unitView());

// What a box item may be typed as in a view: its shown texts (one a
// language: the view's rendering, and a translation's), and the other texts
// that stand for it (its key, its number alone, a gas's designation). A
// thickness carries its size in hundredths of a millimetre, 0 where it has
// none.
struct ItemTexts {
    std::string key;
    std::vector<std::string> shown;
    std::vector<std::string> aliases;
    std::uint64_t hundredthsOfMillimetre = 0;
};

// The items of a box's list as `shownItem` renders them, with their aliases.
[[nodiscard]] std::vector<ItemTexts> itemTexts(Box box, std::span<const std::string_view> keys,
                                               const Section* section, UnitView view = unitView());

// What a typed text stands for: the key the lookup is given, and what the
// message line says of it (empty where the text is an item's own).
struct TypedKey {
    std::string key;
    std::string note;
    // The text is a size that no thickness of the list stands for: the note
    // names the nearest, and the text is kept as typed.
    bool noThickness = false;

    bool operator==(const TypedKey&) const = default;
};

// The key of a typed text, given the items of its box and, for the
// thickness box, the section's plate sizes. In order: an item's shown text
// or one of its aliases gives that item; a number, with or without " mm",
// that the plate sizes list gives their thickness, with a note ("3 mm:
// settings for 3.2 mm (1/8)"); any other number of millimetres stays as
// typed with a note naming the nearest thicknesses; anything else stays as
// typed.
[[nodiscard]] TypedKey keyOfTyped(std::string_view typed, std::span<const ItemTexts> items,
                                  std::span<const PlateSize> plateSizes);

// The section whose lists the boxes hold or are being given: the one that the
// wire type and the material text select, while a list rebuild runs and
// after, or else the one whose lists are installed; nullptr before any.
[[nodiscard]] const Section* renderingSection(const ParameterTable& table, const LookupState& state,
                                              std::string_view material);

}  // namespace quorvane
