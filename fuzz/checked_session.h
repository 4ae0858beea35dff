#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/lookup.h"
#include "core/memory_window.h"
#include "operation_decoder.h"
#include "output_texts.h"

namespace quorvane::fuzz {

// What a run reached, summed over the runs that share it.
struct Coverage {
    std::array<std::size_t, sectionCount> listRebuilds{};
    std::array<std::size_t, sectionCount> liveRowsApplied{};
    std::array<std::size_t, sectionCount> naRowsApplied{};
    // Ticks of a section with its lists installed whose choice matched no row.
    std::size_t unmatchedTicks = 0;
    // Distinct rows applied.
    std::set<const ParameterRow*> rows;
    // Units in which a travel speed other than 0 was shown, by unit number - 1.
    std::array<bool, 3> unitsShown{};
    std::size_t invalidWireTypes = 0;
    std::array<std::size_t, nearMissCount> nearMisses{};
};

// A lookup over an in-memory window, started up, that applies operations and
// checks after each one that the lookup keeps its invariants and does what
// each operation calls for.
class Session {
public:
    explicit Session(const ParameterTable& table, Coverage* coverage = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What is wrong after start-up, if anything.
    [[nodiscard]] std::optional<std::string> startUpViolation() const { return m_startUp; }
    // Applies the operation; returns what is wrong afterwards, if anything.
    [[nodiscard]] std::optional<std::string> apply(const Operation& operation);

    [[nodiscard]] const MemoryWindow& window() const { return m_window; }
    [[nodiscard]] const LookupState& state() const { return m_lookup.state(); }

private:
    // Everything that an operation could change.
    struct Snapshot {
        LookupState state;
        std::array<std::string, outputFieldCount> outputs;
        std::array<std::string, 4> texts;
        std::array<std::vector<std::string>, 4> items;
        bool solidWireChecked = false;
        bool fluxCoreChecked = false;
    };

    [[nodiscard]] Snapshot snapshot() const;
    [[nodiscard]] std::optional<std::string> invariants() const;
    [[nodiscard]] std::optional<std::string> afterTick(const Snapshot& before,
                                                       const Section* selected,
                                                       std::int16_t LookupState::*flag,
                                                       bool timer1);
    [[nodiscard]] std::optional<std::string> afterWireTypeSwitch(const Snapshot& before,
                                                                 int index) const;
    void typeText(Box box, std::string_view text);

    const ParameterTable& m_table;
    SettingTexts m_settingTexts;
    MemoryWindow m_window;
    Lookup m_lookup;
    Coverage* m_coverage;
    bool m_travelSpeedShown = false;
    std::optional<std::string> m_startUp;
};

// A violation found in a run: after which operation, and what is wrong.
struct Finding {
    std::size_t operationIndex = 0;  // 0 for start-up, else the 1-based operation
    std::string operation;
    std::string violation;
};

// Decodes the input and applies each operation to a fresh session, checking
// after each; stops at the first violation.
[[nodiscard]] std::optional<Finding> run(std::span<const std::uint8_t> input,
                                         const ParameterTable& table, const Vocabulary& vocabulary,
                                         Coverage* coverage = nullptr);

}  // namespace quorvane::fuzz
