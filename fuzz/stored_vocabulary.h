#pragma once

#include <span>
#include <string_view>

namespace quorvane::fuzz {

// A key as the fuzz inputs enter it: the texts typed into the thickness, gas
// and electrode boxes. The gas is empty where the section's key has none, and
// is then not typed.
struct StoredKey {
    std::string_view thickness;
    std::string_view gas;
    std::string_view electrode;

    bool operator==(const StoredKey&) const = default;
};

// A section as the fuzz inputs name it: the section's name, the material text
// typed before a key (empty for the flux-cored section, which the wire type
// alone selects) and its keys, by number.
struct StoredSection {
    std::string_view name;
    std::string_view material;
    std::span<const StoredKey> keys;
};

// What a stored fuzz input names by number: the words, the sections with
// their keys, and the units by their captions. Each list only ever grows at
// its end, so a number names the same text, key or unit in every input that
// was ever stored, whatever the tables gain and wherever they gain it
// (tests/fuzz/stored_vocabulary_test.cpp checks the lists against a record of
// them and against the tables).
struct StoredVocabulary {
    std::span<const std::string_view> words;
    std::span<const StoredSection> sections;
    std::span<const std::string_view> units;
};

[[nodiscard]] const StoredVocabulary& storedVocabulary();

}  // namespace quorvane::fuzz
