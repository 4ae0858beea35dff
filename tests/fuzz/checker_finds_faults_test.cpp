// The fuzz checker finds faults: lookups with a fault built in, driven by a
// short input each, must each give a finding. Without these, a checker that
// accepts everything would pass every run of the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "checked_session.h"
#include "core/arithmetic.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;

constexpr std::size_t steel = 0;
constexpr std::size_t stainless = 1;

// A steel section whose first two rows have swapped their settings, and the
// table with it in place of the real one.
class SwappedSteelTable {
protected:
    explicit SwappedSteelTable(const ParameterTable& table)
        : m_rows(steelSection().rows.begin(), steelSection().rows.end()),
          m_steel(withRows(steelSection(), m_rows)),
          m_sections(withSteel(table, m_steel)),
          m_table{m_sections, table.materials} {}

    [[nodiscard]] const ParameterTable& swapped() const { return m_table; }

private:
    static std::vector<const Section*> withSteel(const ParameterTable& table,
                                                 const Section& steel) {
        std::vector<const Section*> sections(table.sections.begin(), table.sections.end());
        std::replace(sections.begin(), sections.end(), &steelSection(), &steel);
        return sections;
    }

    static Section withRows(const Section& section, std::vector<ParameterRow>& rows) {
        ParameterRow first = rows[1];
        ParameterRow second = rows[0];
        first.thickness = rows[0].thickness;
        first.gas = rows[0].gas;
        first.electrode = rows[0].electrode;
        second.thickness = rows[1].thickness;
        second.gas = rows[1].gas;
        second.electrode = rows[1].electrode;
        rows[0] = first;
        rows[1] = second;
        Section copy = section;
        copy.rows = rows;
        return copy;
    }

    std::vector<ParameterRow> m_rows;
    Section m_steel;
    std::vector<const Section*> m_sections;
    ParameterTable m_table;
};

// The real lookup over that table: it applies a wrong row for both keys. The
// table comes first among the bases, so it is built before the lookup.
class WrongRowLookup final : private SwappedSteelTable, public RealLookup {
public:
    WrongRowLookup(MemoryWindow& window, const ParameterTable& table)
        : SwappedSteelTable(table), RealLookup(window, swapped()) {}
};

// The real lookup, but the steel list-population flag, once set, is never
// cleared again: another section's rebuild leaves two flags at 1.
class StickyFlagLookup final : public LookupUnderTest {
public:
    StickyFlagLookup(MemoryWindow& window, const ParameterTable& table) : m_real(window, table) {}

    void startUp() override {
        after([this] { m_real.startUp(); });
    }
    void timer1Tick() override {
        after([this] { m_real.timer1Tick(); });
    }
    void timer2Tick() override {
        after([this] { m_real.timer2Tick(); });
    }
    void switchWireType(int index) override {
        after([this, index] { m_real.switchWireType(index); });
    }
    [[nodiscard]] const LookupState& state() const override { return m_state; }

private:
    template <typename Operation>
    void after(Operation operation) {
        operation();
        m_state = m_real.state();
        m_steelSeen = m_steelSeen || m_state.Comb2CountSteel == listsInstalled;
        if (m_steelSeen) {
            m_state.Comb2CountSteel = listsInstalled;
        }
    }

    RealLookup m_real;
    LookupState m_state;
    bool m_steelSeen = false;
};

// The real lookup, but the short-circuit deposition text is written from the
// totals cut off at the hundredths instead of rounded to them.
class TruncatedRateLookup final : public LookupUnderTest {
public:
    TruncatedRateLookup(MemoryWindow& window, const ParameterTable& table)
        : m_window(window), m_real(window, table) {}

    void startUp() override { m_real.startUp(); }
    void timer1Tick() override {
        m_real.timer1Tick();
        truncate();
    }
    void timer2Tick() override {
        m_real.timer2Tick();
        truncate();
    }
    void switchWireType(int index) override { m_real.switchWireType(index); }
    [[nodiscard]] const LookupState& state() const override { return m_real.state(); }

private:
    void truncate() {
        const LookupState& s = m_real.state();
        if (m_window.output(OutputField::DepRateSCText) == notApplicable) {
            return;
        }
        const auto cut = [&s](std::int16_t feed) {
            return std::floor((60.0 * feed / s.DepRateCon + s.GasIndex) * 100.0) / 100.0;
        };
        m_window.setOutputText(OutputField::DepRateSCText,
                               depositionText(cut(s.DepRatelowSC), cut(s.DepRatehighSC)).view());
    }

    MemoryWindow& m_window;
    RealLookup m_real;
};

// The real lookup, but from the second Timer1 tick that shows a
// short-circuit deposition text on, that text has its two figures the wrong
// way round. The totals stay those of the first: the fault shows only on a
// tick that writes the same rate again.
class RepeatedRateLookup final : public LookupUnderTest {
public:
    RepeatedRateLookup(MemoryWindow& window, const ParameterTable& table)
        : m_window(window), m_real(window, table) {}

    void startUp() override { m_real.startUp(); }
    void timer1Tick() override {
        m_real.timer1Tick();
        swapAfterFirst();
    }
    void timer2Tick() override { m_real.timer2Tick(); }
    void switchWireType(int index) override { m_real.switchWireType(index); }
    [[nodiscard]] const LookupState& state() const override { return m_real.state(); }

private:
    void swapAfterFirst() {
        const LookupState& s = m_real.state();
        if (m_window.output(OutputField::DepRateSCText) == notApplicable) {
            return;
        }
        if (m_shown++ > 0) {
            m_window.setOutputText(
                OutputField::DepRateSCText,
                depositionText(s.DepRatehighSCtotal, s.DepRateLowSCtotal).view());
        }
    }

    MemoryWindow& m_window;
    RealLookup m_real;
    int m_shown = 0;
};

// The real lookup, but a travel speed is always written in inches per
// minute, whatever unit is chosen.
class InchesOnlyLookup final : public LookupUnderTest {
public:
    InchesOnlyLookup(MemoryWindow& window, const ParameterTable& table)
        : m_window(window), m_real(window, table) {}

    void startUp() override { m_real.startUp(); }
    void timer1Tick() override {
        m_real.timer1Tick();
        if (const std::int16_t speed = m_real.state().TravelSpeed; speed != 0) {
            m_window.setOutputText(OutputField::TravelSpeedText,
                                   travelSpeedText(speed, TravelUnit::InchesPerMinute).view());
        }
    }
    void timer2Tick() override { m_real.timer2Tick(); }
    void switchWireType(int index) override { m_real.switchWireType(index); }
    [[nodiscard]] const LookupState& state() const override { return m_real.state(); }

private:
    MemoryWindow& m_window;
    RealLookup m_real;
};

// The real lookup, but the first Timer2 tick with the steel lists installed
// adds an item to the electrode box, outside any list rebuild.
class ExtraItemLookup final : public LookupUnderTest {
public:
    ExtraItemLookup(MemoryWindow& window, const ParameterTable& table)
        : m_window(window), m_real(window, table) {}

    void startUp() override { m_real.startUp(); }
    void timer1Tick() override { m_real.timer1Tick(); }
    void timer2Tick() override {
        m_real.timer2Tick();
        if (!m_added && m_real.state().Comb2CountSteel == listsInstalled) {
            m_window.box(Box::Electrode).appendItem(".999");
            m_added = true;
        }
    }
    void switchWireType(int index) override { m_real.switchWireType(index); }
    [[nodiscard]] const LookupState& state() const override { return m_real.state(); }

private:
    MemoryWindow& m_window;
    RealLookup m_real;
    bool m_added = false;
};

template <typename Faulty>
LookupFactory factory() {
    return [](MemoryWindow& window, const ParameterTable& table) {
        return std::make_unique<Faulty>(window, table);
    };
}

class CheckerFindsFaults : public ::testing::Test {
protected:
    // Solid wire on steel, 22 ga, CO2, .030: 1.0895... and 1.2106... pounds
    // an hour, which cutting off and rounding tell apart. Then stainless.
    std::vector<std::uint8_t> input() const {
        InputBuilder in(tables.vocabulary);
        in.typeWord(Box::Material, "Steel").ticks();
        in.enterKey(steel, 0).ticks().ticks();
        in.typeWord(Box::Material, "Stainless").ticks();
        in.enterKey(stainless, 3).ticks().ticks();
        return in.bytes();
    }

    const Tables tables{parameterTable()};
};

TEST_F(CheckerFindsFaults, TheRealLookupPasses) {
    const auto finding = run(input(), tables);
    EXPECT_FALSE(finding.has_value()) << finding->violation;
}

TEST_F(CheckerFindsFaults, AWrongRowApplied) {
    const auto finding = run(input(), tables, nullptr, factory<WrongRowLookup>());
    ASSERT_TRUE(finding.has_value());
    EXPECT_EQ(finding->operation, "Timer1 tick");
    EXPECT_NE(finding->violation.find("instead of the row's"), std::string::npos)
        << finding->violation;
}

TEST_F(CheckerFindsFaults, AFlagLeftAtOne) {
    const auto finding = run(input(), tables, nullptr, factory<StickyFlagLookup>());
    ASSERT_TRUE(finding.has_value());
    EXPECT_EQ(finding->operation, "Timer2 tick");
    EXPECT_NE(finding->violation.find("flags"), std::string::npos) << finding->violation;
}

TEST_F(CheckerFindsFaults, ARateTextCutInsteadOfRounded) {
    const auto finding = run(input(), tables, nullptr, factory<TruncatedRateLookup>());
    ASSERT_TRUE(finding.has_value());
    EXPECT_EQ(finding->violation,
              "DepRateSCText is \"1.08-1.21  lbs/hr\" instead of "
              "\"1.09-1.21  lbs/hr\"");
}

TEST_F(CheckerFindsFaults, ARateTextWrongOnlyWhenWrittenAgain) {
    const auto finding = run(input(), tables, nullptr, factory<RepeatedRateLookup>());
    ASSERT_TRUE(finding.has_value());
    EXPECT_EQ(finding->violation,
              "DepRateSCText is \"1.21-1.09  lbs/hr\" instead of "
              "\"1.09-1.21  lbs/hr\"");
}

TEST_F(CheckerFindsFaults, AnItemAddedOutsideAListRebuild) {
    const auto finding = run(input(), tables, nullptr, factory<ExtraItemLookup>());
    ASSERT_TRUE(finding.has_value());
    EXPECT_EQ(finding->operation, "Timer2 tick");
    EXPECT_EQ(finding->violation, "Combo4 offers items of no list rebuild");
}

// The stored seeds, replayed with each fault built in: each fault breaks an
// invariant in some of them. The counts show how much of the corpus sees
// each fault, so that a change to the checks that sees less shows here.
TEST(CheckerFindsFaultsInTheCorpus, EachFaultBreaksSomeSeeds) {
    const Tables tables{parameterTable()};
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_FUZZ_CORPUS)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    ASSERT_FALSE(seeds.empty()) << "seed corpus missing at " << QUORVANE_FUZZ_CORPUS;

    struct Fault {
        const char* name;
        LookupFactory makeLookup;
    };
    const std::vector<Fault> faults{
        {"a wrong row applied", factory<WrongRowLookup>()},
        {"a flag left at one", factory<StickyFlagLookup>()},
        {"a rate text cut instead of rounded", factory<TruncatedRateLookup>()},
        {"a rate text wrong when written again", factory<RepeatedRateLookup>()},
        {"the travel speed always in inches", factory<InchesOnlyLookup>()},
        {"an item added outside a list rebuild", factory<ExtraItemLookup>()},
    };
    for (const Fault& fault : faults) {
        std::size_t found = 0;
        for (const auto& seed : seeds) {
            found += run(seed, tables, nullptr, fault.makeLookup).has_value() ? 1 : 0;
        }
        EXPECT_GT(found, 0U) << fault.name;
        std::cout << fault.name << ": found in " << found << " of " << seeds.size() << " seeds\n";
    }
}

}  // namespace
