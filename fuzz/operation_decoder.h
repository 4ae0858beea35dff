#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lookup_state.h"
#include "core/parameter_table.h"
#include "core/window_port.h"
#include "stored_vocabulary.h"

namespace quorvane::fuzz {

// What an input names by number: the words typed into the boxes, the
// sections and their keys, and the units. The stored ones (storedVocabulary())
// keep their numbers; after them come, in the order of the table, the texts,
// sections, keys and units that the table and the unit list have and the
// stored lists lack. A text, section, key or unit that is added therefore
// takes a number after every number in use, and every stored input keeps its
// meaning and its bytes.
//
// The words are every text that the tables know for the four boxes: the
// materials, "Please Specify", every offered item, every key text and every
// accepted alternative text, each once.
class Vocabulary {
public:
    // A section as EnterKey enters it: its material text, typed first unless
    // empty, and its keys by number.
    struct EnterableSection {
        std::string_view name;
        std::string_view material;
        std::vector<StoredKey> keys;
    };

    explicit Vocabulary(const ParameterTable& table,
                        std::span<const TravelUnit> units = allTravelUnits,
                        const StoredVocabulary& stored = storedVocabulary());

    [[nodiscard]] std::size_t size() const { return m_words.size(); }
    // The word at index, counted round.
    [[nodiscard]] std::string_view word(std::size_t index) const {
        return m_words[index % m_words.size()];
    }
    [[nodiscard]] std::optional<std::size_t> indexOf(std::string_view word) const;

    [[nodiscard]] std::span<const EnterableSection> sections() const { return m_sections; }
    // The number of the section of that name.
    [[nodiscard]] std::optional<std::size_t> sectionNumber(std::string_view name) const;
    // The number of the key within the section numbered section.
    [[nodiscard]] std::optional<std::size_t> keyNumber(std::size_t section,
                                                       const StoredKey& key) const;

    [[nodiscard]] std::span<const TravelUnit> units() const { return m_units; }
    // The unit at index, counted round.
    [[nodiscard]] TravelUnit unit(std::size_t index) const {
        return m_units[index % m_units.size()];
    }
    [[nodiscard]] std::optional<std::size_t> unitNumber(TravelUnit unit) const;

private:
    // Each appends what the table or the units have and the vocabulary lacks:
    // the words, section by section in the order of the table; the sections
    // and their keys; the units, after those of the stored captions.
    void appendWords(const ParameterTable& table);
    void appendSections(const ParameterTable& table);
    void appendUnits(std::span<const TravelUnit> units, std::span<const std::string_view> captions);

    std::vector<std::string_view> m_words;
    std::vector<EnterableSection> m_sections;
    std::vector<TravelUnit> m_units;
};

// The key of a row as EnterKey types it: the gas left out where the section's
// key has none.
[[nodiscard]] StoredKey keyOf(const Section& section, const ParameterRow& row);

// How a typed word differs from the table's text: the mistakes that a user
// makes when typing instead of picking.
enum class NearMiss : std::uint8_t {
    None,
    TrailingBlank,
    LeadingBlank,
    FlippedCase,  // the case of the first letter swapped
    DroppedLast,  // the last character left off
    ExtraChar,    // one more character at the end
};
inline constexpr std::size_t nearMissCount = 6;

enum class OperationKind : std::uint8_t {
    TypeBytes,       // type any bytes into a box
    TypeWord,        // type a word of the vocabulary, possibly with a near miss
    PickItem,        // pick one of the items that a box offers
    EnterKey,        // type the material and key texts of a section's key
    Timer1,          // a Timer1 tick
    Timer2,          // a Timer2 tick
    SwitchWireType,  // a wire-type menu pick with any index
    ChooseUnit,      // a unit button
};
inline constexpr std::size_t operationKindCount = 8;

// One step of a run, as decoded from the input.
struct Operation {
    OperationKind kind = OperationKind::Timer1;
    Box box = Box::Material;             // TypeBytes, TypeWord, PickItem
    std::string text;                    // TypeBytes, TypeWord: the text typed
    NearMiss nearMiss = NearMiss::None;  // TypeWord
    std::size_t index = 0;               // PickItem: item; EnterKey: key (both counted round)
    std::size_t section = 0;             // EnterKey: the section's number
    // EnterKey: the texts typed, one a box in the order of allBoxes; an empty
    // one is not typed. All empty when the section number names no section.
    std::array<std::string_view, 4> keyTexts{};
    int wireType = 0;                               // SwitchWireType
    TravelUnit unit = TravelUnit::InchesPerMinute;  // ChooseUnit
};

[[nodiscard]] std::string describe(const Operation& operation);
// The text in double quotes, every byte outside printable ASCII as \xHH.
[[nodiscard]] std::string quoted(std::string_view text);

// Reads operations from raw bytes. Every byte string is a valid input: bytes
// missing at the end read as 0, and the input ends when no operation byte is
// left.
//
// Encoding, one operation byte (its value modulo 8 is the kind) and then:
//   TypeBytes       box, length, that many bytes (fewer when the input ends)
//   TypeWord        box, word, near miss, extra character
//   PickItem        box, item
//   EnterKey        section (its number in the vocabulary; a byte past the
//                   last section enters nothing), key (its number within the
//                   section, two bytes, little end first)
//   Timer1, Timer2  nothing
//   SwitchWireType  index as a signed byte, or 0x80 and then four bytes (little
//                   end first) of a 32-bit index
//   ChooseUnit      unit (its number in the vocabulary)
// A box byte names one of allBoxes by its value modulo their count. Word, key and unit
// numbers are counted round; a stored input uses only numbers below the
// count, so that a list that grows keeps what it names.
class OperationDecoder {
public:
    OperationDecoder(std::span<const std::uint8_t> input, const Vocabulary& vocabulary);

    // The next operation, or false at the end of the input.
    bool next(Operation& operation);

private:
    std::uint8_t byte();
    [[nodiscard]] bool atEnd() const { return m_position >= m_input.size(); }

    std::span<const std::uint8_t> m_input;
    std::size_t m_position = 0;
    const Vocabulary& m_vocabulary;
};

// Writes inputs in the encoding that OperationDecoder reads: for the seed
// corpus and for tests.
class InputBuilder {
public:
    explicit InputBuilder(const Vocabulary& vocabulary) : m_vocabulary(vocabulary) {}

    // Bytes are taken as they are, at most 255 of them.
    InputBuilder& typeBytes(Box box, std::string_view bytes);
    // A word that the vocabulary lacks is written as typed bytes.
    InputBuilder& typeWord(Box box, std::string_view word, NearMiss nearMiss = NearMiss::None,
                           char extra = '\0');
    InputBuilder& pickItem(Box box, std::uint8_t index);
    InputBuilder& enterKey(std::size_t section, std::uint16_t key);
    InputBuilder& timer1();
    InputBuilder& timer2();
    // Both ticks, as at every tick interval.
    InputBuilder& ticks() { return timer1().timer2(); }
    InputBuilder& switchWireType(int index);
    InputBuilder& chooseUnit(TravelUnit unit);

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    void put(OperationKind kind) { m_bytes.push_back(static_cast<std::uint8_t>(kind)); }

    const Vocabulary& m_vocabulary;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace quorvane::fuzz
