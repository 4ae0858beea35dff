#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/lookup.h"
#include "core/memory_window.h"
#include "lookup_under_test.h"
#include "operation_decoder.h"
#include "output_texts.h"

namespace quorvane::fuzz {

// What a run reached, summed over the runs that share it.
struct Coverage {
    // By the section's place in the table.
    std::map<std::size_t, std::size_t> listRebuilds;
    std::map<std::size_t, std::size_t> liveRowsApplied;
    std::map<std::size_t, std::size_t> naRowsApplied;
    // Ticks of a section with its lists installed whose choice matched no row.
    std::size_t unmatchedTicks = 0;
    // Timer1 ticks under solid wire whose material text selected no section.
    std::size_t noSectionTicks = 0;
    // Distinct rows applied.
    std::set<const ParameterRow*> rows;
    // Units in which a travel speed other than 0 was shown, in the order of
    // allTravelUnits.
    std::array<bool, allTravelUnits.size()> unitsShown{};
    std::size_t invalidWireTypes = 0;
    std::array<std::size_t, nearMissCount> nearMisses{};
};

// The tables and what every run derives from them, made once.
struct Tables {
    explicit Tables(const ParameterTable& table)
        : table(table), vocabulary(table), settingTexts(table) {}

    const ParameterTable& table;
    Vocabulary vocabulary;
    SettingTexts settingTexts;
};

// A lookup over an in-memory window, started up, that applies operations and
// checks after each one that the lookup keeps its invariants and does what
// each operation calls for.
class Session {
public:
    explicit Session(const Tables& tables, Coverage* coverage = nullptr,
                     const LookupFactory& makeLookup = makeRealLookup);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What is wrong after start-up, if anything.
    [[nodiscard]] std::optional<std::string> startUpViolation() const { return m_startUp; }
    // Applies the operation; returns what is wrong afterwards, if anything.
    [[nodiscard]] std::optional<std::string> apply(const Operation& operation);

    [[nodiscard]] const MemoryWindow& window() const { return m_window; }
    [[nodiscard]] const LookupState& state() const { return m_lookup->state(); }

private:
    // What an operation could change but the offered items, which the
    // session follows in m_lists. Taken into the same strings every time, so
    // that a long run does not allocate for it.
    struct Snapshot {
        LookupState state;
        std::array<std::string, outputFieldCount> outputs;
        std::array<std::string, boxCount> texts;
        bool solidWireChecked = false;
        bool fluxCoreChecked = false;
    };

    // Types the key texts of an EnterKey.
    void enterKey(const Operation& operation);
    // The section that a tick of the timer is to look up; none when the tick
    // selects no section.
    [[nodiscard]] const Section* selectedSection(bool timer1) const;
    // Whether the lookup's values are those of the snapshot: the wire type,
    // every section's flag, the travel speed and the live values.
    [[nodiscard]] bool sameValues(const LookupState& a, const LookupState& b) const;
    [[nodiscard]] std::size_t placeOf(const Section& section) const;
    void takeSnapshot();
    [[nodiscard]] std::optional<std::string> invariants() const;
    [[nodiscard]] std::optional<std::string> afterTick(const Section* selection, bool timer1);
    [[nodiscard]] std::optional<std::string> afterTickWithoutSection(bool timer1);
    [[nodiscard]] std::optional<std::string> travelSpeedDisplay(bool timer1);
    // What a tick that shows no settings must have done: every setting and
    // deposition text "n/a", TravelSpeed 0, everything else as it was.
    [[nodiscard]] std::optional<std::string> noSettings(std::string_view what) const;
    [[nodiscard]] std::optional<std::string> afterListRebuild(const Section& section,
                                                              std::size_t sectionIndex);
    [[nodiscard]] std::optional<std::string> depositionTexts() const;
    // The deposition text that a pair of totals must show, and the travel
    // speed text of a speed in a unit: written again only when the totals, or
    // the speed and unit, are not those of the last call.
    [[nodiscard]] const std::string& expectedDepositionText(std::size_t mode, double low,
                                                            double high) const;
    [[nodiscard]] const std::string& expectedTravelSpeedText(std::int16_t inchesPerMinute,
                                                             TravelUnit unit);
    [[nodiscard]] std::optional<std::string> afterRowApplied(const Section& section,
                                                             const ParameterRow& row,
                                                             std::size_t sectionIndex);
    [[nodiscard]] std::optional<std::string> afterWireTypeSwitch(int index) const;
    [[nodiscard]] bool outputsKept() const;
    [[nodiscard]] bool textsKept(std::size_t first, std::size_t last) const;
    void typeText(Box box, std::string_view text);

    const ParameterTable& m_table;
    const SettingTexts& m_settingTexts;
    MemoryWindow m_window;
    std::unique_ptr<LookupUnderTest> m_lookup;
    Coverage* m_coverage;
    bool m_travelSpeedShown = false;
    std::optional<std::string> m_startUp;
    Snapshot m_before;
    // The items that each box must offer: those of the last list rebuild that
    // replaced it, or of start-up.
    std::array<std::span<const std::string_view>, boxCount> m_lists;

    // The expected texts as last written, with what they were written for.
    // The totals change only when a live row is applied, while the checks
    // read them after every operation.
    struct DepositionText {
        double low = 0.0;
        double high = 0.0;
        bool written = false;
        std::string text;
    };
    mutable std::array<DepositionText, 2> m_depositionTexts;
    // Each box's count of item changes when its items were last found to be
    // those of m_lists, and whether they were; m_lists changes only with them.
    struct ItemsChecked {
        std::uint64_t changes = 0;
        bool checked = false;
    };
    mutable std::array<ItemsChecked, boxCount> m_itemsChecked;
    struct TravelSpeedText {
        std::int16_t inchesPerMinute = 0;
        TravelUnit unit = TravelUnit::InchesPerMinute;
        bool written = false;
        std::string text;
    };
    TravelSpeedText m_travelSpeedText;
};

// A violation found in a run: after which operation, and what is wrong.
struct Finding {
    std::size_t operationIndex = 0;  // 0 for start-up, else the 1-based operation
    std::string operation;
    std::string violation;
};

// Decodes the input and applies each operation to a fresh session, checking
// after each; stops at the first violation.
[[nodiscard]] std::optional<Finding> run(std::span<const std::uint8_t> input, const Tables& tables,
                                         Coverage* coverage = nullptr,
                                         const LookupFactory& makeLookup = makeRealLookup);

}  // namespace quorvane::fuzz
