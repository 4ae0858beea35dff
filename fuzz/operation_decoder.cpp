/*
 * Turns fuzzer bytes into operations and operations into bytes. Vocabulary numbers the words,
 * sections, keys and units; OperationDecoder reads one operation per call of next() and resolves
 * those numbers, and InputBuilder writes the same layout, so the two have to change together.
 * Numbering puts stored entries before those gained from the table, which lets existing inputs
 * keep their meaning. Decoding accepts whatever bytes it gets: choices wrap around, and bytes past
 * the end read as zero.
 */
#include "operation_decoder.h"

#include <algorithm>
#include <cassert>

#include "core/lookup.h"

namespace quorvane::fuzz {

namespace {

// As the first byte of a wire type it announces that four more bytes hold the index. The price is
// that -128, whose single byte would be the same, needs the long form.
constexpr std::uint8_t wideIndexMarker = 0x80;

// A repeated word keeps its first position, so the number it already has does not change. The list
// holds views, so the texts have to outlive it.
void appendUnique(std::vector<std::string_view>& words, std::string_view word) {
    if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) {
        words.push_back(word);
    }
}

Box boxOf(std::uint8_t byte) {
    // Wrapping makes a box out of every byte value, so no input is turned away here.
    return allBoxes[byte % boxCount];
}

// An empty word stays empty when flipped or shortened, while the blanks and the extra character
// are still added.
std::string withNearMiss(std::string_view word, NearMiss nearMiss, char extra) {
    std::string text(word);
    switch (nearMiss) {
        case NearMiss::None:
            break;
        case NearMiss::TrailingBlank:
            text.push_back(' ');
            break;
        case NearMiss::LeadingBlank:
            text.insert(text.begin(), ' ');
            break;
        case NearMiss::FlippedCase:
            if (!text.empty()) {
                // Flips the first character alone, and only if it is an ASCII letter: "CO2"
                // becomes "cO2", but ".030" stays as it is.
                char& c = text.front();
                if (c >= 'a' && c <= 'z') {
                    c = static_cast<char>(c - 'a' + 'A');
                } else if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
            break;
        case NearMiss::DroppedLast:
            if (!text.empty()) {
                text.pop_back();
            }
            break;
        case NearMiss::ExtraChar:
            text.push_back(extra);
            break;
    }
    return text;
}

std::string_view kindName(OperationKind kind) {
    switch (kind) {
        case OperationKind::TypeBytes:
            return "type bytes";
        case OperationKind::TypeWord:
            return "type word";
        case OperationKind::PickItem:
            return "pick item";
        case OperationKind::EnterKey:
            return "enter key";
        case OperationKind::Timer1:
            return "Timer1 tick";
        case OperationKind::Timer2:
            return "Timer2 tick";
        case OperationKind::SwitchWireType:
            return "switch wire type";
        case OperationKind::ChooseUnit:
            return "choose unit";
    }
    return {};
}

}  // namespace

// The stored words, sections and units go in before those of the table, because an input names
// them by position. With three stored words numbered 0 to 2, the first new word gets 3. Reordering
// these steps would give existing inputs another meaning.
Vocabulary::Vocabulary(const ParameterTable& table, std::span<const TravelUnit> units,
                       const StoredVocabulary& stored)
    : m_words(stored.words.begin(), stored.words.end()) {
    appendWords(table);
    // A stored section is entered with its keys even if the table has no section of that name, so
    // the sections after it keep their numbers.
    for (const StoredSection& section : stored.sections) {
        m_sections.push_back(
            {section.name, section.material, {section.keys.begin(), section.keys.end()}});
    }
    appendSections(table);
    appendUnits(units, stored.units);
}

void Vocabulary::appendWords(const ParameterTable& table) {
    appendUnique(m_words, pleaseSpecify);
    for (const Section* section : table.sections) {
        appendUnique(m_words, section->material);
        // A section shows either the table's common material list or a list of its own, and the
        // words come from the one it uses.
        const std::span<const std::string_view> materials =
            section->materialBox == MaterialBox::Materials ? table.materials
                                                           : section->materialItems;
        for (const auto list :
             {materials, section->thicknessItems, section->gasItems, section->electrodeItems}) {
            for (const std::string_view item : list) {
                appendUnique(m_words, item);
            }
        }
        // Rows may hold texts that the lists do not offer; these become words too.
        for (const ParameterRow& row : section->rows) {
            appendUnique(m_words, row.thickness);
            appendUnique(m_words, row.gas);
            appendUnique(m_words, row.electrode);
        }
        // The texts a box accepts in place of an offered one.
        for (const AlternativeText& alternative : section->gasAlternatives) {
            appendUnique(m_words, alternative.alternative);
        }
    }
}

void Vocabulary::appendSections(const ParameterTable& table) {
    for (const Section* section : table.sections) {
        const std::optional<std::size_t> number = sectionNumber(section->name);
        if (!number) {
            // A new section goes to the end with no keys, and the next statement then finds it as
            // the last element. That is why the size is read after this insertion.
            m_sections.push_back({section->name, section->material, {}});
        }
        std::vector<StoredKey>& keys = m_sections[number.value_or(m_sections.size() - 1)].keys;
        for (const ParameterRow& row : section->rows) {
            const StoredKey key = keyOf(*section, row);
            // Keys already stored keep their numbers, and new ones follow in row order. Where the
            // gas is not part of the key, rows that differ in gas alone end up as one key.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(key);
            }
        }
    }
}

void Vocabulary::appendUnits(std::span<const TravelUnit> units,
                             std::span<const std::string_view> captions) {
    // Stored captions set the order of the units. A caption that fits none of the given units is
    // passed over and takes no number.
    for (const std::string_view caption : captions) {
        const auto found = std::find_if(units.begin(), units.end(), [caption](TravelUnit unit) {
            return unitCaption(unit) == caption;
        });
        if (found != units.end()) {
            m_units.push_back(*found);
        }
    }
    // Units without a stored caption follow in the order given.
    for (const TravelUnit unit : units) {
        if (!unitNumber(unit)) {
            m_units.push_back(unit);
        }
    }
}

std::optional<std::size_t> Vocabulary::indexOf(std::string_view word) const {
    const auto found = std::find(m_words.begin(), m_words.end(), word);
    if (found == m_words.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - m_words.begin());
}

std::optional<std::size_t> Vocabulary::sectionNumber(std::string_view name) const {
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [name](const EnterableSection& s) { return s.name == name; });
    if (found == m_sections.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - m_sections.begin());
}

// Gives no number, instead of failing, for a section out of range as well as for a key that is not
// in the list.
std::optional<std::size_t> Vocabulary::keyNumber(std::size_t section, const StoredKey& key) const {
    if (section >= m_sections.size()) {
        return std::nullopt;
    }
    const std::vector<StoredKey>& keys = m_sections[section].keys;
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - keys.begin());
}

std::optional<std::size_t> Vocabulary::unitNumber(TravelUnit unit) const {
    const auto found = std::find(m_units.begin(), m_units.end(), unit);
    if (found == m_units.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - m_units.begin());
}

StoredKey keyOf(const Section& section, const ParameterRow& row) {
    // The gas is left empty where the section's key does without it, so keys compare equal
    // whatever gas their rows name.
    return {row.thickness, section.keyHasGas ? row.gas : std::string_view{}, row.electrode};
}

// Makes text printable for a report: a NUL comes out as \x00 and the byte 0xe9 as \xe9.
std::string quoted(std::string_view text) {
    static constexpr std::string_view hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Has to be unsigned: a plain char may be negative above 0x7f, and the shifted value would
        // then be no valid index into the digits.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so that the end of the text and a real
        // escape cannot be mistaken.
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out.push_back(c);
        } else {
            out += "\\x";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xf]);
        }
    }
    out.push_back('"');
    return out;
}

std::string describe(const Operation& operation) {
    std::string out(kindName(operation.kind));
    switch (operation.kind) {
        case OperationKind::TypeBytes:
        case OperationKind::TypeWord:
            out += " " + std::string(designName(operation.box)) + " " + quoted(operation.text);
            break;
        case OperationKind::PickItem:
            out += " " + std::string(designName(operation.box)) + " #" +
                   std::to_string(operation.index);
            break;
        case OperationKind::EnterKey:
            // Prints the index as it was read, before it is wrapped to the key count: with 12
            // keys, "row 14" means key 2.
            out += " section " + std::to_string(operation.section) + " row " +
                   std::to_string(operation.index);
            break;
        case OperationKind::Timer1:
        case OperationKind::Timer2:
            break;
        case OperationKind::SwitchWireType:
            out += " " + std::to_string(operation.wireType);
            break;
        case OperationKind::ChooseUnit:
            // This is the enumerator's value, not the unit's number in the vocabulary.
            out += " " + std::to_string(static_cast<int>(operation.unit));
            break;
    }
    return out;
}

// The decoder reads from the caller's bytes, which have to stay in place while it is in use.
OperationDecoder::OperationDecoder(std::span<const std::uint8_t> input,
                                   const Vocabulary& vocabulary)
    : m_input(input), m_vocabulary(vocabulary) {}

// Past the end it gives 0 and does not move on, so m_position cannot exceed the size. An operation
// cut short is thereby completed with zeros.
std::uint8_t OperationDecoder::byte() {
    return atEnd() ? 0 : m_input[m_position++];
}

// Gives false only when no byte is left; a single byte is enough for a full operation.
bool OperationDecoder::next(Operation& operation) {
    if (atEnd()) {
        return false;
    }
    // Reset field by field, so that the text keeps its storage from one
    // operation to the next.
    operation.box = Box::Material;
    operation.text.clear();
    operation.nearMiss = NearMiss::None;
    operation.index = 0;
    operation.section = 0;
    // Stays empty if the input names a section that does not exist or has no keys.
    operation.keyTexts = {};
    operation.wireType = 0;
    operation.unit = TravelUnit::InchesPerMinute;
    operation.kind = static_cast<OperationKind>(byte() % operationKindCount);
    switch (operation.kind) {
        case OperationKind::TypeBytes: {
            operation.box = boxOf(byte());
            const std::size_t wanted = byte();
            // Cuts the length to what is left: 10 announced with 4 remaining gives 4. The
            // subtraction cannot wrap, since byte() stops at the end.
            const std::size_t length = std::min(wanted, m_input.size() - m_position);
            operation.text.assign(reinterpret_cast<const char*>(m_input.data() + m_position),
                                  length);
            m_position += length;
            break;
        }
        case OperationKind::TypeWord: {
            operation.box = boxOf(byte());
            const std::string_view word = m_vocabulary.word(byte());
            operation.nearMiss = static_cast<NearMiss>(byte() % nearMissCount);
            // Read for every near miss, even those that do not use it, so that a typed word has a
            // fixed length of five bytes.
            const auto extra = static_cast<char>(byte());
            operation.text = withNearMiss(word, operation.nearMiss, extra);
            break;
        }
        case OperationKind::PickItem:
            operation.box = boxOf(byte());
            operation.index = byte();
            break;
        case OperationKind::EnterKey: {
            operation.section = byte();
            // Read in a statement of its own, because the order of two reads within one expression
            // is not fixed. The bytes 02 01 give 2 + 256 = 258.
            const std::size_t low = byte();
            operation.index = low | (std::size_t{byte()} << 8);
            const auto sections = m_vocabulary.sections();
            // The section is not wrapped as a box is; a number out of range keeps its value and
            // leaves the key texts empty.
            if (operation.section < sections.size() && !sections[operation.section].keys.empty()) {
                const Vocabulary::EnterableSection& section = sections[operation.section];
                // Wrapping lets a large index name a key: 258 with 10 keys gives key 8. The
                // emptiness test above also keeps this from dividing by zero.
                const StoredKey& key = section.keys[operation.index % section.keys.size()];
                operation.keyTexts = {section.material, key.thickness, key.gas, key.electrode};
            }
            break;
        }
        case OperationKind::Timer1:
        case OperationKind::Timer2:
            break;
        case OperationKind::SwitchWireType: {
            const std::uint8_t first = byte();
            if (first == wideIndexMarker) {
                std::uint32_t wide = 0;
                // Lowest byte first, gathered unsigned so that the shift by 24 cannot overflow a
                // signed type. After the marker, 01 00 01 00 gives 65537.
                for (int shift = 0; shift < 32; shift += 8) {
                    wide |= std::uint32_t{byte()} << shift;
                }
                operation.wireType = static_cast<std::int32_t>(wide);
            } else {
                // The byte as a signed number, -128 to 127.
                operation.wireType = first < 0x80 ? int{first} : int{first} - 0x100;
            }
            break;
        }
        case OperationKind::ChooseUnit:
            operation.unit = m_vocabulary.unit(byte());
            break;
    }
    return true;
}

InputBuilder& InputBuilder::typeBytes(Box box, std::string_view bytes) {
    // The length is written as one byte; a longer text would put the decoder out of step with the
    // bytes that follow.
    assert(bytes.size() <= 255);
    put(OperationKind::TypeBytes);
    m_bytes.push_back(static_cast<std::uint8_t>(box));
    m_bytes.push_back(static_cast<std::uint8_t>(bytes.size()));
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

InputBuilder& InputBuilder::typeWord(Box box, std::string_view word, NearMiss nearMiss,
                                     char extra) {
    const std::optional<std::size_t> index = m_vocabulary.indexOf(word);
    // A number above 255 does not fit the one byte for it either. The near miss is applied here,
    // since the decoder does not alter typed bytes, and the resulting text is the same.
    if (!index || *index > 255) {
        // A word that the vocabulary does not know is typed byte for byte.
        return typeBytes(box, withNearMiss(word, nearMiss, extra));
    }
    put(OperationKind::TypeWord);
    m_bytes.push_back(static_cast<std::uint8_t>(box));
    m_bytes.push_back(static_cast<std::uint8_t>(*index));
    m_bytes.push_back(static_cast<std::uint8_t>(nearMiss));
    // Written even when the near miss has no use for it, because the decoder reads it regardless.
    m_bytes.push_back(static_cast<std::uint8_t>(extra));
    return *this;
}

InputBuilder& InputBuilder::pickItem(Box box, std::uint8_t index) {
    put(OperationKind::PickItem);
    m_bytes.push_back(static_cast<std::uint8_t>(box));
    m_bytes.push_back(index);
    return *this;
}

// The section is cut to one byte, so its number has to be below 256; the key number may use its
// full 16 bits.
InputBuilder& InputBuilder::enterKey(std::size_t section, std::uint16_t key) {
    put(OperationKind::EnterKey);
    m_bytes.push_back(static_cast<std::uint8_t>(section));
    // Low byte first, as the decoder reads it: 258 becomes 02 01.
    m_bytes.push_back(static_cast<std::uint8_t>(key & 0xff));
    m_bytes.push_back(static_cast<std::uint8_t>(key >> 8));
    return *this;
}

InputBuilder& InputBuilder::timer1() {
    put(OperationKind::Timer1);
    return *this;
}

InputBuilder& InputBuilder::timer2() {
    put(OperationKind::Timer2);
    return *this;
}

InputBuilder& InputBuilder::switchWireType(int index) {
    put(OperationKind::SwitchWireType);
    // Leaves -128 out of the short form, because its byte 0x80 would be read as the marker.
    if (index >= -128 && index <= 127 && index != static_cast<std::int8_t>(wideIndexMarker)) {
        m_bytes.push_back(static_cast<std::uint8_t>(index));
        return *this;
    }
    m_bytes.push_back(wideIndexMarker);
    // The conversion to unsigned is defined for negative values too, and the decoder's cast brings
    // them back. An index of 128 becomes 80 80 00 00 00, marker included.
    const auto wide = static_cast<std::uint32_t>(index);
    for (int shift = 0; shift < 32; shift += 8) {
        m_bytes.push_back(static_cast<std::uint8_t>(wide >> shift));
    }
    return *this;
}

InputBuilder& InputBuilder::chooseUnit(TravelUnit unit) {
    put(OperationKind::ChooseUnit);
    // Every unit of the vocabulary's list has a number.
    const std::size_t number = m_vocabulary.unitNumber(unit).value();
    assert(number <= 255);
    m_bytes.push_back(static_cast<std::uint8_t>(number));
    return *this;
}

}  // namespace quorvane::fuzz
