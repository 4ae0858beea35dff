// The numbers that the stored fuzz seeds use only ever grow at the end of
// their lists: every list is as it was recorded, and it holds everything of
// the tables.
#include "stored_vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "operation_decoder.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;

// A list as it stood when it was recorded: its first `length` entries have
// this FNV-1a digest. A list that grows gets one more record (the test prints
// it); no record is ever changed or taken out, so each earlier length stays
// checked.
struct Record {
    // Must equal the name that storedLists gives the list, since records are matched to lists by
    // this text alone.
    std::string_view list;
    std::size_t length;
    std::uint64_t digest;
};

constexpr Record records[] = {
    {"words", 34, 0x6e0042ab6406bbe5},
    {"sections", 4, 0x40607d6d113563f6},
    {"units", 3, 0x9c391b27c39a4ca9},
    {"keys of solid wire on steel", 132, 0x9d398295226d7bd8},
    {"keys of solid wire on stainless", 64, 0x75a7c105e5108df5},
    {"keys of solid wire on aluminum", 28, 0x41dd5439aab4eade},
    {"keys of flux-cored wire", 84, 0x8495357cff47f110},
};

// The entries of one list, each as its texts.
struct List {
    std::string name;
    std::vector<std::vector<std::string_view>> entries;
};

// Turns the stored vocabulary into one uniform shape, so that a single digest function serves
// words, sections, units and keys. The order of texts within an entry is part of what the digests
// cover: swapping gas and electrode here would break the records of the key lists though no stored
// data had changed.
std::vector<List> storedLists() {
    const StoredVocabulary& stored = storedVocabulary();
    // The three fixed lists are reached by index throughout, because the push_back in the loop
    // below can move the elements and would leave a reference dangling.
    std::vector<List> lists(3);
    lists[0].name = "words";
    for (const std::string_view word : stored.words) {
        lists[0].entries.push_back({word});
    }
    lists[1].name = "sections";
    for (const StoredSection& section : stored.sections) {
        lists[1].entries.push_back({section.name, section.material});
        // Each section's keys form a list of their own, so a section can gain keys without moving
        // the numbers of another section's keys.
        List keys{"keys of " + std::string(section.name), {}};
        for (const StoredKey& key : section.keys) {
            keys.entries.push_back({key.thickness, key.gas, key.electrode});
        }
        lists.push_back(std::move(keys));
    }
    lists[2].name = "units";
    for (const std::string_view caption : stored.units) {
        lists[2].entries.push_back({caption});
    }
    return lists;
}

// Hashes the first length entries with 64-bit FNV-1a: XOR first, then multiply, wrapping modulo
// 2^64. The length must not exceed the number of entries, as the indexing is unchecked.
std::uint64_t digest(const List& list, std::size_t length) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    const auto add = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 0x100000001b3U;
    };
    for (std::size_t i = 0; i < length; ++i) {
        for (const std::string_view text : list.entries[i]) {
            for (const char c : text) {
                // The cast keeps the digest the same whether char is signed or not: bytes from
                // 0x80 up would otherwise be negative on some platforms.
                add(static_cast<unsigned char>(c));
            }
            // Without an end mark the texts {"ab", "c"} and {"a", "bc"} would feed the same bytes
            // and share a digest.
            add(0);  // ends each text
        }
        // A different mark for entries tells one entry of two texts from two entries of one text
        // each.
        add(1);  // ends each entry
    }
    return hash;
}

std::string recordLine(const List& list) {
    std::array<char, 17> hex{};
    const std::uint64_t value = digest(list, list.entries.size());
    for (std::size_t i = 0; i < 16; ++i) {
        // Takes the highest four bits first (a shift of 60 for i = 0, of 0 for i = 15), and so
        // always writes 16 digits, leading zeros included.
        hex[i] = "0123456789abcdef"[(value >> (60 - 4 * i)) & 0xf];
    }
    return "    {\"" + list.name + "\", " + std::to_string(list.entries.size()) + ", 0x" +
           std::string(hex.data(), 16) + "},";
}

std::string quotedLiteral(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes are escaped so that the printed line can be pasted into the
        // source as a string literal.
        if (c == '"' || c == '\\') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out + "\"";
}

TEST(StoredVocabulary, EveryListIsAsRecorded) {
    for (const List& list : storedLists()) {
        std::size_t longest = 0;
        for (const Record& record : records) {
            if (record.list != list.name) {
                continue;
            }
            // A list may have several records, one for each length it once had. If words grew from
            // 34 to 36, the record for 34 would still check the first 34, while the longest
            // recorded length would fall short of 36 and the test would print the line to add.
            longest = std::max(longest, record.length);
            // Must stop the test here, because digest would read past the end of a list that has
            // become shorter than its record.
            ASSERT_LE(record.length, list.entries.size())
                << list.name << ": entries were taken out; the stored lists only append";
            EXPECT_EQ(digest(list, record.length), record.digest)
                << list.name << ": an entry among the first " << record.length
                << " was changed or moved; the stored lists only append";
        }
        // The longest length stays 0 for a list without any record, so a new section's keys also
        // fail here until they are recorded.
        EXPECT_EQ(longest, list.entries.size())
            << list.name << " grew: add its record to tests/fuzz/stored_vocabulary_test.cpp\n"
            << recordLine(list);
    }
}

TEST(StoredVocabulary, HoldsEveryTextSectionKeyAndUnitOfTheTables) {
    const StoredVocabulary& stored = storedVocabulary();
    const Vocabulary vocabulary(parameterTable());

    std::string missing;
    // Relies on the vocabulary numbering the stored words first and new ones after them, so the
    // words from this index on are the ones to append, already in their order.
    for (std::size_t i = stored.words.size(); i < vocabulary.size(); ++i) {
        missing += "    " + quotedLiteral(vocabulary.word(i)) + ",  // " + std::to_string(i) + "\n";
    }
    EXPECT_EQ(vocabulary.size(), stored.words.size())
        << "append to the words in fuzz/stored_vocabulary.cpp:\n"
        << missing;

    const auto sections = vocabulary.sections();
    ASSERT_GE(sections.size(), stored.sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // A section that isn't stored yet counts as having no keys, which keeps the index in range
        // and makes the loop below list all of its keys.
        const std::size_t storedKeys =
            s < stored.sections.size() ? stored.sections[s].keys.size() : 0;
        std::string keys;
        for (std::size_t k = storedKeys; k < sections[s].keys.size(); ++k) {
            const StoredKey& key = sections[s].keys[k];
            keys += "    {" + quotedLiteral(key.thickness) + ", " + quotedLiteral(key.gas) + ", " +
                    quotedLiteral(key.electrode) + "},  // " + std::to_string(k) + "\n";
        }
        EXPECT_LT(s, stored.sections.size())
            << "append to the sections in fuzz/stored_vocabulary.cpp, with an array of its keys:\n"
            << "    {" << quotedLiteral(sections[s].name) << ", "
            << quotedLiteral(sections[s].material) << ", KEYS},  // " << s << "\n";
        EXPECT_EQ(sections[s].keys.size(), storedKeys)
            << "append to the keys of " << sections[s].name << " in fuzz/stored_vocabulary.cpp:\n"
            << keys;
    }

    // Equal sizes are asserted before the loop below indexes both lists with the same number.
    ASSERT_EQ(vocabulary.units().size(), stored.units.size())
        << "append the new unit's caption to the units in fuzz/stored_vocabulary.cpp";
    for (std::size_t i = 0; i < stored.units.size(); ++i) {
        EXPECT_EQ(unitCaption(vocabulary.units()[i]), stored.units[i])
            << "a stored unit is no longer in allTravelUnits";
    }

    // Each entry once, so that a text, section or key has one number.
    EXPECT_EQ(std::set(stored.words.begin(), stored.words.end()).size(), stored.words.size());
    EXPECT_EQ(std::ranges::count(stored.words, std::string_view{}), 0);
    std::set<std::string_view> names;
    for (const StoredSection& section : stored.sections) {
        // insert reports false for a name seen before. Names must be unique because the recorded
        // key lists are told apart by them.
        EXPECT_TRUE(names.insert(section.name).second) << section.name;
        for (auto key = section.keys.begin(); key != section.keys.end(); ++key) {
            // Searches only the keys before this one; find returns the end of that range, which is
            // key itself, when there is no earlier equal key.
            EXPECT_EQ(std::find(section.keys.begin(), key, *key), key)
                << section.name << ": key " << key - section.keys.begin() << " twice";
        }
    }
}

}  // namespace
