// What the tables gain leaves every stored seed as it is: over tables with a
// section more (placed first), a gas more in steel (placed first, its rows
// before the others) and a unit more (first in the list), every stored seed
// decodes to the same operations, and the corpus writer writes the same bytes
// for every seed but the one that enters every key of the grown section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "corpus_seeds.h"
#include "operation_decoder.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::rows;

std::map<std::string, std::vector<std::uint8_t>> storedSeeds() {
    std::map<std::string, std::vector<std::uint8_t>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_FUZZ_CORPUS)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>()};
        }
    }
    return seeds;
}

std::map<std::string, std::vector<std::uint8_t>> written(const ParameterTable& table,
                                                         const Vocabulary& vocabulary) {
    std::map<std::string, std::vector<std::uint8_t>> seeds;
    for (Seed& seed : corpusSeeds(table, vocabulary)) {
        seeds[seed.name] = std::move(seed.bytes);
    }
    return seeds;
}

std::vector<Operation> decodeAll(const std::vector<std::uint8_t>& bytes,
                                 const Vocabulary& vocabulary) {
    OperationDecoder decoder(bytes, vocabulary);
    std::vector<Operation> operations;
    Operation operation;
    while (decoder.next(operation)) {
        operations.push_back(operation);
    }
    return operations;
}

// Everything that an operation does.
auto meaning(const Operation& o) {
    return std::tie(o.kind, o.box, o.text, o.nearMiss, o.index, o.section, o.keyTexts, o.wireType,
                    o.unit);
}

// The tables grown as they would grow: titanium, a section of its own with
// new texts in every box, looked up first; steel with a new gas, offered
// first, whose rows come before the others; a fourth unit, first in the list.
class GrownTables {
public:
    GrownTables() {
        m_steelRows.emplace_back("22 ga", newGas, ".030", "15 - 16", "40 - 50", "90 - 100", na, na,
                                 na, 26, 4956, 0.1);
        m_steelRows.push_back(naRow("22 ga", newGas, ".063", 0));
        m_steelRows.insert(m_steelRows.end(), steelSection().rows.begin(),
                           steelSection().rows.end());
        m_steelGases.push_back(newGas);
        m_steelGases.insert(m_steelGases.end(), steelSection().gasItems.begin(),
                            steelSection().gasItems.end());
        m_steel = steelSection();
        m_steel.rows = m_steelRows;
        m_steel.gasItems = m_steelGases;

        m_titaniumRows = {
            {"10 ga", "AR 75% / HE 25%", ".040", "18 - 19", "100 - 120", "200 - 220", na, na, na,
             20, 3000, 0.1},
            naRow("10 ga", "AR 75% / HE 25%", ".030", 20),
        };
        m_titanium.name = "solid wire on titanium";
        m_titanium.tick = Tick::Timer2;
        m_titanium.material = "Titanium";
        m_titanium.thicknessItems = m_titaniumThicknesses;
        m_titanium.gasItems = m_titaniumGases;
        m_titanium.electrodeItems = m_titaniumElectrodes;
        m_titanium.keyHasGas = true;
        m_titanium.rows = m_titaniumRows;

        // Titanium first, then every section of the table, steel grown.
        m_sections = {&m_titanium};
        for (const Section* section : parameterTable().sections) {
            m_sections.push_back(section == &steelSection() ? &m_steel : section);
        }
        m_materials = {"Titanium"};
        m_materials.insert(m_materials.end(), parameterTable().materials.begin(),
                           parameterTable().materials.end());
        m_table = {m_sections, m_materials};
    }
    GrownTables(const GrownTables&) = delete;
    GrownTables& operator=(const GrownTables&) = delete;

    static constexpr std::string_view newGas = "AR 90% / CO2 10%";
    // A unit that the list does not have yet, as the enumeration would gain it.
    static constexpr auto newUnit = static_cast<TravelUnit>(travelUnitCount + 1);
    static constexpr std::array<TravelUnit, travelUnitCount + 1> units = [] {
        std::array<TravelUnit, travelUnitCount + 1> grown{newUnit};
        std::copy(allTravelUnits.begin(), allTravelUnits.end(), grown.begin() + 1);
        return grown;
    }();

    [[nodiscard]] const ParameterTable& table() const { return m_table; }

private:
    std::vector<ParameterRow> m_steelRows;
    std::vector<std::string_view> m_steelGases;
    Section m_steel;
    static constexpr std::array<std::string_view, 1> m_titaniumThicknesses{"10 ga"};
    static constexpr std::array<std::string_view, 1> m_titaniumGases{"AR 75% / HE 25%"};
    static constexpr std::array<std::string_view, 2> m_titaniumElectrodes{".030", ".040"};
    std::vector<ParameterRow> m_titaniumRows;
    Section m_titanium;
    std::vector<const Section*> m_sections;
    std::vector<std::string_view> m_materials;
    ParameterTable m_table{};
};

class VocabularyAdditions : public ::testing::Test {
protected:
    const Vocabulary stored{parameterTable()};
    GrownTables grown;
    const Vocabulary vocabulary{grown.table(), GrownTables::units};
};

TEST_F(VocabularyAdditions, WhatIsAddedIsNumberedAfterEverythingStored) {
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(vocabulary.word(i), stored.word(i)) << i;
    }
    for (const std::string_view word :
         {std::string_view("Titanium"), std::string_view("10 ga"),
          std::string_view("AR 75% / HE 25%"), std::string_view(".040"), GrownTables::newGas}) {
        EXPECT_FALSE(stored.indexOf(word).has_value()) << word;
        EXPECT_GE(vocabulary.indexOf(word).value_or(0), stored.size()) << word;
    }

    ASSERT_EQ(vocabulary.sections().size(), stored.sections().size() + 1);
    EXPECT_EQ(vocabulary.sections().back().name, "solid wire on titanium");
    for (std::size_t s = 0; s < stored.sections().size(); ++s) {
        const auto& before = stored.sections()[s];
        const auto& after = vocabulary.sections()[s];
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.material, before.material);
        ASSERT_GE(after.keys.size(), before.keys.size()) << before.name;
        EXPECT_TRUE(std::equal(before.keys.begin(), before.keys.end(), after.keys.begin()))
            << before.name;
    }
    const std::size_t steel = vocabulary.sectionNumber("solid wire on steel").value();
    EXPECT_EQ(vocabulary.sections()[steel].keys.size(), stored.sections()[steel].keys.size() + 2);
    EXPECT_EQ(vocabulary.keyNumber(steel, {"22 ga", GrownTables::newGas, ".030"}),
              stored.sections()[steel].keys.size());

    ASSERT_EQ(vocabulary.units().size(), stored.units().size() + 1);
    EXPECT_TRUE(
        std::equal(stored.units().begin(), stored.units().end(), vocabulary.units().begin()));
    EXPECT_EQ(vocabulary.units().back(), GrownTables::newUnit);
}

TEST_F(VocabularyAdditions, EveryStoredSeedDecodesToTheSameOperations) {
    const auto seeds = storedSeeds();
    ASSERT_GE(seeds.size(), 24U) << "seed corpus missing at " << QUORVANE_FUZZ_CORPUS;
    for (const auto& [name, bytes] : seeds) {
        const std::vector<Operation> before = decodeAll(bytes, stored);
        const std::vector<Operation> after = decodeAll(bytes, vocabulary);
        ASSERT_EQ(after.size(), before.size()) << name;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(meaning(after[i]), meaning(before[i]))
                << name << ", operation " << i + 1 << ": " << describe(before[i]) << " became "
                << describe(after[i]);
        }
    }
}

TEST_F(VocabularyAdditions, TheWriterWritesEveryStoredSeedAgainByteForByte) {
    const auto seeds = storedSeeds();
    EXPECT_EQ(written(parameterTable(), stored), seeds)
        << "the stored corpus is not what the writer writes: "
           "build/quorvane-fuzz-corpus fuzz/corpus";

    // Over the grown tables: the same bytes, but for the seed that enters
    // every key of steel, which enters the two new keys after the stored ones,
    // and the new section's seed of that kind.
    auto again = written(grown.table(), vocabulary);
    ASSERT_EQ(again.count("all-rows-titanium"), 1U);
    again.erase("all-rows-titanium");
    const std::vector<std::uint8_t> steel = again["all-rows-steel"];
    const std::vector<std::uint8_t>& storedSteel = seeds.at("all-rows-steel");
    ASSERT_EQ(steel.size(),
              storedSteel.size() + std::size_t{2} * 5);  // an EnterKey and a Timer1 each
    EXPECT_TRUE(std::equal(storedSteel.begin(), storedSteel.end() - 1, steel.begin()));
    again["all-rows-steel"] = storedSteel;
    for (const auto& [name, bytes] : seeds) {
        EXPECT_EQ(again[name], bytes) << name;
    }
    EXPECT_EQ(again.size(), seeds.size());
}

}  // namespace
