/*
 * Renders box items and output texts in the inch or the metric view, and turns typed text back
 * into the key that the lookup matches. The rendering functions look a key up in the section's
 * gauge, wire or gas table and fall back to the translated key or the unchanged text where nothing
 * converts. itemTexts gathers those renderings with their aliases, and keyOfTyped searches them
 * the other way round. The one piece of shared state is the current view, which callers pass in or
 * let the default argument read.
 */
#include "metric_view.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "metric.h"
#include "number_format.h"
#include "phrases.h"
#include "section_choice.h"

namespace quorvane {

namespace {

// Atomic, so that a store on one thread and a load on another do not race.
std::atomic<UnitView> current{UnitView::Inch};

constexpr std::string_view millimetres = " mm";
// The leading space belongs to the suffix: cutting it from "1/2 up" leaves "1/2", which the
// fraction parser accepts.
constexpr std::string_view andUp = " up";

// The key must equal the gauge text exactly. The pointer refers to the section's own table data,
// not to a copy.
const SheetGauge* gaugeOf(std::string_view key, const Section* section) {
    if (section == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(section->sheetGauges, key, &SheetGauge::gauge);
    return found == section->sheetGauges.end() ? nullptr : &*found;
}

const WireSize* wireSizeOf(std::string_view key, const Section* section) {
    if (section == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(section->wireSizes, key, &WireSize::electrode);
    return found == section->wireSizes.end() ? nullptr : &*found;
}

// An empty result means either no section or a gas without a designation; callers test for it with
// empty().
std::string_view designationOf(std::string_view key, const Section* section) {
    if (section == nullptr) {
        return {};
    }
    const auto found = std::ranges::find(section->gasDesignations, key, &GasDesignation::gas);
    return found == section->gasDesignations.end() ? std::string_view{} : found->designation;
}

// A fraction of an inch, with " up" where the thickness is that and more.
struct Fraction {
    std::uint64_t hundredths;
    bool up;
};
// "1/2 up" is parsed as "1/2" and gives {1270, true}; a key that is no fraction, such as "16 ga",
// gives nothing.
std::optional<Fraction> fractionOf(std::string_view key) {
    const bool up = key.ends_with(andUp);
    const auto hundredths =
        fractionHundredthsOfMillimetre(up ? key.substr(0, key.size() - andUp.size()) : key);
    if (!hundredths) {
        return std::nullopt;
    }
    return Fraction{*hundredths, up};
}

// Hundredths to tenths, half up.
std::uint64_t tenthsOf(std::uint64_t hundredths) {
    // Adding 5 before the truncating division rounds half up: 1/8 in is 318 hundredths, and 323 /
    // 10 gives 32, shown as 3.2.
    return (hundredths + 5) / 10;
}

// The size of a thickness in the metric view and its number alone: "3.2 mm"
// and "3.2".
struct MetricSize {
    std::string number;
    // Kept beside the rounded number, so that nearest compares sizes in hundredths and not in the
    // tenths on screen.
    std::uint64_t hundredths = 0;
    bool up = false;
    bool gauge = false;
};
// The gauge table is tried first, then the fraction. Without a section no gauge has a size, but a
// fraction still converts.
std::optional<MetricSize> metricSizeOf(std::string_view key, const Section* section) {
    if (const SheetGauge* gauge = gaugeOf(key, section)) {
        const std::uint64_t hundredths = gaugeHundredthsOfMillimetre(*gauge);
        return MetricSize{fixedText(tenthsOf(hundredths), 1), hundredths, false, true};
    }
    if (const auto fraction = fractionOf(key)) {
        return MetricSize{fixedText(tenthsOf(fraction->hundredths), 1), fraction->hundredths,
                          fraction->up, false};
    }
    return std::nullopt;
}

std::string metricThicknessItem(std::string_view key, const MetricSize& size) {
    const std::string withUnit = size.number + std::string(millimetres);
    if (size.gauge) {
        return render(phrases::metricGauge, {{"size", withUnit}, {"gauge", key}});
    }
    return size.up ? render(phrases::metricSizeUp, {{"size", withUnit}}) : withUnit;
}

// A typed number of millimetres, with or without " mm", in tenths: "3",
// "3 mm", "2.5mm"; none for anything else.
std::optional<std::uint64_t> typedTenths(std::string_view typed) {
    // The longer suffix has to be tested first: "3 mm" also ends with "mm", and cutting only that
    // would leave "3 " with a space that decimalUnits does not take.
    if (typed.ends_with(millimetres)) {
        typed.remove_suffix(millimetres.size());
    } else if (typed.ends_with("mm")) {
        typed.remove_suffix(2);
    }
    // At most 4 whole digits and one decimal keep the result below 100000 tenths, so the
    // multiplication by 10 in keyOfTyped cannot overflow.
    constexpr std::size_t maxWholeDigits = 4;
    return decimalUnits(typed, maxWholeDigits, 1);
}

// "3 mm" for a typed "3", "3mm" or "3 mm".
std::string typedSize(std::string_view typed) {
    // The digits stay as typed and only the unit is made uniform, so "3.0mm" becomes "3.0 mm" in
    // the notes.
    if (typed.ends_with(millimetres)) {
        return std::string(typed);
    }
    if (typed.ends_with("mm")) {
        typed.remove_suffix(2);
    }
    return std::string(typed) + std::string(millimetres);
}

std::string itemNamed(const ItemTexts& item) {
    std::string shown = item.shown.empty() ? item.key : item.shown.front();
    // A gauge's item names its gauge already: "1.5 mm (16 ga)".
    if (shown.find(item.key) != std::string::npos) {
        return shown;
    }
    // The key is added so that a note names the list item as well as its size: "3.2 mm" with key
    // "1/8" reads "3.2 mm (1/8)".
    return render(phrases::itemWithKey,
                  {{"shown", shown}, {"key", translated(phrases::boxItemContext, item.key)}});
}

}  // namespace

void useUnitView(UnitView view) {
    current.store(view);
}

UnitView unitView() {
    return current.load();
}

std::string shownItem(Box box, std::string_view key, const Section* section, UnitView view) {
    if (view == UnitView::Metric) {
        // A case that finds no metric form breaks out to the translated key at the end, the same
        // text as in the inch view.
        switch (box) {
            case Box::Thickness:
                if (const auto size = metricSizeOf(key, section)) {
                    return metricThicknessItem(key, *size);
                }
                break;
            case Box::Gas:
                if (const std::string_view designation = designationOf(key, section);
                    !designation.empty()) {
                    return render(phrases::gasDesignation,
                                  {{"gas", translated(phrases::boxItemContext, key)},
                                   {"designation", designation}});
                }
                break;
            case Box::Electrode:
                if (const WireSize* size = wireSizeOf(key, section)) {
                    // The nominal trade size, not a conversion: 12 tenths for ".045" gives "1.2
                    // mm", while the tooltip gives the exact 1.14 mm.
                    return fixedText(static_cast<std::uint64_t>(size->tenthsOfMillimetre), 1) +
                           std::string(millimetres);
                }
                break;
            case Box::Material:
                break;
        }
    }
    return translated(phrases::boxItemContext, key);
}

std::string itemToolTip(Box box, std::string_view key, const Section* section, UnitView view) {
    // A null section gives an empty gauge table, so a fraction can still be converted.
    const std::span<const SheetGauge> gauges =
        section == nullptr ? std::span<const SheetGauge>{} : section->sheetGauges;
    if (view == UnitView::Inch) {
        std::optional<std::string> metric;
        if (box == Box::Thickness) {
            metric = metricThickness(key, gauges);
        } else if (box == Box::Electrode) {
            metric = metricElectrode(key);
        }
        return metric.value_or(std::string());
    }
    if (box == Box::Thickness) {
        if (const SheetGauge* gauge = gaugeOf(key, section)) {
            // Four decimals match the table's unit: 598 ten-thousandths gives "16 ga, 0.0598 in".
            return std::string(key) + ", " +
                   fixedText(static_cast<std::uint64_t>(gauge->tenThousandthsOfInch), 4) + " in";
        }
        if (const auto fraction = fractionOf(key)) {
            const std::string_view inches =
                fraction->up ? key.substr(0, key.size() - andUp.size()) : key;
            // The unit goes directly after the number, so " up" is cut first and the phrase puts
            // the wording back around "1/2 in".
            const std::string text = std::string(inches) + " in";
            return fraction->up ? render(phrases::andUp, {{"size", text}}) : text;
        }
    }
    // The leading "0" below is right only for a key written without a whole part: ".045" becomes
    // "0.045 in, 1.14 mm". appendNumber also puts the decimal mark in use.
    if (box == Box::Electrode && key.starts_with('.')) {
        if (const auto exact = metricElectrode(key)) {
            std::string inches = "0";
            appendNumber(inches, key);
            return inches + " in, " + *exact;
        }
    }
    return {};
}

std::string shownOutput(OutputField field, std::string_view text, UnitView view) {
    if (view == UnitView::Metric) {
        if (field == OutputField::WireFeedSC || field == OutputField::WireFeedSP) {
            if (const auto metric = metricWireFeed(text)) {
                // Must stay equal to the ending that metricWireFeed writes, because its length is
                // cut off unchecked: "7.1 - 7.6 m/min" loses 6 characters and leaves "7.1 - 7.6".
                constexpr std::string_view unit = " m/min";
                return metric->substr(0, metric->size() - unit.size());
            }
        } else if (field == OutputField::DepRateSCText || field == OutputField::DepRateSPText) {
            if (const auto metric = metricDeposition(text)) {
                return *metric;
            }
        }
    }
    return std::string(text);
}

std::string outputToolTip(OutputField field, std::string_view text, UnitView view) {
    const bool wireFeed = field == OutputField::WireFeedSC || field == OutputField::WireFeedSP;
    const bool deposition =
        field == OutputField::DepRateSCText || field == OutputField::DepRateSPText;
    if (view == UnitView::Inch) {
        std::optional<std::string> metric;
        if (wireFeed) {
            metric = metricWireFeed(text);
        } else if (deposition) {
            metric = metricDeposition(text);
        }
        return metric.value_or(std::string());
    }
    // The conversion serves only as a test that the text is a speed range, so "n/a" gets no
    // tooltip; its result is dropped and the inch text is shown.
    if (wireFeed && metricWireFeed(text)) {
        return std::string(text) + " in/min";
    }
    if (deposition && metricDeposition(text)) {
        // No unit is added, since a deposition text that converts already ends in "lbs/hr".
        return std::string(text);
    }
    return {};
}

std::vector<ItemTexts> itemTexts(Box box, std::span<const std::string_view> keys,
                                 const Section* section, UnitView view) {
    std::vector<ItemTexts> items;
    items.reserve(keys.size());
    for (const std::string_view key : keys) {
        ItemTexts item;
        item.key = std::string(key);
        item.shown.push_back(shownItem(box, key, section, view));
        // The key is an alias in both views, so an inch text such as "1/8" still finds its item in
        // the metric view.
        item.aliases.push_back(item.key);
        if (box == Box::Thickness) {
            if (const auto size = metricSizeOf(key, section)) {
                // Set in the inch view too, because keyOfTyped needs the sizes to name the nearest
                // thicknesses whichever view is on.
                item.hundredthsOfMillimetre = size->hundredths;
                if (view == UnitView::Metric) {
                    item.aliases.push_back(size->number);
                    item.aliases.push_back(size->number + std::string(millimetres));
                }
            }
        } else if (view == UnitView::Metric && box == Box::Electrode) {
            if (const WireSize* size = wireSizeOf(key, section)) {
                // Only the bare number is added; "1.2 mm" is already the shown text.
                item.aliases.push_back(
                    fixedText(static_cast<std::uint64_t>(size->tenthsOfMillimetre), 1));
            }
        } else if (view == UnitView::Metric && box == Box::Gas) {
            if (const std::string_view designation = designationOf(key, section);
                !designation.empty()) {
                item.aliases.emplace_back(designation);
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

namespace {

// The item whose shown text, or else one of whose aliases, the text is.
const ItemTexts* itemOf(std::string_view typed, std::span<const ItemTexts> items) {
    // All shown texts are searched before any alias, so an earlier item's alias cannot win over a
    // later item's own text. Where two items share a text, the first in the list wins.
    for (const ItemTexts& item : items) {
        if (std::ranges::find(item.shown, typed) != item.shown.end()) {
            return &item;
        }
    }
    for (const ItemTexts& item : items) {
        if (std::ranges::find(item.aliases, typed) != item.aliases.end()) {
            return &item;
        }
    }
    return nullptr;
}

// The thicknesses nearest a size, below (or at) it and above it, by size.
std::pair<const ItemTexts*, const ItemTexts*> nearest(std::span<const ItemTexts> items,
                                                      std::uint64_t hundredths) {
    const ItemTexts* below = nullptr;
    const ItemTexts* above = nullptr;
    for (const ItemTexts& item : items) {
        const std::uint64_t size = item.hundredthsOfMillimetre;
        // 0 marks an item without a size; counted, it would pass as the nearest below.
        if (size == 0) {
            continue;
        }
        // An equal size counts as below. With sizes 152, 318 and 476, a typed 3 mm is 300 and
        // gives 152 below and 318 above, whatever the order of the list.
        if (size <= hundredths && (below == nullptr || size > below->hundredthsOfMillimetre)) {
            below = &item;
        }
        if (size > hundredths && (above == nullptr || size < above->hundredthsOfMillimetre)) {
            above = &item;
        }
    }
    return {below, above};
}

}  // namespace

TypedKey keyOfTyped(std::string_view typed, std::span<const ItemTexts> items,
                    std::span<const PlateSize> plateSizes) {
    if (const ItemTexts* item = itemOf(typed, items)) {
        return {item->key, {}, false};
    }
    // Without plate sizes a number is not read as millimetres and stays as typed.
    const auto tenths = plateSizes.empty() ? std::nullopt : typedTenths(typed);
    if (!tenths) {
        return {std::string(typed), {}, false};
    }
    const std::string size = typedSize(typed);
    const auto plate = std::ranges::find(plateSizes, *tenths, [](const PlateSize& p) {
        return static_cast<std::uint64_t>(p.tenthsOfMillimetre);
    });
    if (plate != plateSizes.end()) {
        // The plate's thickness must also be in this list; if it is not, the size goes on to the
        // nearest-thickness note.
        const auto item = std::ranges::find(items, plate->thickness, &ItemTexts::key);
        if (item != items.end()) {
            return {item->key,
                    render(phrases::plateSizeTakes, {{"typed", size}, {"item", itemNamed(*item)}}),
                    false};
        }
    }
    // No thickness stands for it: the nearest below and above, by size.
    const auto [below, above] = nearest(items, *tenths * 10);
    // noThickness starts out true and is taken back below if no item has a size, as there is then
    // no neighbour to name.
    TypedKey key{std::string(typed), {}, true};
    if (below != nullptr && above != nullptr) {
        key.note =
            render(phrases::plateSizeBetween,
                   {{"typed", size}, {"below", itemNamed(*below)}, {"above", itemNamed(*above)}});
    } else if (below != nullptr || above != nullptr) {
        key.note =
            render(phrases::plateSizeNearest,
                   {{"typed", size}, {"item", itemNamed(below != nullptr ? *below : *above)}});
    } else {
        key.noThickness = false;
    }
    return key;
}

const Section* renderingSection(const ParameterTable& table, const LookupState& state,
                                std::string_view material) {
    if (const SelectedSection selected = selectedSection(table, state.WireType, material)) {
        // Asked before the flags, so that the section being selected is returned even while
        // another one's lists are still flagged as installed.
        return selected.section;
    }
    for (const Section* section : table.sections) {
        // Each section in the table must have its flag set: reading through a null member pointer
        // is undefined.
        if (state.*section->flag == listsInstalled) {
            return section;
        }
    }
    return nullptr;
}

}  // namespace quorvane
