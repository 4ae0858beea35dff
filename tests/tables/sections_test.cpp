/*
 * Checks the parameter tables against expectations written out by hand, so that a slip in the data
 * shows up as a difference between two sources. expectations() holds one entry for each section,
 * and the SectionTest cases run once per entry, with its index as the parameter. They compare the
 * lists offered, the set of keys, the counts by kind, the derived numbers and the lookup. The
 * tests after them check the table that joins the sections, and how a single row gets its kind and
 * feed pairs from its texts.
 */
#include "tables/sections.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace quorvane {
namespace {

using Texts = std::vector<std::string_view>;
using Key = std::tuple<std::string_view, std::string_view, std::string_view>;

// What the data of one section must satisfy, written down independently of it.
struct Expectation {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores
    // and must differ between entries.
    const char* name;
    // A reference, not a copy: the table test compares the address of this section with the
    // pointers in the table, and the lookup test compares addresses of its rows.
    const Section& section;
    Tick tick;
    std::int16_t LookupState::*flag;
    std::string_view flagName;
    std::string_view material;
    MaterialBox materialBox;
    Texts materialItems;  // MaterialBox::OwnItems
    Texts thicknessItems;
    Texts gasItems;
    Texts electrodeItems;
    // The keys: every combination of these, less the excluded ones.
    Texts keyThicknesses;
    Texts keyGases;
    Texts keyElectrodes;
    // Combinations that must have no row at all. This is different from a row of kind
    // NotApplicable, which exists and is counted.
    std::set<Key> excluded;
    // Number of rows of each kind. The four together must also equal the number of keys, so a row
    // that changes kind needs two of them changed.
    std::size_t shortCircuit;
    std::size_t spray;
    std::size_t dual;
    std::size_t notApplicable;
    // Wire per pound by electrode, for live rows only. An electrode missing here may have no live
    // row in the section: a live steel row with ".063" fails the test.
    std::map<std::string_view, std::int16_t> wirePerPound;
    double (*rateAdd)(std::string_view gas, std::string_view electrode);
    // Travel by rule: the first for live rows, the second for those that are not applicable. Rows
    // that depart from it are listed in otherTravel.
    std::int16_t liveTravel;
    std::int16_t naTravel;
    std::map<Key, std::int16_t> otherTravel;  // keys whose travel is not the rule's
};

const Texts steelMaterials{"Steel", "Stainless", "Aluminum"};
// Serves both as the list offered and as the thicknesses of the keys: 11 of them, with 3 gases and
// 4 electrodes, make the 132 steel rows.
const Texts steelThicknesses{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga", "1/8",
                             "3/16",  "1/4",   "5/16",  "3/8",   "1/2 up"};
// The list offered has no "12 ga", yet the section has rows for it. The expectation therefore
// spells out its ten key thicknesses instead of using these nine.
const Texts stainlessThicknesses{"18 ga", "16 ga", "14 ga", "3/16",  "1/4",
                                 "5/16",  "3/8",   "7/16",  "1/2 up"};
const Texts aluminumThicknesses{"1/8", "3/16", "1/4", "5/16", "3/8", "7/16", "1/2 up"};
const Texts fluxThicknesses{"3/32", "1/8", "3/16", "1/4", "3/8", "1/2", "5/8"};

// Builds 4 gauges by 4 electrodes, 16 keys. Taken from the 10 x 2 x 4 = 80 stainless combinations
// they leave 64 rows. The keys hold views, which stay valid because they point to string literals.
std::set<Key> stainlessGaugesWithoutArgonMix() {
    std::set<Key> keys;
    for (const char* gauge : {"18 ga", "16 ga", "14 ga", "12 ga"}) {
        for (const char* electrode : {".030", ".035", ".045", ".063"}) {
            keys.emplace(gauge, "AR 98% / CO2 2%", electrode);
        }
    }
    return keys;
}

// The gas decides first, and the electrode counts only when neither mix matches: "CO2" with ".045"
// gives 0.1 and with ".035" gives 0.0, while the 98% mix gives 0.2 for any electrode. The test
// compares these values exactly, without a tolerance.
double steelRateAdd(std::string_view gas, std::string_view electrode) {
    if (gas == "AR 98% / CO2 2%") {
        return 0.2;
    }
    if (gas == "AR 75% / CO2 25%") {
        return 0.1;
    }
    return electrode == ".045" ? 0.1 : 0.0;
}

// Takes the two arguments only to fit the rateAdd pointer of Expectation, for sections whose rows
// add nothing.
double noRateAdd(std::string_view /*gas*/, std::string_view /*electrode*/) {
    return 0.0;
}

const std::vector<Expectation>& expectations() {
    const Texts steelGases{"CO2", "AR 75% / CO2 25%", "AR 98% / CO2 2%"};
    const Texts stainlessGases{"HE + AR + CO2", "AR 98% / CO2 2%"};
    const Texts fluxGases{"None", "CO2", "AR 75% / CO2 25%"};
    const Texts fourElectrodes{".030", ".035", ".045", ".063"};
    // Built on the first call and kept, so the references handed out by expected() stay valid
    // through the run. The designated initializers must follow the order of the members. The
    // entries must stand in the order of the parameter table, because ListsEverySectionOnceInOrder
    // compares the two index by index.
    static const std::vector<Expectation> all{
        {.name = "steel",
         .section = steelSection(),
         .tick = Tick::Timer1,
         .flag = &LookupState::Comb2CountSteel,
         .flagName = "Comb2CountSteel",
         .material = "Steel",
         .materialBox = MaterialBox::Materials,
         .materialItems = {},
         .thicknessItems = steelThicknesses,
         .gasItems = steelGases,
         .electrodeItems = fourElectrodes,
         .keyThicknesses = steelThicknesses,
         .keyGases = steelGases,
         .keyElectrodes = fourElectrodes,
         .excluded = {},
         .shortCircuit = 36 + 23,
         .spray = 0,
         .dual = 12,
         .notApplicable = 24 + 37,
         .wirePerPound = {{".030", 4956}, {".035", 3648}, {".045", 2196}},
         .rateAdd = steelRateAdd,
         .liveTravel = 26,
         .naTravel = 0,
         .otherTravel = {{{"16 ga", "AR 98% / CO2 2%", ".045"}, 0},
                         {{"1/4", "AR 75% / CO2 25%", ".035"}, 0},
                         {{"22 ga", "AR 75% / CO2 25%", ".045"}, 26},
                         {{"22 ga", "AR 75% / CO2 25%", ".063"}, 26},
                         {{"20 ga", "AR 75% / CO2 25%", ".045"}, 26},
                         {{"20 ga", "AR 75% / CO2 25%", ".063"}, 26},
                         {{"20 ga", "AR 98% / CO2 2%", ".045"}, 26},
                         {{"5/16", "AR 75% / CO2 25%", ".063"}, 26},
                         {{"1/2 up", "AR 75% / CO2 25%", ".063"}, 26}}},
        {.name = "stainless",
         .section = stainlessSection(),
         .tick = Tick::Timer2,
         .flag = &LookupState::Comb2CountSS,
         .flagName = "Comb2CountSS",
         .material = "Stainless",
         .materialBox = MaterialBox::Kept,
         .materialItems = {},
         .thicknessItems = stainlessThicknesses,
         .gasItems = stainlessGases,
         .electrodeItems = fourElectrodes,
         .keyThicknesses = {"18 ga", "16 ga", "14 ga", "12 ga", "3/16", "1/4", "5/16", "3/8",
                            "7/16", "1/2 up"},
         .keyGases = stainlessGases,
         .keyElectrodes = fourElectrodes,
         .excluded = stainlessGaugesWithoutArgonMix(),
         .shortCircuit = 8,
         .spray = 6,
         .dual = 0,
         .notApplicable = 50,
         .wirePerPound = {{".035", 3588}, {".045", 2160}, {".063", 1140}},
         .rateAdd = noRateAdd,
         .liveTravel = 26,
         .naTravel = 0,
         .otherTravel = {}},
        {.name = "aluminum",
         .section = aluminumSection(),
         .tick = Tick::Timer2,
         .flag = &LookupState::comb2alum,
         .flagName = "comb2alum",
         .material = "Aluminum",
         .materialBox = MaterialBox::Kept,
         .materialItems = {},
         .thicknessItems = aluminumThicknesses,
         .gasItems = {"ARGON"},
         .electrodeItems = {".035", ".052", ".063"},
         .keyThicknesses = aluminumThicknesses,
         .keyGases = {""},
         .keyElectrodes = {".030", ".035", ".052", ".063"},
         .excluded = {},
         .shortCircuit = 0,
         .spray = 13,
         .dual = 0,
         .notApplicable = 15,
         .wirePerPound = {{".035", 10596}, {".052", 6408}, {".063", 3372}},
         .rateAdd = noRateAdd,
         .liveTravel = 26,
         .naTravel = 0,
         .otherTravel = {{{"1/2 up", "", ".063"}, 0},
                         {{"3/16", "", ".063"}, 26},
                         {{"7/16", "", ".030"}, 26},
                         {{"7/16", "", ".035"}, 26}}},
        {.name = "flux",
         .section = fluxSection(),
         .tick = Tick::Timer2,
         .flag = &LookupState::comb2flux,
         .flagName = "comb2flux",
         .material = "",
         .materialBox = MaterialBox::OwnItems,
         .materialItems = {"Steel"},
         .thicknessItems = fluxThicknesses,
         .gasItems = fluxGases,
         .electrodeItems = {".045", ".063", ".094"},
         .keyThicknesses = fluxThicknesses,
         .keyGases = fluxGases,
         .keyElectrodes = {".045", ".063", ".094", ".125"},
         .excluded = {},
         .shortCircuit = 36,
         .spray = 0,
         .dual = 0,
         .notApplicable = 48,
         .wirePerPound = {{".045", 2745}, {".063", 1440}, {".094", 645}},
         .rateAdd = noRateAdd,
         .liveTravel = 36,
         .naTravel = 0,
         .otherTravel = {}},
    };
    return all;
}

// The key views the row's own texts and copies nothing, so it must not outlive the row.
Key keyOf(const ParameterRow& row) {
    return {row.thickness, row.gas, row.electrode};
}

// Names the row in a failure message, for instance "1/8 / CO2 / .035", since the row's index would
// say little.
std::string describe(const ParameterRow& row) {
    return std::string(row.thickness) + " / " + std::string(row.gas) + " / " +
           std::string(row.electrode);
}

// The two numbers of a range text such as "90 - 100".
std::optional<FeedPair> numbersOf(std::string_view text) {
    // In "90 - 100" the separator is found at 2: the low number is read from the first two
    // characters and the high one from position 5 on. "280 to 300" has no separator and gives
    // nothing.
    const std::size_t dash = text.find(" - ");
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    FeedPair pair;
    const auto low = std::from_chars(text.data(), text.data() + dash, pair.low);
    const std::string_view rest = text.substr(dash + 3);
    const auto high = std::from_chars(rest.data(), rest.data() + rest.size(), pair.high);
    // from_chars stops at the first character that does not belong to the number. Comparing where
    // it stopped with where the part ends rejects leftovers, such as the "x" in "90 - 100x".
    if (low.ptr != text.data() + dash || high.ptr != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return pair;
}

bool isRangeText(std::string_view text) {
    return numbersOf(text).has_value();
}

class SectionTest : public ::testing::TestWithParam<std::size_t> {
protected:
    // The parameter is only an index. The entry is looked up here at each use, and rows() reaches
    // the section through it.
    [[nodiscard]] const Expectation& expected() const { return expectations()[GetParam()]; }
    [[nodiscard]] std::span<const ParameterRow> rows() const { return expected().section.rows; }
};

TEST_P(SectionTest, OffersItsListsInOrder) {
    const Expectation& e = expected();
    const Section& s = e.section;
    EXPECT_EQ(s.tick, e.tick);
    EXPECT_EQ(s.flag, e.flag);
    EXPECT_EQ(s.flagName, e.flagName);
    EXPECT_EQ(s.material, e.material);
    EXPECT_EQ(s.materialBox, e.materialBox);
    // Both sides become vectors so that == compares them item by item: the order of a list is
    // checked as well as its content, and a failure prints both lists.
    EXPECT_EQ(Texts(s.materialItems.begin(), s.materialItems.end()), e.materialItems);
    EXPECT_EQ(Texts(s.thicknessItems.begin(), s.thicknessItems.end()), e.thicknessItems);
    EXPECT_EQ(Texts(s.gasItems.begin(), s.gasItems.end()), e.gasItems);
    EXPECT_EQ(Texts(s.electrodeItems.begin(), s.electrodeItems.end()), e.electrodeItems);
    EXPECT_EQ(s.keyHasGas, e.keyGases != Texts{""});
}

TEST_P(SectionTest, HasEveryKeyOnce) {
    const Expectation& e = expected();
    // The full product of the three key lists less the excluded keys, built without looking at the
    // rows.
    std::set<Key> wanted;
    for (const auto thickness : e.keyThicknesses) {
        for (const auto gas : e.keyGases) {
            for (const auto electrode : e.keyElectrodes) {
                const Key key{thickness, gas, electrode};
                if (!e.excluded.contains(key)) {
                    wanted.insert(key);
                }
            }
        }
    }
    std::set<Key> found;
    for (const ParameterRow& row : rows()) {
        // insert reports false when the key is already there, which names the doubled row. The set
        // alone would hide it.
        EXPECT_TRUE(found.insert(keyOf(row)).second) << "twice: " << describe(row);
        EXPECT_TRUE(wanted.contains(keyOf(row))) << "unexpected: " << describe(row);
    }
    // The loop has named rows that are doubled or unexpected; this comparison also finds keys that
    // have no row.
    EXPECT_EQ(found, wanted);
    // Ties the counts by kind to the number of rows: for steel 59 + 0 + 12 + 61 = 132.
    EXPECT_EQ(rows().size(), e.shortCircuit + e.spray + e.dual + e.notApplicable);
}

TEST_P(SectionTest, CountsByKind) {
    std::map<RowKind, std::size_t> counts;
    for (const ParameterRow& row : rows()) {
        ++counts[row.kind];
    }
    // operator[] adds a zero for a kind that did not occur, so the absence of spray rows in steel
    // compares as 0 with 0.
    EXPECT_EQ(counts[RowKind::ShortCircuit], expected().shortCircuit);
    EXPECT_EQ(counts[RowKind::Spray], expected().spray);
    EXPECT_EQ(counts[RowKind::Dual], expected().dual);
    EXPECT_EQ(counts[RowKind::NotApplicable], expected().notApplicable);
}

// The kind and the feed pairs follow from the texts when the rows are built;
// what remains is that every given text is a range.
TEST_P(SectionTest, EveryGivenTextIsARange) {
    for (const ParameterRow& row : rows()) {
        for (const std::string_view text :
             {row.voltsSC, row.ampsSC, row.wireFeedSC, row.voltsSP, row.ampsSP, row.wireFeedSP}) {
            // "n/a" marks a value the row does not have. It is valid in any of the six places
            // here, because the kind of the row decides which ones are given.
            if (text != "n/a") {
                EXPECT_TRUE(isRangeText(text)) << describe(row) << ": " << text;
            }
        }
    }
}

TEST_P(SectionTest, LiveRowsFollowTheWirePerPoundAndRateAddRules) {
    const Expectation& e = expected();
    for (const ParameterRow& row : rows()) {
        // A row that is not live must carry 0 wire per pound. Its rateAdd is not checked, and the
        // map need not know its electrode.
        if (!isLive(row.kind)) {
            EXPECT_EQ(row.wirePerPound, 0) << describe(row);
            continue;
        }
        // ASSERT leaves the test here, because at() on the next line would throw for an electrode
        // that the map does not have.
        ASSERT_TRUE(e.wirePerPound.contains(row.electrode)) << describe(row);
        EXPECT_EQ(row.wirePerPound, e.wirePerPound.at(row.electrode)) << describe(row);
        // Catches a 0 written by mistake in both the table and the expectation, which the
        // comparison above would let through.
        EXPECT_NE(row.wirePerPound, 0);
        EXPECT_EQ(row.rateAdd, e.rateAdd(row.gas, row.electrode)) << describe(row);
    }
}

TEST_P(SectionTest, TravelFollowsTheRuleWithItsExceptions) {
    const Expectation& e = expected();
    std::size_t exceptions = 0;
    for (const ParameterRow& row : rows()) {
        const auto other = e.otherTravel.find(keyOf(row));
        if (other != e.otherTravel.end()) {
            // Counts the exceptions that belong to a row. A key in otherTravel that matches no
            // row, through a typing error or a removed row, leaves the count short of the nine
            // listed for steel, and the check after the loop fails.
            ++exceptions;
            EXPECT_EQ(row.travel, other->second) << describe(row);
        } else {
            // A live flux row must have 36 and a live row of the other sections 26, unless its key
            // is listed as an exception.
            EXPECT_EQ(row.travel, isLive(row.kind) ? e.liveTravel : e.naTravel) << describe(row);
        }
    }
    EXPECT_EQ(exceptions, e.otherTravel.size());
}

TEST_P(SectionTest, FindMatchesWholeTextsOnly) {
    const Section& s = expected().section;
    for (const ParameterRow& row : rows()) {
        // Where the gas is not part of the key, a text that names no real gas is passed, to show
        // that the lookup ignores it.
        const std::string_view gas = s.keyHasGas ? row.gas : std::string_view("any gas");
        // Compares addresses: the lookup must return this very row of the section, not another
        // with equal values.
        EXPECT_EQ(s.find(row.thickness, gas, row.electrode), &row) << describe(row);
        // A text longer by one space and, below, one short of its first character (".035" becomes
        // "035") must both miss, so neither a prefix nor a partial match is enough.
        EXPECT_EQ(s.find(std::string(row.thickness) + " ", gas, row.electrode), nullptr);
        EXPECT_EQ(s.find(row.thickness, gas, std::string(row.electrode).substr(1)), nullptr);
        // Without this condition the check would fail for a section that ignores the gas, since
        // any gas text finds the row there.
        if (s.keyHasGas) {
            EXPECT_EQ(s.find(row.thickness, "Please Specify", row.electrode), nullptr);
        }
    }
    EXPECT_EQ(s.find("", "", ""), nullptr);
}

// Range leaves out its end, so four entries give the indexes 0 to 3, and a new entry in
// expectations() is tested without a change here. The last argument puts the section's name in
// place of the index in the test's name.
INSTANTIATE_TEST_SUITE_P(Sections, SectionTest,
                         ::testing::Range<std::size_t>(0, expectations().size()),
                         [](const auto& info) { return expectations()[info.param].name; });

// The table lists each section once, in the order of the expectations, each
// with a flag of its own; the materials are those of the solid-wire sections.
TEST(ParameterTable, ListsEverySectionOnceInOrder) {
    const ParameterTable& t = parameterTable();
    // ASSERT stops the test when the sizes differ, because the loop uses the same index in both
    // lists.
    ASSERT_EQ(t.sections.size(), expectations().size());
    for (std::size_t i = 0; i < t.sections.size(); ++i) {
        EXPECT_EQ(t.sections[i], &expectations()[i].section) << expectations()[i].name;
        // Compares with the earlier sections only, so each pair is checked once: six pairs for
        // four sections.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(t.sections[i]->flag, t.sections[j]->flag) << expectations()[i].name;
            EXPECT_NE(t.sections[i]->flagName, t.sections[j]->flagName) << expectations()[i].name;
        }
    }
    EXPECT_EQ(Texts(t.materials.begin(), t.materials.end()), steelMaterials);
}

// The row counts are written out a second time, 132 + 64 + 28 + 84 = 308, so a change made to both
// a section and its expectation still has to be confirmed here. The total runs over the table's
// own list, which would show a section left out or joined twice.
TEST(ParameterTable, Holds308Rows) {
    const ParameterTable& t = parameterTable();
    std::size_t rows = 0;
    for (const Section* section : t.sections) {
        rows += section->rows.size();
    }
    EXPECT_EQ(rows, 308U);
    EXPECT_EQ(steelSection().rows.size(), 132U);
    EXPECT_EQ(stainlessSection().rows.size(), 64U);
    EXPECT_EQ(aluminumSection().rows.size(), 28U);
    EXPECT_EQ(fluxSection().rows.size(), 84U);
}

// A row takes its feed pairs and its kind from its texts.
TEST(ParameterRow, TakesItsFeedPairsAndKindFromItsTexts) {
    using rows::na;
    // The texts come in two groups of volts, amps and wire feed, short circuit first and spray
    // second. With both given, the kind is Dual. Because the row is constexpr, a wrong result in
    // the static_asserts stops the build instead of failing a test.
    constexpr ParameterRow dual{"1/8",       "CO2",       ".035",    "21 - 22",
                                "160 - 170", "280 - 300", "23 - 24", "160 - 170",
                                "320 - 340", 26,          3648,      0};
    static_assert(dual.kind == RowKind::Dual);
    static_assert(dual.feedSC.low == 280 && dual.feedSC.high == 300);
    static_assert(dual.feedSP.low == 320 && dual.feedSP.high == 340);
    // Three "n/a" texts in the first group make the row a spray one, and the feed pair of the
    // missing group stays 0 and 0.
    constexpr ParameterRow spray{"1/4",     "AR",        ".035",      na, na,   na,
                                 "24 - 25", "180 - 190", "450 - 475", 26, 3588, 0};
    static_assert(spray.kind == RowKind::Spray);
    static_assert(spray.feedSC.low == 0 && spray.feedSC.high == 0);
    constexpr ParameterRow shortCircuit{"22 ga", "CO2", ".030", "16 - 17", "40 - 50", "90 - 100",
                                        na,      na,    na,     26,        4956,      0};
    static_assert(shortCircuit.kind == RowKind::ShortCircuit);
    static_assert(shortCircuit.feedSC.low == 90 && shortCircuit.feedSP.high == 0);
    // Such a row keeps the travel passed to it, 26 here, without becoming live: the kind does not
    // depend on travel.
    static_assert(rows::naRow("3/8", "CO2", ".030", 26).kind == RowKind::NotApplicable);
    // Repeats one of the checks at run time, so that the test has an expectation to report when it
    // runs.
    EXPECT_EQ(dual.feedSC.high, 300);
}

}  // namespace
}  // namespace quorvane
