/*
 * Checks the byte format of the fuzzer's operations from both ends: an InputBuilder writes
 * operations, decodeAll reads them back until the decoder reports the end, and the fields are
 * compared. Both sides take their numbers for words, keys and sections from the one vocabulary in
 * the fixture. Byte strings written by hand cover a section number out of range and inputs that
 * stop early. Two tests go past decoding and apply operations to the tables, through a Session or
 * through run, to see that nothing is violated.
 */
#include "operation_decoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "checked_session.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;

std::vector<Operation> decodeAll(const std::vector<std::uint8_t>& bytes,
                                 const Vocabulary& vocabulary) {
    // One Operation object is handed to next again and again and copied into the list, so a field
    // that next left alone would carry over from the operation before. The loop relies on next
    // returning false once the bytes are used up.
    OperationDecoder decoder(bytes, vocabulary);
    std::vector<Operation> operations;
    Operation operation;
    while (decoder.next(operation)) {
        operations.push_back(operation);
    }
    return operations;
}

class OperationDecoderTest : public ::testing::Test {
protected:
    const Tables tables{parameterTable()};
    // Refers into tables, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const Vocabulary& vocabulary = tables.vocabulary;
};

TEST_F(OperationDecoderTest, VocabularyHoldsEveryBoxTextOnceInFewerThan256Words) {
    // With at most 256 words the indexes run from 0 to 255, so each fits in one byte. Exactly 256
    // words still pass.
    ASSERT_LE(vocabulary.size(), 256U);
    for (const std::string_view word : {"Please Specify", "Steel", "Stainless", "Aluminum", "22 ga",
                                        "12 ga", "AR 98% / CO2 2%", "ARGON", ".094"}) {
        const auto index = vocabulary.indexOf(word);
        ASSERT_TRUE(index.has_value()) << word;
        EXPECT_EQ(vocabulary.word(*index), word);
    }
    // Going from number to text and back finds duplicates: if one text stood at 3 and at 9,
    // indexOf could give only one of the two numbers and the other comparison would fail.
    for (std::size_t i = 0; i < vocabulary.size(); ++i) {
        EXPECT_EQ(vocabulary.indexOf(vocabulary.word(i)), i) << "duplicate " << vocabulary.word(i);
    }
    EXPECT_FALSE(vocabulary.indexOf("").has_value());
}

TEST_F(OperationDecoderTest, DecodesWhatTheBuilderWrote) {
    // The length is given because the text starts with a zero byte; without it the string would
    // end there and be empty. The 7 bytes also include 0xff and a two-byte UTF-8 letter, so typed
    // bytes must survive without being read as text.
    const std::string odd("\0\xff St\xc3\xa9", 7);
    InputBuilder in(vocabulary);
    in.typeBytes(Box::Gas, odd)
        .typeWord(Box::Material, "Steel")
        .typeWord(Box::Material, "Steel", NearMiss::TrailingBlank)
        .typeWord(Box::Material, "Steel", NearMiss::LeadingBlank)
        .typeWord(Box::Material, "Steel", NearMiss::FlippedCase)
        .typeWord(Box::Thickness, "22 ga", NearMiss::DroppedLast)
        .typeWord(Box::Electrode, ".030", NearMiss::ExtraChar, '5')
        .typeWord(Box::Thickness, "not a word")
        .pickItem(Box::Electrode, 200)
        .enterKey(3, 0x1234)
        .timer1()
        .timer2()
        .switchWireType(fluxCoredWire)
        .switchWireType(-128)
        .switchWireType(INT_MIN)
        .switchWireType(INT_MAX)
        .chooseUnit(TravelUnit::MillimetresPerSecond);

    const std::vector<Operation> ops = decodeAll(in.bytes(), vocabulary);
    // An assertion, since the checks below index up to ops[16]: one typeBytes, seven typeWord, one
    // pickItem, one enterKey, two timers, four wire types and one unit.
    ASSERT_EQ(ops.size(), 17U);
    EXPECT_EQ(ops[0].kind, OperationKind::TypeBytes);
    EXPECT_EQ(ops[0].box, Box::Gas);
    EXPECT_EQ(ops[0].text, odd);
    // The texts after the near miss is applied, for ops[1] to ops[6]: "22 ga" without its last
    // character is "22 g", and ".030" with the extra '5' is ".0305".
    const std::string typed[] = {"Steel", "Steel ", " Steel", "steel", "22 g", ".0305"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(ops[1 + i].kind, OperationKind::TypeWord) << i;
        EXPECT_EQ(ops[1 + i].text, typed[i]) << i;
    }
    EXPECT_EQ(ops[6].box, Box::Electrode);
    EXPECT_EQ(ops[7].kind, OperationKind::TypeBytes);  // not in the vocabulary
    EXPECT_EQ(ops[7].text, "not a word");
    EXPECT_EQ(ops[8].kind, OperationKind::PickItem);
    // The item index comes back as written and isn't reduced to the length of a list by the
    // decoder.
    EXPECT_EQ(ops[8].index, 200U);
    EXPECT_EQ(ops[9].kind, OperationKind::EnterKey);
    EXPECT_EQ(ops[9].section, 3U);
    // The index keeps its full two-byte value; only the choice of the key counts round. With 84
    // keys, 0x1234 is 4660, and 4660 % 84 picks key 40.
    EXPECT_EQ(ops[9].index, 0x1234U);
    // Flux-cored: no material typed; the key counted round.
    const std::vector<StoredKey>& fluxKeys = vocabulary.sections()[3].keys;
    const StoredKey& key = fluxKeys[0x1234 % fluxKeys.size()];
    EXPECT_EQ(ops[9].keyTexts, (std::array<std::string_view, 4>{std::string_view{}, key.thickness,
                                                                key.gas, key.electrode}));
    EXPECT_EQ(ops[10].kind, OperationKind::Timer1);
    EXPECT_EQ(ops[11].kind, OperationKind::Timer2);
    // The values span the whole range of int. The byte 0x80 opens the wide form of an index, and
    // it is also the one-byte pattern of -128, so that value is the one most easily confused with
    // the marker.
    const int indexes[] = {2, -128, INT_MIN, INT_MAX};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ops[12 + i].kind, OperationKind::SwitchWireType);
        EXPECT_EQ(ops[12 + i].wireType, indexes[i]);
    }
    EXPECT_EQ(ops[16].unit, TravelUnit::MillimetresPerSecond);
}

// The section byte names a section by its number in the vocabulary, with no
// counting round: a byte past the last section enters nothing.
TEST_F(OperationDecoderTest, ASectionBytePastTheLastSectionEntersNothing) {
    // The number of sections is itself the smallest number that names no section, which makes it
    // the tightest test of the bound.
    const auto past = static_cast<std::uint8_t>(vocabulary.sections().size());
    const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(OperationKind::EnterKey), past,
                                          0, 0};
    const auto ops = decodeAll(bytes, vocabulary);
    ASSERT_EQ(ops.size(), 1U);
    // The number out of range is kept as read, and the four empty key texts are what marks the
    // operation as entering nothing.
    EXPECT_EQ(ops[0].section, vocabulary.sections().size());
    EXPECT_EQ(ops[0].keyTexts, (std::array<std::string_view, 4>{}));

    Session session(tables);
    InputBuilder in(vocabulary);
    // Brings the window to a state with a material chosen and the timers run, so that the
    // thickness box holds a known text that a wrongly entered key could overwrite.
    in.switchWireType(solidWire).typeWord(Box::Material, "Steel").ticks();
    for (const Operation& op : decodeAll(in.bytes(), vocabulary)) {
        ASSERT_FALSE(session.apply(op).has_value());
    }
    // Copied into a string, so that the comparison after the next operation is with the text from
    // before it.
    const std::string thickness(session.window().box(Box::Thickness).text());
    ASSERT_FALSE(session.apply(ops[0]).has_value());
    EXPECT_EQ(session.window().box(Box::Thickness).text(), thickness);
    EXPECT_EQ(thickness, "Please Specify");
}

TEST_F(OperationDecoderTest, TruncatedInputReadsZerosAndEnds) {
    // A TypeBytes whose length runs past the end takes what is there.
    const std::vector<std::uint8_t> shortText{0, 1, 50, 'a', 'b'};
    const auto ops = decodeAll(shortText, vocabulary);
    ASSERT_EQ(ops.size(), 1U);
    EXPECT_EQ(ops[0].text, "ab");

    // A wide wire-type index cut off after two bytes.
    const std::vector<std::uint8_t> shortIndex{6, 0x80, 0x05, 0x01};
    const auto wide = decodeAll(shortIndex, vocabulary);
    ASSERT_EQ(wide.size(), 1U);
    EXPECT_EQ(wide[0].wireType, 0x0105);

    EXPECT_TRUE(decodeAll({}, vocabulary).empty());
}

// Every byte string is a valid input and keeps the lookup's invariants: a
// fixed sample of random inputs, long and short, biased toward ticks.
TEST_F(OperationDecoderTest, RandomInputsKeepTheInvariants) {
    // A fixed seed repeats the same inputs on each run with a given standard library, so the
    // attempt number in a failure is enough to find the input again. The distributions may give
    // other values with another library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 600);
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector<std::uint8_t> input(length(random));
        for (std::uint8_t& b : input) {
            b = static_cast<std::uint8_t>(byte(random));
            // Replaces about one byte in four (64 of 256 values) with 4 or 5. The byte is a tick
            // only where the decoder expects a kind; elsewhere it is read as an argument.
            if (byte(random) < 64) {
                b = static_cast<std::uint8_t>(4 + byte(random) % 2);  // a tick
            }
        }
        const auto finding = run(input, tables);
        ASSERT_FALSE(finding.has_value())
            << "input " << attempt << ", operation " << finding->operationIndex << " ("
            << finding->operation << "): " << finding->violation;
    }
}

}  // namespace
