/*
 * Makes the seeds as named byte strings by writing short user sessions through an InputBuilder. A
 * SeedWriter first looks up the vocabulary numbers of the four sections. Its seeds() then gathers
 * a list of named steps as function objects, and a final loop runs them one by one, each on a
 * fresh builder, so nothing carries over from seed to seed. The steps lean on a few helpers that
 * pick a section, type a key or go through the units. A section or key looked up by name but not
 * found ends the work with an exception instead of giving a different seed.
 */
#include "corpus_seeds.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "tables/sections.h"

namespace quorvane::fuzz {

namespace {

// Writes seeds for a table in the numbers of its vocabulary. Sections are
// named by their numbers in the vocabulary and keys by their numbers within
// the section, so that what the tables gain changes no seed but those that
// enter every key of a section.
class SeedWriter {
public:
    // The numbers are found through m_vocabulary while the members are being initialised, so
    // m_vocabulary has to stay declared before them.
    SeedWriter(const ParameterTable& table, const Vocabulary& vocabulary)
        : m_table(table),
          m_vocabulary(vocabulary),
          m_steel(number(steelSection())),
          m_stainless(number(stainlessSection())),
          m_aluminum(number(aluminumSection())),
          m_flux(number(fluxSection())) {}

    [[nodiscard]] std::vector<Seed> seeds() const;

private:
    // A section's number, as an input names it.
    [[nodiscard]] std::size_t number(const Section& section) const {
        // Throws std::bad_optional_access when the vocabulary has no section of that name.
        return m_vocabulary.sectionNumber(section.name).value();
    }
    // The index is not checked, so it has to be a number that came from number().
    [[nodiscard]] const Vocabulary::EnterableSection& entered(std::size_t section) const {
        return m_vocabulary.sections()[section];
    }
    // The table's own section of that name.
    [[nodiscard]] const Section& tableSection(std::string_view name) const {
        // Compares names and not addresses, so a table that holds its own object under the same
        // name is found too.
        const auto found = std::ranges::find_if(
            m_table.sections, [name](const Section* section) { return section->name == name; });
        if (found == m_table.sections.end()) {
            throw std::invalid_argument("no section " + std::string(name) + " in the table");
        }
        return **found;
    }
    [[nodiscard]] std::uint16_t keyNumber(std::size_t section, std::string_view thickness,
                                          std::string_view gas, std::string_view electrode) const;
    // Picks the material (or the flux-cored wire) and lets the tick run the
    // list rebuild.
    void open(InputBuilder& in, std::size_t section) const;
    // Enters the first n/a key of each of the four sections, each in every
    // unit.
    void firstNaKeys(InputBuilder& in) const;

    // Both are references to the caller's objects, which have to outlive the writer and the steps
    // that capture it.
    const ParameterTable& m_table;
    const Vocabulary& m_vocabulary;
    // Positions in the vocabulary's section list. Stored sections come first there, so the
    // position need not match the order of the table.
    std::size_t m_steel;
    std::size_t m_stainless;
    std::size_t m_aluminum;
    std::size_t m_flux;
};

// The section's word in seed names: "flux", or its material in lower case.
std::string seedWord(const Section& section) {
    if (section.fluxCored()) {
        return "flux";
    }
    std::string word(section.material);
    for (char& c : word) {
        // Changes plain ASCII letters alone, whatever the locale: "Steel" becomes "steel".
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return word;
}

// Finds the key whose three texts equal the given ones. A missing key has to throw here, because
// the decoder reduces a key number modulo the key count and would turn a wrong number into some
// other key.
std::uint16_t SeedWriter::keyNumber(std::size_t section, std::string_view thickness,
                                    std::string_view gas, std::string_view electrode) const {
    const auto key = m_vocabulary.keyNumber(section, {thickness, gas, electrode});
    if (!key) {
        throw std::invalid_argument("no key " + std::string(thickness) + " / " + std::string(gas) +
                                    " / " + std::string(electrode) + " in " +
                                    std::string(entered(section).name));
    }
    // An input has two bytes for a key number, so this holds for numbers up to 65535.
    return static_cast<std::uint16_t>(*key);
}

void SeedWriter::open(InputBuilder& in, std::size_t section) const {
    const std::string_view material = entered(section).material;
    // A section without a material is reached by the wire type alone; there is no material text to
    // type.
    if (material.empty()) {
        in.switchWireType(fluxCoredWire).ticks();
    } else {
        in.switchWireType(solidWire).typeWord(Box::Material, material).ticks();
    }
}

// Types the three texts with no tick between them, so the caller has to add the ticks that let the
// lookup see the choice. A text the vocabulary lacks is typed byte for byte and does not throw,
// unlike in keyNumber.
void choose(InputBuilder& in, std::string_view thickness, std::string_view gas,
            std::string_view electrode) {
    in.typeWord(Box::Thickness, thickness)
        .typeWord(Box::Gas, gas)
        .typeWord(Box::Electrode, electrode);
}

// Ticks after each change, so that a unit is in effect before the next one replaces it. The
// session is left in inches per minute.
void everyUnit(InputBuilder& in) {
    for (const TravelUnit unit : {TravelUnit::CentimetresPerMinute,
                                  TravelUnit::MillimetresPerSecond, TravelUnit::InchesPerMinute}) {
        in.chooseUnit(unit).ticks();
    }
}

void SeedWriter::firstNaKeys(InputBuilder& in) const {
    // Goes through the four known sections and not through the table's list, so a further section
    // in the table adds nothing to this seed.
    for (const Section* section :
         {&steelSection(), &stainlessSection(), &aluminumSection(), &fluxSection()}) {
        const std::size_t n = number(*section);
        const Section& own = tableSection(section->name);
        // The keys and their order come from the vocabulary, while the kind of a row comes from
        // the table, so the two have to be matched by their texts.
        const std::vector<StoredKey>& keys = entered(n).keys;
        for (std::size_t key = 0; key < keys.size(); ++key) {
            const ParameterRow* row =
                own.find(keys[key].thickness, keys[key].gas, keys[key].electrode);
            // The vocabulary may store a key that the table does not have; find then gives null
            // and the key is passed over.
            if (row != nullptr && !isLive(row->kind)) {
                // The section is opened once an n/a key is known, so a section without one leaves
                // no bytes in the input.
                open(in, n);
                in.enterKey(n, static_cast<std::uint16_t>(key)).ticks();
                everyUnit(in);
                break;
            }
        }
    }
}

// A seed's name with the steps that write it. The steps run in the last loop of seeds(), not when
// they are added.
struct SeedSteps {
    std::string name;
    std::function<void(InputBuilder&)> write;
};

std::vector<Seed> SeedWriter::seeds() const {
    std::vector<SeedSteps> out;
    const auto add = [&](std::string name, std::function<void(InputBuilder&)> write) {
        out.push_back({std::move(name), std::move(write)});
    };

    add("start-ticks", [](InputBuilder& in) { in.ticks().ticks(); });
    add("start-unit-change", [](InputBuilder& in) { everyUnit(in); });
    add("timer2-first", [](InputBuilder& in) {
        // Single ticks put Timer2 ahead of Timer1 after both typed texts.
        in.typeWord(Box::Material, "Stainless").timer2().timer1().typeWord(Box::Thickness, "16 ga");
        in.timer2().timer1();
    });

    // Each section, picked and then a live row chosen, in every unit.
    add("steel-sheet-live", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        everyUnit(in);
    });
    add("steel-plate-dual", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "1/8", "AR 98% / CO2 2%", ".035");
        in.ticks();
        everyUnit(in);
    });
    add("stainless-live", [this](InputBuilder& in) {
        open(in, m_stainless);
        // Takes the key by number, so this seed does not depend on the texts of the stainless
        // keys.
        in.enterKey(m_stainless, 0).ticks();
        everyUnit(in);
    });
    add("aluminum-live", [this](InputBuilder& in) {
        open(in, m_aluminum);
        choose(in, "1/8", "ARGON", ".035");
        in.ticks();
        everyUnit(in);
    });
    add("flux-live", [this](InputBuilder& in) {
        open(in, m_flux);
        in.enterKey(m_flux, 0).ticks();
        everyUnit(in);
    });

    // Every key of each section, entered one after another.
    for (const Section* section : m_table.sections) {
        // Covers the sections of the table beyond the four as well, provided the vocabulary knows
        // them by name.
        const std::size_t n = number(*section);
        add("all-rows-" + seedWord(*section),
            [this, n, timer1 = section->tick == Tick::Timer1](InputBuilder& in) {
                open(in, n);
                // Counts the vocabulary's keys, so stored keys are entered even where the table
                // has no such row.
                for (std::size_t key = 0; key < entered(n).keys.size(); ++key) {
                    in.enterKey(n, static_cast<std::uint16_t>(key));
                    // One tick of the section's own timer per key, which keeps the input short
                    // when there are many keys.
                    if (timer1) {
                        in.timer1();
                    } else {
                        in.timer2();
                    }
                }
                // Runs Timer1 whichever timer the loop used, so a section on Timer2 has seen both
                // after its last key.
                in.timer1();
            });
    }

    // n/a rows, the one with a travel speed shown in each unit: the first n/a
    // key of each of these sections, by number.
    add("na-rows", [this](InputBuilder& in) { firstNaKeys(in); });
    add("na-after-live", [this](InputBuilder& in) {
        open(in, m_aluminum);
        choose(in, "1/8", "ARGON", ".035");
        in.ticks();
        // Thickness and gas are not typed again; the electrode alone moves the choice from 1/8,
        // ARGON, .035 to .030.
        in.typeWord(Box::Electrode, ".030").ticks();
    });

    // Picking from the offered lists, as with the mouse.
    add("steel-picks", [](InputBuilder& in) {
        // A pick holds an item number and no text, so what it chooses depends on the list offered
        // at that moment. The second pick of item 0 meets the list as the ticks left it.
        in.pickItem(Box::Material, 0).ticks().pickItem(Box::Material, 0);
        in.pickItem(Box::Thickness, 3).pickItem(Box::Gas, 1).pickItem(Box::Electrode, 2).ticks();
        in.pickItem(Box::Thickness, 9).pickItem(Box::Electrode, 3).ticks();
    });
    add("stainless-picks", [](InputBuilder& in) {
        in.pickItem(Box::Material, 1).ticks();
        in.pickItem(Box::Thickness, 4).pickItem(Box::Gas, 0).pickItem(Box::Electrode, 1).ticks();
    });
    add("aluminum-picks", [](InputBuilder& in) {
        in.pickItem(Box::Material, 2).ticks();
        in.pickItem(Box::Thickness, 5).pickItem(Box::Electrode, 1).ticks();
    });
    add("flux-picks", [](InputBuilder& in) {
        in.switchWireType(fluxCoredWire).ticks().pickItem(Box::Material, 0);
        in.pickItem(Box::Thickness, 2).pickItem(Box::Gas, 2).pickItem(Box::Electrode, 1).ticks();
    });

    // Typed texts that are nearly right.
    add("near-miss-material", [](InputBuilder& in) {
        // Four near misses of three words give twelve texts, with ticks after each: "Steel " and "
        // Steel", then "steel" and "Stee".
        for (const NearMiss miss : {NearMiss::TrailingBlank, NearMiss::LeadingBlank,
                                    NearMiss::FlippedCase, NearMiss::DroppedLast}) {
            in.typeWord(Box::Material, "Steel", miss).ticks();
            in.typeWord(Box::Material, "Stainless", miss).ticks();
            in.typeWord(Box::Material, "Aluminum", miss).ticks();
        }
        // Stands outside the loop because this near miss needs a character of its own; it types
        // "Steels".
        in.typeWord(Box::Material, "Steel", NearMiss::ExtraChar, 's').ticks();
    });
    add("near-miss-key", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        // The right texts are not typed back between the steps, so the misses follow on one
        // another: "22 ga ", "cO2", ".03", ".0300" and " 22 ga". The two electrode texts look like
        // the same number as .030 but differ as text.
        in.typeWord(Box::Thickness, "22 ga", NearMiss::TrailingBlank).ticks();
        in.typeWord(Box::Gas, "CO2", NearMiss::FlippedCase).ticks();
        in.typeWord(Box::Electrode, ".030", NearMiss::DroppedLast).ticks();
        in.typeWord(Box::Electrode, ".030", NearMiss::ExtraChar, '0').ticks();
        in.typeWord(Box::Thickness, "22 ga", NearMiss::LeadingBlank).ticks();
    });
    add("typed-only-key", [this](InputBuilder& in) {
        open(in, m_aluminum);
        in.typeWord(Box::Thickness, "7/16").typeWord(Box::Electrode, ".030").ticks();
        open(in, m_steel);
        // Types the raw bytes even if the vocabulary knows the words, so these texts take the
        // TypeBytes path of the decoder.
        in.typeBytes(Box::Thickness, "1/2 up").typeBytes(Box::Gas, "CO2");
        in.typeBytes(Box::Electrode, ".063").ticks();
    });
    add("incomplete-choice", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        in.typeWord(Box::Gas, "Please Specify").typeWord(Box::Thickness, "14 ga").ticks();
    });
    add("material-typo-return", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "1/8", "AR 98% / CO2 2%", ".035");
        in.ticks();
        // Types "Steele" and then the right word, so the session leaves the material and comes
        // back to it without choosing the key again.
        in.typeWord(Box::Material, "Steel", NearMiss::ExtraChar, 'e').ticks();
        in.typeWord(Box::Material, "Steel").ticks();
        open(in, m_stainless);
        choose(in, "3/16", "AR 98% / CO2 2%", ".035");
        in.ticks();
        in.typeWord(Box::Material, "Stainless", NearMiss::DroppedLast).ticks();
        in.typeWord(Box::Material, "Stainless").ticks();
    });
    add("stainless-gauge-hole", [this](InputBuilder& in) {
        open(in, m_stainless);
        choose(in, "1/4", "AR 98% / CO2 2%", ".035");
        in.ticks();
        in.pickItem(Box::Thickness, 0).ticks();  // "18 ga"
    });

    // Section changes.
    add("steel-stainless-steel", [this](InputBuilder& in) {
        open(in, m_steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        in.typeWord(Box::Material, "Stainless").ticks();
        // The key is looked up by its texts while the seed is written, so a vocabulary without it
        // stops the whole run. Entering it sets the texts in one operation.
        in.enterKey(m_stainless, keyNumber(m_stainless, "3/16", "AR 98% / CO2 2%", ".035")).ticks();
        in.typeWord(Box::Material, "Steel").ticks().ticks();
    });
    add("aluminum-stainless", [this](InputBuilder& in) {
        open(in, m_aluminum);
        choose(in, "3/8", "ARGON", ".063");
        in.ticks().typeWord(Box::Material, "Stainless").ticks().typeWord(Box::Material, "Aluminum");
        in.ticks();
    });
    add("flux-solid-flux", [this](InputBuilder& in) {
        open(in, m_flux);
        // A plain key number. The decoder wraps it to the key count, so it stands for some key in
        // a section that has at least one.
        in.enterKey(m_flux, 3)
            .ticks()
            .switchWireType(solidWire)
            .ticks()
            .switchWireType(fluxCoredWire)
            .ticks();
    });
    add("flux-solid-steel", [this](InputBuilder& in) {
        open(in, m_flux);
        in.switchWireType(solidWire)
            .ticks()
            .pickItem(Box::Material, 0)
            .ticks()
            .pickItem(Box::Material, 0);
        choose(in, "3/16", "CO2", ".045");
        in.ticks();
    });
    add("flux-ignores-material", [this](InputBuilder& in) {
        open(in, m_flux);
        in.enterKey(m_flux, 5).typeWord(Box::Material, "Aluminum").ticks();
        in.typeBytes(Box::Material, "anything").ticks();
    });

    // Wire-type switches with every kind of index.
    add("wire-type-indexes", [](InputBuilder& in) {
        // From 127 down to -127 an index takes one byte; -128, 128, 65537 and the two int limits
        // take the wide form. 65537 has 1 in its low 16 bits. The smallest int is written as a
        // difference because 2147483648 does not fit an int.
        for (const int index :
             {1, 1, 2, 2, 0, 3, -1, 127, -128, 128, 65537, 2147483647, -2147483647 - 1, 1}) {
            in.switchWireType(index).ticks();
        }
    });

    // Odd bytes typed into the boxes.
    add("bytes-empty", [this](InputBuilder& in) {
        open(in, m_steel);
        for (const Box box : allBoxes) {
            in.typeBytes(box, "");
        }
        in.ticks();
    });
    add("bytes-nul", [this](InputBuilder& in) {
        open(in, m_stainless);
        // The length is given because a view made from the literal alone would end at the NUL:
        // nine letters and the NUL make 10.
        in.typeBytes(Box::Material, std::string_view("Stainless\0", 10)).ticks();
        in.typeBytes(Box::Thickness, std::string_view("\0\0\0", 3)).ticks();
    });
    add("bytes-utf8", [](InputBuilder& in) {
        // The literal is split because a hex escape takes in the hex digits that follow it, and
        // the "e" of "el" is one. The "22 ga" below is split for the same reason.
        in.typeBytes(Box::Material,
                     "St\xc3\xa9"
                     "el")
            .ticks();
        // Not valid UTF-8: 0xff and 0xfe do not occur in it, and 0x80 cannot start a character.
        in.typeBytes(Box::Material, "\xff\xfe\x80").ticks();
        in.typeBytes(Box::Thickness,
                     "\xe2\x80\x8b"
                     "22 ga")
            .ticks();
    });
    add("bytes-long", [this](InputBuilder& in) {
        open(in, m_steel);
        // 255 bytes is the longest text that the one length byte can announce.
        in.typeBytes(Box::Thickness, std::string(255, 'x')).ticks();
        in.typeBytes(Box::Gas, std::string(200, ' ')).ticks();
    });
    add("truncated-input", [this](InputBuilder& in) {
        open(in, m_steel);
        in.typeWord(Box::Thickness, "22 ga");
    });

    std::vector<Seed> seeds;
    for (const SeedSteps& steps : out) {
        InputBuilder in(m_vocabulary);
        steps.write(in);
        std::vector<std::uint8_t> bytes = in.bytes();
        // The cut is tied to the seed's name, so renaming the seed means changing this test too. A
        // word from the vocabulary takes five bytes: kind, box, word number, near miss and extra
        // character. Without the last two, the decoder reads zeros for them.
        if (steps.name == "truncated-input") {
            bytes.resize(bytes.size() - 2);  // the word's last two bytes missing
        }
        seeds.push_back({steps.name, std::move(bytes)});
    }
    return seeds;
}

}  // namespace

// The writer lives for this one call; the seeds own their names and bytes, so they do not depend
// on it.
std::vector<Seed> corpusSeeds(const ParameterTable& table, const Vocabulary& vocabulary) {
    return SeedWriter(table, vocabulary).seeds();
}

}  // namespace quorvane::fuzz
