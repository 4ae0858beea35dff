/*
 * Drives a lookup over an in-memory window with decoded operations and reports the first departure
 * from what the parameter table calls for. run makes a session, checks its start-up and feeds it
 * operations until one fails or the input ends. Typing, picking and unit choice alter just the
 * window, while a timer tick or wire type switch is framed by a snapshot before the call and two
 * checks after it. The first check compares the result with the snapshot and the table, and also
 * moves the session's own expectations forward, so the general invariants must come second. A
 * check answers with a message on failure and an empty optional on success.
 */
#include "checked_session.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace quorvane::fuzz {

namespace {

// The order matters: afterRowApplied pairs these fields by position with the six texts of a row.
constexpr std::array<OutputField, 6> settingFields{
    OutputField::VoltsSC, OutputField::AmpsSC, OutputField::WireFeedSC,
    OutputField::VoltsSP, OutputField::AmpsSP, OutputField::WireFeedSP,
};

// The values that only a live row sets.
auto liveValues(const LookupState& s) {
    // The tuple holds references into s, so s must outlive it. Comparing two such tuples compares
    // the values with ==, under which 0 and -0 are equal.
    return std::tie(s.GasIndex, s.DepRateCon, s.DepRatelowSC, s.DepRatehighSC, s.DepRatelowSP,
                    s.DepRatehighSP, s.DepRateLowSCtotal, s.DepRatehighSCtotal, s.DepRatelowSPtotal,
                    s.DepRatehighSPtotal);
}

// The enumerator's value is the index. Other code pairs allBoxes[i] with slot i of arrays filled
// through this function, so allBoxes must list the boxes in the order of their values, with the
// material box at 0.
std::size_t boxIndex(Box box) {
    return static_cast<std::size_t>(box);
}
std::size_t fieldIndex(OutputField field) {
    return static_cast<std::size_t>(field);
}
// Gives the position in allTravelUnits, not the enumerator's value. A unit that is not in that
// list would give its size, one past the end of Coverage::unitsShown.
std::size_t unitIndex(TravelUnit unit) {
    return static_cast<std::size_t>(std::ranges::find(allTravelUnits, unit) -
                                    allTravelUnits.begin());
}

// The form of std::equal with both ends also compares the lengths, so a list that is merely a
// prefix of the other does not pass.
bool sameItems(const std::vector<std::string>& items, std::span<const std::string_view> list) {
    return std::equal(items.begin(), items.end(), list.begin(), list.end());
}

// The display rules read independently of the lookup's own arithmetic:
// printf's correctly rounded 15 significant digits, which drops trailing
// zeros and the point by itself, and rounding to hundredths with the current
// (ties-to-even) rounding mode.
std::string numberText(double value) {
    // Fifteen digits with sign, point and exponent fit well within the buffer. For example, 0.1 +
    // 0.2 gives "0.3" and 254.0 gives "254".
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    return buffer.data();
}

// A tie goes to the even hundredth: 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes
// 37.5, then 38, then 0.38.
double hundredths(double value) {
    return std::nearbyint(value * 100.0) / 100.0;
}

// DepRateCon must not be 0; depositionTexts handles that case before calling. The rate add goes in
// before the rounding, so the sum is rounded once. With feed 250, DepRateCon 2400 and GasIndex 1,
// 15000 / 2400 + 1 gives 7.25.
double depositionTotal(std::int16_t feed, const LookupState& s) {
    return hundredths(static_cast<double>(60 * static_cast<int>(feed)) / s.DepRateCon + s.GasIndex);
}

// The result is compared as a whole string, so the two spaces before the unit count. Totals of
// 6.75 and 9.5 give "6.75-9.5  lbs/hr".
std::string depositionText(double low, double high) {
    return numberText(low) + "-" + numberText(high) + "  lbs/hr";
}

std::string travelSpeedText(std::int16_t inchesPerMinute, TravelUnit unit) {
    // A speed of 0 stands for no setting and reads the same in every unit, so it has to be caught
    // before the conversion.
    if (inchesPerMinute == 0) {
        return std::string(notApplicable);
    }
    // The units differ in rounding. A speed of 10 gives "25.4" in centimetres per minute, without
    // rounding to hundredths; in millimetres per second 4.2333... is rounded to "4.23"; in inches
    // per minute the whole number is written as it is, "10".
    switch (unit) {
        case TravelUnit::CentimetresPerMinute:
            return numberText(inchesPerMinute * 2.54);
        case TravelUnit::MillimetresPerSecond:
            return numberText(hundredths(inchesPerMinute * 2.54 * 0.166666669));
        case TravelUnit::InchesPerMinute:
            break;
    }
    return std::to_string(inchesPerMinute);
}

// The same double, bit for bit: -0 and 0 are written differently, and a NaN
// is never equal to itself.
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string fieldText(OutputField field, std::string_view text) {
    return std::string(outputFieldName(field)) + " is " + quoted(text);
}

}  // namespace

// The members are initialized in the order of their declaration: the window exists before the
// factory receives it and is destroyed after the lookup. The session keeps references into tables,
// which must therefore outlive it. Until a list rebuild, the material box is expected to offer the
// table's materials and the other three boxes nothing.
Session::Session(const Tables& tables, Coverage* coverage, const LookupFactory& makeLookup)
    : m_table(tables.table),
      m_settingTexts(tables.settingTexts),
      m_lookup(makeLookup(m_window, tables.table)),
      m_coverage(coverage),
      m_lists{tables.table.materials, {}, {}, {}} {
    m_lookup->startUp();
    // The invariants read no snapshot, so they can run before the first operation. The first fault
    // found is kept for startUpViolation, and the stricter start-up checks below are then skipped.
    m_startUp = invariants();
    if (m_startUp) {
        return;
    }
    for (const Box box : allBoxes) {
        if (m_window.box(box).text() != pleaseSpecify) {
            m_startUp = "a box does not read \"Please Specify\" after start-up";
            return;
        }
    }
    // The invariants would accept the text of some row here, but no row has been applied yet, so
    // every field must read "n/a". The travel speed text is the exception: it stays empty until
    // the first Timer1 tick writes it.
    for (const OutputField field : allOutputFields) {
        const bool travel = field == OutputField::TravelSpeedText;
        if (m_window.output(field) != (travel ? std::string_view{} : notApplicable)) {
            m_startUp = fieldText(field, m_window.output(field)) + " after start-up";
            return;
        }
    }
}

// Must run right before the lookup is called, since every later comparison takes m_before as the
// state that the tick or switch started from. User operations in between do not refresh it.
void Session::takeSnapshot() {
    Snapshot& s = m_before;
    s.state = m_lookup->state();
    for (const OutputField field : allOutputFields) {
        s.outputs[fieldIndex(field)] = m_window.output(field);
    }
    for (const Box box : allBoxes) {
        s.texts[boxIndex(box)] = m_window.box(box).text();
    }
    s.solidWireChecked = m_window.solidWireChecked();
    s.fluxCoreChecked = m_window.fluxCoreChecked();
}

// Leaves out the travel speed text because a Timer1 tick may rewrite it, for instance in a newly
// chosen unit, when nothing else changes. Callers have that text checked separately.
bool Session::outputsKept() const {
    return std::ranges::all_of(allOutputFields, [this](OutputField field) {
        return field == OutputField::TravelSpeedText ||
               m_window.output(field) == m_before.outputs[fieldIndex(field)];
    });
}

// Compares the boxes from first up to but not including last; an empty range such as (0, 0) counts
// as kept. last must not exceed boxCount.
bool Session::textsKept(std::size_t first, std::size_t last) const {
    for (std::size_t i = first; i < last; ++i) {
        if (m_window.box(allBoxes[i]).text() != m_before.texts[i]) {
            return false;
        }
    }
    return true;
}

void Session::typeText(Box box, std::string_view text) {
    m_window.box(box).setText(text);
}

void Session::enterKey(const Operation& operation) {
    for (const Box box : allBoxes) {
        const std::string_view text = operation.keyTexts[boxIndex(box)];
        // An empty key text leaves its box as it was, so a key may fill some boxes and keep what
        // others hold.
        if (!text.empty()) {
            typeText(box, text);
        }
    }
}

// Reads the current wire type and material text, so it has to be called before the tick: a list
// rebuild can reset the material box, and the answer would then be for another choice.
const Section* Session::selectedSection(bool timer1) const {
    return m_table.selectedSection(timer1 ? Tick::Timer1 : Tick::Timer2, m_lookup->state().WireType,
                                   m_window.box(Box::Material).text());
}

// Each section names its flag by a pointer to member, so the loop covers the flags of all sections
// in the table. A caller that expects one value to differ first sets that value equal in a copy,
// then compares the copy.
bool Session::sameValues(const LookupState& a, const LookupState& b) const {
    for (const Section* section : m_table.sections) {
        if (a.*section->flag != b.*section->flag) {
            return false;
        }
    }
    return std::tie(a.WireType, a.TravelSpeed) == std::tie(b.WireType, b.TravelSpeed) &&
           liveValues(a) == liveValues(b);
}

// Searches by address, not by content, so the section must be one that the table points to;
// another object would give the number of sections. The place serves as the key of the coverage
// maps.
std::size_t Session::placeOf(const Section& section) const {
    const auto found = std::find(m_table.sections.begin(), m_table.sections.end(), &section);
    return static_cast<std::size_t>(found - m_table.sections.begin());
}

std::optional<std::string> Session::apply(const Operation& operation) {
    switch (operation.kind) {
        case OperationKind::TypeBytes:
            typeText(operation.box, operation.text);
            break;
        case OperationKind::TypeWord:
            typeText(operation.box, operation.text);
            if (m_coverage != nullptr) {
                ++m_coverage->nearMisses[static_cast<std::size_t>(operation.nearMiss)];
            }
            break;
        case OperationKind::PickItem: {
            const std::vector<std::string>& items = m_window.box(operation.box).items();
            // An empty list leaves the box alone and also keeps the remainder from dividing by 0.
            // Otherwise any index picks an item: index 7 among 3 items picks item 1.
            if (!items.empty()) {
                typeText(operation.box, items[operation.index % items.size()]);
            }
            break;
        }
        case OperationKind::EnterKey:
            enterKey(operation);
            break;
        case OperationKind::ChooseUnit:
            m_window.chooseUnit(operation.unit);
            break;
        case OperationKind::Timer1:
        case OperationKind::Timer2: {
            const bool timer1 = operation.kind == OperationKind::Timer1;
            // The selection and the snapshot are both taken before the tick, so that the checks
            // judge it by what it had to work with.
            const Section* selection = selectedSection(timer1);
            takeSnapshot();
            if (timer1) {
                m_lookup->timer1Tick();
            } else {
                m_lookup->timer2Tick();
            }
            // This must precede the invariants: it notes that the travel speed text has been shown
            // and takes over the lists of a rebuild, and the invariants test against both.
            if (auto violation = afterTick(selection, timer1)) {
                return violation;
            }
            return invariants();
        }
        case OperationKind::SwitchWireType: {
            takeSnapshot();
            m_lookup->switchWireType(operation.wireType);
            // Counts the attempt before its result is checked. Such an index is a regular case, in
            // which the lookup has to keep its wire type.
            if (m_coverage != nullptr && operation.wireType != solidWire &&
                operation.wireType != fluxCoredWire) {
                ++m_coverage->invalidWireTypes;
            }
            if (auto violation = afterWireTypeSwitch(operation.wireType)) {
                return violation;
            }
            return invariants();
        }
    }
    // What the user does touches only the box texts and the chosen unit,
    // which the invariants do not read, and the lookup does nothing until it
    // is called: what held after the last tick or switch holds still.
    return std::nullopt;
}

std::optional<std::string> Session::invariants() const {
    const LookupState& s = m_lookup->state();
    if (s.WireType != solidWire && s.WireType != fluxCoredWire) {
        return "WireType is " + std::to_string(s.WireType);
    }
    // Each flag is found to be 0 or 1 before it is added, so the sum is the number of flags set. A
    // sum of 0 is allowed, as before the first list rebuild.
    int flagsSet = 0;
    for (const Section* section : m_table.sections) {
        const std::int16_t flag = s.*section->flag;
        if (flag != 0 && flag != 1) {
            return "a list-population flag is " + std::to_string(flag);
        }
        flagsSet += flag;
    }
    if (flagsSet > 1) {
        return std::to_string(flagsSet) + " list-population flags are 1";
    }
    if (m_window.solidWireChecked() != (s.WireType == solidWire) ||
        m_window.fluxCoreChecked() != (s.WireType == fluxCoredWire)) {
        return "the check marks do not show WireType " + std::to_string(s.WireType);
    }
    for (std::size_t i = 0; i < boxCount; ++i) {
        // Items that have not changed since they were last found right are
        // right still; a list rebuild that names other items checks them
        // anew.
        const MemoryChoiceBox& box = m_window.box(allBoxes[i]);
        ItemsChecked& checked = m_itemsChecked[i];
        if (checked.checked && checked.changes == box.itemChanges()) {
            continue;
        }
        if (!sameItems(box.items(), m_lists[i])) {
            return std::string(designName(allBoxes[i])) + " offers items of no list rebuild";
        }
        // Recorded after a successful comparison alone, so a mismatch is never remembered as
        // right. The member is mutable because this method is const.
        checked = {box.itemChanges(), true};
    }
    // Tests just that the text occurs in the table. Whether it belongs to the row chosen is for
    // afterRowApplied to decide.
    for (const OutputField field : settingFields) {
        if (!m_settingTexts.contains(m_window.output(field))) {
            return fieldText(field, m_window.output(field)) + ", a text of no row";
        }
    }
    if (auto violation = depositionTexts()) {
        return violation;
    }
    // The text is not compared with TravelSpeed here: a Timer2 tick may change the speed without
    // writing the text, which then lags until the next Timer1 tick. So the test is of its form, or
    // that it is empty before any Timer1 tick.
    const std::string& travel = m_window.output(OutputField::TravelSpeedText);
    const bool travelShown = isNumberText(travel) || travel == notApplicable;
    if (m_travelSpeedShown ? !travelShown : !travel.empty()) {
        return fieldText(OutputField::TravelSpeedText, travel);
    }
    return std::nullopt;
}

std::optional<std::string> Session::depositionTexts() const {
    const LookupState& s = m_lookup->state();
    // The totals are those of the feed numbers, wire per pound and rate add
    // that the last live row left, or all 0 before the first.
    const std::array<std::pair<std::int16_t, double>, 4> totals{{
        {s.DepRatelowSC, s.DepRateLowSCtotal},
        {s.DepRatehighSC, s.DepRatehighSCtotal},
        {s.DepRatelowSP, s.DepRatelowSPtotal},
        {s.DepRatehighSP, s.DepRatehighSPtotal},
    }};
    for (const auto& [feed, total] : totals) {
        // With DepRateCon 0 no division takes place and the totals must be 0. The comparison is
        // exact, without a tolerance, so the lookup has to arrive at the very same double after
        // rounding.
        const double expected = s.DepRateCon == 0 ? 0.0 : depositionTotal(feed, s);
        if (total != expected) {
            return "a deposition total is " + numberText(total) + " instead of " +
                   numberText(expected);
        }
    }
    const std::array<std::tuple<OutputField, double, double>, 2> modes{{
        {OutputField::DepRateSCText, s.DepRateLowSCtotal, s.DepRatehighSCtotal},
        {OutputField::DepRateSPText, s.DepRatelowSPtotal, s.DepRatehighSPtotal},
    }};
    // The position in modes is also the slot of the cached text, short circuit at 0 and spray at
    // 1, so the two modes do not overwrite each other's entry.
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
        const auto& [field, low, high] = modes[mode];
        const std::string& text = m_window.output(field);
        // Passes whatever the totals are: a list rebuild, an n/a row or a live row of the other
        // mode shows "n/a" while the totals of an earlier row remain.
        if (text == notApplicable) {
            continue;
        }
        const std::string& expected = expectedDepositionText(mode, low, high);
        if (!isDepositionText(text)) {
            return fieldText(field, text) + ", neither \"n/a\" nor a deposition text";
        }
        if (s.DepRateCon == 0) {
            return fieldText(field, text) + " while DepRateCon is 0";
        }
        if (text != expected) {
            return fieldText(field, text) + " instead of " + quoted(expected);
        }
    }
    return std::nullopt;
}

const std::string& Session::expectedDepositionText(std::size_t mode, double low,
                                                   double high) const {
    DepositionText& cached = m_depositionTexts[mode];
    // The written mark covers the first call, when totals of 0 would match the initial entry and
    // return its empty text. The returned reference stays good until the same slot is rewritten
    // for other totals.
    if (!cached.written || !sameBits(cached.low, low) || !sameBits(cached.high, high)) {
        cached = {low, high, true, depositionText(low, high)};
    }
    return cached.text;
}

const std::string& Session::expectedTravelSpeedText(std::int16_t inchesPerMinute, TravelUnit unit) {
    TravelSpeedText& cached = m_travelSpeedText;
    // Without the written mark, a first call with speed 0 in inches per minute would match the
    // initial entry and return an empty text instead of "n/a".
    if (!cached.written || cached.inchesPerMinute != inchesPerMinute || cached.unit != unit) {
        cached = {inchesPerMinute, unit, true, travelSpeedText(inchesPerMinute, unit)};
    }
    return cached.text;
}

// The travel speed text is checked first because its rule depends on the timer and not on the
// section. The remaining branches then cover a tick without a section, one that installs lists,
// one whose choice matches no row and one that applies a row.
std::optional<std::string> Session::afterTick(const Section* selection, bool timer1) {
    if (auto violation = travelSpeedDisplay(timer1)) {
        return violation;
    }
    if (selection == nullptr) {
        return afterTickWithoutSection(timer1);
    }
    const Section& section = *selection;
    const std::size_t sectionIndex = placeOf(section);
    // Takes the flag from before the tick, since the rebuild itself sets it. A section selected
    // for the first time must therefore rebuild its lists on one tick and can apply a row on the
    // next at the earliest.
    if (m_before.state.*section.flag != listsInstalled) {
        return afterListRebuild(section, sectionIndex);
    }
    if (!textsKept(0, boxCount)) {
        return std::string("a lookup changed a box");
    }
    const auto& texts = m_before.texts;
    // The indices follow the order of the boxes: thickness, gas and electrode. The material text
    // at index 0 is not passed, as the section has already been selected.
    const ParameterRow* row = section.find(texts[1], texts[2], texts[3]);
    if (row == nullptr) {
        if (auto violation = noSettings("a choice that matches no row")) {
            return violation;
        }
        if (m_coverage != nullptr) {
            ++m_coverage->unmatchedTicks;
        }
        return std::nullopt;
    }
    return afterRowApplied(section, *row, sectionIndex);
}

std::optional<std::string> Session::afterTickWithoutSection(bool timer1) {
    const LookupState& before = m_before.state;
    const std::string_view material = m_before.texts[boxIndex(Box::Material)];
    // Of the ticks without a section, just this case has to clear the settings: Timer1, solid wire
    // and a text that is no material of the table. In the others, such as a known material without
    // a section for this timer, nothing may change.
    const bool noSection = timer1 && before.WireType == solidWire && !m_table.isMaterial(material);
    if (noSection) {
        if (auto violation = noSettings("a material that selects no section")) {
            return violation;
        }
        if (m_coverage != nullptr) {
            ++m_coverage->noSectionTicks;
        }
        return std::nullopt;
    }
    if (!sameValues(m_lookup->state(), before) || !outputsKept() || !textsKept(0, boxCount)) {
        return std::string("a tick that selects no section changed something");
    }
    return std::nullopt;
}

std::optional<std::string> Session::travelSpeedDisplay(bool timer1) {
    const LookupState& s = m_lookup->state();
    const std::string& travel = m_window.output(OutputField::TravelSpeedText);
    if (!timer1) {
        if (travel != m_before.outputs[fieldIndex(OutputField::TravelSpeedText)]) {
            return std::string("the Timer2 tick wrote TravelSpeedText");
        }
        return std::nullopt;
    }
    // Set before the comparison and never taken back; from here on the invariants no longer accept
    // an empty text.
    m_travelSpeedShown = true;
    const TravelUnit unit = m_window.chosenUnit();
    // The expected text comes from the speed after the tick, so a Timer1 tick that clears
    // TravelSpeed must show "n/a" at once, and one that applies a row must show the new speed.
    if (travel != expectedTravelSpeedText(s.TravelSpeed, unit)) {
        return fieldText(OutputField::TravelSpeedText, travel) + " with TravelSpeed " +
               std::to_string(s.TravelSpeed) + " in " + std::string(unitCaption(unit));
    }
    // A speed of 0 reads "n/a" in every unit and so would not show that the unit was exercised.
    if (m_coverage != nullptr && s.TravelSpeed != 0) {
        m_coverage->unitsShown[unitIndex(unit)] = true;
    }
    return std::nullopt;
}

std::optional<std::string> Session::noSettings(std::string_view what) const {
    const LookupState& before = m_before.state;
    const LookupState& s = m_lookup->state();
    for (const OutputField field : allOutputFields) {
        if (field != OutputField::TravelSpeedText && m_window.output(field) != notApplicable) {
            return fieldText(field, m_window.output(field)) + " after " + std::string(what);
        }
    }
    if (s.TravelSpeed != 0) {
        return "TravelSpeed is " + std::to_string(s.TravelSpeed) + " after " + std::string(what);
    }
    // TravelSpeed was just found to be 0 and may differ from before. Putting the old value into a
    // copy lets sameValues check everything else: going from 12 to 0 passes, but a changed flag or
    // total does not.
    LookupState rest = s;
    rest.TravelSpeed = before.TravelSpeed;
    if (!sameValues(rest, before) || !textsKept(0, boxCount)) {
        return std::string(what) + " changed more than the settings";
    }
    return std::nullopt;
}

std::optional<std::string> Session::afterListRebuild(const Section& section,
                                                     std::size_t sectionIndex) {
    const LookupState& s = m_lookup->state();
    const std::string name(section.name);
    // Installing one section's lists must clear the flags of the others, so that going back to an
    // earlier section rebuilds its lists again.
    for (const Section* other : m_table.sections) {
        const bool own = other == &section;
        if (s.*other->flag != (own ? 1 : 0)) {
            return name + " list rebuild left the flags wrong";
        }
    }
    // In box order. For a section that keeps the material box, the first entry is never read,
    // because the loop below then starts at 1.
    const std::array<std::span<const std::string_view>, boxCount> lists{
        section.materialBox == MaterialBox::Materials ? m_table.materials : section.materialItems,
        section.thicknessItems, section.gasItems, section.electrodeItems};
    // When the material box is kept, its text must be untouched and m_lists[0] stays as it was, so
    // the invariants go on expecting the items installed there earlier.
    const std::size_t first = section.materialBox == MaterialBox::Kept ? 1 : 0;
    if (!textsKept(0, first)) {
        return name + " list rebuild changed the material box";
    }
    for (std::size_t i = first; i < boxCount; ++i) {
        const MemoryChoiceBox& box = m_window.box(allBoxes[i]);
        // A section that the material text selects keeps that text; the
        // flux-cored section resets the material box with the others.
        const bool keepsText = i == 0 && !section.fluxCored();
        const std::string_view text =
            keepsText ? std::string_view(m_before.texts[0]) : pleaseSpecify;
        if (box.text() != text || !sameItems(box.items(), lists[i])) {
            return name + " list rebuild left " + std::string(designName(allBoxes[i])) + " wrong";
        }
        m_lists[i] = lists[i];
        // The earlier finding was for the previous list. Clearing it makes the invariants compare
        // the items with the new list even if the box's change count were the same.
        m_itemsChecked[i].checked = false;
    }
    for (const OutputField field : allOutputFields) {
        if (field != OutputField::TravelSpeedText && m_window.output(field) != notApplicable) {
            return fieldText(field, m_window.output(field)) + " after the " + name +
                   " list rebuild";
        }
    }
    // A rebuild resets the travel speed and the texts but not the live values: feed numbers, wire
    // per pound and totals stay those of the last live row.
    if (s.TravelSpeed != 0 || s.WireType != m_before.state.WireType ||
        liveValues(s) != liveValues(m_before.state)) {
        return name + " list rebuild changed the wrong values";
    }
    if (m_coverage != nullptr) {
        ++m_coverage->listRebuilds[sectionIndex];
    }
    return std::nullopt;
}

std::optional<std::string> Session::afterRowApplied(const Section& section, const ParameterRow& row,
                                                    std::size_t sectionIndex) {
    const LookupState& before = m_before.state;
    const LookupState& s = m_lookup->state();
    const std::array<std::string_view, 6> rowTexts{row.voltsSC, row.ampsSC, row.wireFeedSC,
                                                   row.voltsSP, row.ampsSP, row.wireFeedSP};
    // The same comparison holds for live and n/a rows, since both supply all six texts.
    for (std::size_t i = 0; i < settingFields.size(); ++i) {
        if (m_window.output(settingFields[i]) != rowTexts[i]) {
            return fieldText(settingFields[i], m_window.output(settingFields[i])) +
                   " instead of the row's " + quoted(rowTexts[i]);
        }
    }
    if (s.TravelSpeed != row.travel) {
        return "TravelSpeed is " + std::to_string(s.TravelSpeed) + " instead of the row's " +
               std::to_string(row.travel);
    }
    const std::string& scText = m_window.output(OutputField::DepRateSCText);
    const std::string& spText = m_window.output(OutputField::DepRateSPText);
    // An n/a row shows no deposition rate but must leave the numbers of the last live row in
    // place, totals included.
    if (!isLive(row.kind)) {
        if (scText != notApplicable || spText != notApplicable ||
            liveValues(s) != liveValues(before)) {
            return std::string("an n/a row showed a deposition rate or changed the live values");
        }
        if (m_coverage != nullptr) {
            ++m_coverage->naRowsApplied[sectionIndex];
            m_coverage->rows.insert(&row);
        }
        return std::nullopt;
    }
    if (s.DepRateCon != row.wirePerPound || s.GasIndex != row.rateAdd) {
        return std::string("a live row left DepRateCon or GasIndex wrong");
    }
    // A mode that the row lacks keeps its earlier feed numbers, yet its totals follow the new wire
    // per pound. If a low feed of 200 was left with DepRateCon 1000 and no rate add, its total was
    // 12; a spray-only row with 1500 and no rate add keeps the 200 and makes the total 8.
    const FeedPair sc = hasShortCircuit(row.kind)
                            ? row.feedSC
                            : FeedPair{before.DepRatelowSC, before.DepRatehighSC};
    const FeedPair sp =
        hasSpray(row.kind) ? row.feedSP : FeedPair{before.DepRatelowSP, before.DepRatehighSP};
    if (s.DepRatelowSC != sc.low || s.DepRatehighSC != sc.high || s.DepRatelowSP != sp.low ||
        s.DepRatehighSP != sp.high) {
        return std::string("a live row left the feed numbers wrong");
    }
    // Checks just which of the two texts is shown. Their wording and the totals are checked by the
    // invariants that follow this method in apply.
    if ((scText != notApplicable) != hasShortCircuit(row.kind) ||
        (spText != notApplicable) != hasSpray(row.kind)) {
        return "a " + std::string(section.name) +
               " row shows deposition texts of the wrong transfer modes";
    }
    if (m_coverage != nullptr) {
        ++m_coverage->liveRowsApplied[sectionIndex];
        // The set holds addresses, so applying a row again adds nothing, and the table must
        // outlive any use of these pointers.
        m_coverage->rows.insert(&row);
    }
    return std::nullopt;
}

std::optional<std::string> Session::afterWireTypeSwitch(int index) const {
    const Snapshot& before = m_before;
    const LookupState& after = m_lookup->state();
    const bool valid = index == 1 || index == 2;
    // Any other index must leave the wire type alone. The narrowing is harmless, as it is reached
    // with 1 or 2 alone.
    const std::int16_t expected = valid ? static_cast<std::int16_t>(index) : before.state.WireType;
    if (after.WireType != expected) {
        return "WireType is " + std::to_string(after.WireType) + " after switching to " +
               std::to_string(index);
    }
    // The wire type has been checked above, so the copy takes the old one and sameValues covers
    // the rest. The travel speed text is compared here too, since outputsKept leaves it out.
    LookupState rest = after;
    rest.WireType = before.state.WireType;
    const bool travelKept = m_window.output(OutputField::TravelSpeedText) ==
                            before.outputs[fieldIndex(OutputField::TravelSpeedText)];
    if (!sameValues(rest, before.state) || !outputsKept() || !travelKept ||
        !textsKept(0, boxCount)) {
        return "switching the wire type to " + std::to_string(index) + " changed more than it";
    }
    // Needed just for a refused index; after a valid one the invariants compare the marks with the
    // new wire type.
    if (!valid && (m_window.solidWireChecked() != before.solidWireChecked ||
                   m_window.fluxCoreChecked() != before.fluxCoreChecked)) {
        return "switching the wire type to " + std::to_string(index) + " moved the check mark";
    }
    return std::nullopt;
}

std::optional<Finding> run(std::span<const std::uint8_t> input, const Tables& tables,
                           Coverage* coverage, const LookupFactory& makeLookup) {
    Session session(tables, coverage, makeLookup);
    // A session that fails at start-up gets no operations, as the later checks build on a sound
    // start.
    if (auto violation = session.startUpViolation()) {
        return Finding{0, "start-up", *violation};
    }
    OperationDecoder decoder(input, tables.vocabulary);
    Operation operation;
    std::size_t index = 0;
    while (decoder.next(operation)) {
        // Counted before the operation is applied, so a failure in the third operation is reported
        // as 3 and 0 stays free for start-up.
        ++index;
        if (auto violation = session.apply(operation)) {
            return Finding{index, describe(operation), *violation};
        }
    }
    return std::nullopt;
}

}  // namespace quorvane::fuzz
