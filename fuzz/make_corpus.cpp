// Writes the seed corpus of the lookup fuzzer into the directory given as the
// one argument (fuzz/corpus in the repository). Each seed is a short session of
// a user: reaching every section, live rows and n/a rows, typed near misses,
// unit changes, wire-type switches with any index and odd bytes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "operation_decoder.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using fuzz::InputBuilder;
using fuzz::NearMiss;

struct Seed {
    std::string name;
    std::function<void(InputBuilder&)> write;
};

const ParameterTable& table() {
    return parameterTable();
}

// A section's place in the table's list, as an input names it.
std::size_t placeOf(const Section& section) {
    const auto& sections = table().sections;
    return static_cast<std::size_t>(std::find(sections.begin(), sections.end(), &section) -
                                    sections.begin());
}

const std::size_t steel = placeOf(steelSection());
const std::size_t stainless = placeOf(stainlessSection());
const std::size_t aluminum = placeOf(aluminumSection());
const std::size_t flux = placeOf(fluxSection());

// The section's word in seed names: "flux", or its material in lower case.
std::string seedWord(const Section& section) {
    if (section.fluxCored()) {
        return "flux";
    }
    std::string word(section.material);
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return word;
}

std::uint16_t rowOf(std::size_t section, std::string_view thickness, std::string_view gas,
                    std::string_view electrode) {
    const Section& s = *table().sections[section];
    const ParameterRow* row = s.find(thickness, gas, electrode);
    if (row == nullptr) {
        std::cerr << "quorvane-fuzz-corpus: no row " << thickness << " / " << gas << " / "
                  << electrode << " in " << s.name << "\n";
        std::exit(1);
    }
    return static_cast<std::uint16_t>(row - s.rows.data());
}

// Picks the material (or the flux-cored wire) and lets the tick run the list
// rebuild.
void open(InputBuilder& in, std::size_t section) {
    const Section& s = *table().sections[section];
    if (s.fluxCored()) {
        in.switchWireType(fluxCoredWire).ticks();
    } else {
        in.switchWireType(solidWire).typeWord(Box::Combo1, s.material).ticks();
    }
}

void choose(InputBuilder& in, std::string_view thickness, std::string_view gas,
            std::string_view electrode) {
    in.typeWord(Box::Combo2, thickness).typeWord(Box::Combo3, gas).typeWord(Box::Combo4, electrode);
}

void everyUnit(InputBuilder& in) {
    for (const TravelUnit unit : {TravelUnit::CentimetresPerMinute,
                                  TravelUnit::MillimetresPerSecond, TravelUnit::InchesPerMinute}) {
        in.chooseUnit(unit).ticks();
    }
}

std::vector<Seed> seeds() {
    std::vector<Seed> out;
    const auto add = [&](std::string name, std::function<void(InputBuilder&)> write) {
        out.push_back({std::move(name), std::move(write)});
    };

    add("start-ticks", [](InputBuilder& in) { in.ticks().ticks(); });
    add("start-unit-change", [](InputBuilder& in) { everyUnit(in); });
    add("timer2-first", [](InputBuilder& in) {
        in.typeWord(Box::Combo1, "Stainless").timer2().timer1().typeWord(Box::Combo2, "16 ga");
        in.timer2().timer1();
    });

    // Each section, picked and then a live row chosen, in every unit.
    add("steel-sheet-live", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        everyUnit(in);
    });
    add("steel-plate-dual", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "1/8", "AR 98% / CO2 2%", ".035");
        in.ticks();
        everyUnit(in);
    });
    add("stainless-live", [](InputBuilder& in) {
        open(in, stainless);
        in.enterKey(stainless, 0).ticks();
        everyUnit(in);
    });
    add("aluminum-live", [](InputBuilder& in) {
        open(in, aluminum);
        choose(in, "1/8", "ARGON", ".035");
        in.ticks();
        everyUnit(in);
    });
    add("flux-live", [](InputBuilder& in) {
        open(in, flux);
        in.enterKey(flux, 0).ticks();
        everyUnit(in);
    });

    // Every row of each section, entered one after another.
    for (std::size_t section = 0; section < table().sections.size(); ++section) {
        const Section& s = *table().sections[section];
        add("all-rows-" + seedWord(s),
            [section, count = s.rows.size(), timer1 = s.tick == Tick::Timer1](InputBuilder& in) {
                open(in, section);
                for (std::size_t row = 0; row < count; ++row) {
                    in.enterKey(section, static_cast<std::uint16_t>(row));
                    if (timer1) {
                        in.timer1();
                    } else {
                        in.timer2();
                    }
                }
                in.timer1();
            });
    }

    // n/a rows, the one with a travel speed shown in each unit.
    add("na-rows", [](InputBuilder& in) {
        for (std::size_t section = 0; section < table().sections.size(); ++section) {
            const Section& s = *table().sections[section];
            for (std::size_t row = 0; row < s.rows.size(); ++row) {
                if (!isLive(s.rows[row].kind)) {
                    open(in, section);
                    in.enterKey(section, static_cast<std::uint16_t>(row)).ticks();
                    everyUnit(in);
                    break;
                }
            }
        }
    });
    add("na-after-live", [](InputBuilder& in) {
        open(in, aluminum);
        choose(in, "1/8", "ARGON", ".035");
        in.ticks();
        in.typeWord(Box::Combo4, ".030").ticks();
    });

    // Picking from the offered lists, as with the mouse.
    add("steel-picks", [](InputBuilder& in) {
        in.pickItem(Box::Combo1, 0).ticks().pickItem(Box::Combo1, 0);
        in.pickItem(Box::Combo2, 3).pickItem(Box::Combo3, 1).pickItem(Box::Combo4, 2).ticks();
        in.pickItem(Box::Combo2, 9).pickItem(Box::Combo4, 3).ticks();
    });
    add("stainless-picks", [](InputBuilder& in) {
        in.pickItem(Box::Combo1, 1).ticks();
        in.pickItem(Box::Combo2, 4).pickItem(Box::Combo3, 0).pickItem(Box::Combo4, 1).ticks();
    });
    add("aluminum-picks", [](InputBuilder& in) {
        in.pickItem(Box::Combo1, 2).ticks();
        in.pickItem(Box::Combo2, 5).pickItem(Box::Combo4, 1).ticks();
    });
    add("flux-picks", [](InputBuilder& in) {
        in.switchWireType(fluxCoredWire).ticks().pickItem(Box::Combo1, 0);
        in.pickItem(Box::Combo2, 2).pickItem(Box::Combo3, 2).pickItem(Box::Combo4, 1).ticks();
    });

    // Typed texts that are nearly right.
    add("near-miss-material", [](InputBuilder& in) {
        for (const NearMiss miss : {NearMiss::TrailingBlank, NearMiss::LeadingBlank,
                                    NearMiss::FlippedCase, NearMiss::DroppedLast}) {
            in.typeWord(Box::Combo1, "Steel", miss).ticks();
            in.typeWord(Box::Combo1, "Stainless", miss).ticks();
            in.typeWord(Box::Combo1, "Aluminum", miss).ticks();
        }
        in.typeWord(Box::Combo1, "Steel", NearMiss::ExtraChar, 's').ticks();
    });
    add("near-miss-key", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        in.typeWord(Box::Combo2, "22 ga", NearMiss::TrailingBlank).ticks();
        in.typeWord(Box::Combo3, "CO2", NearMiss::FlippedCase).ticks();
        in.typeWord(Box::Combo4, ".030", NearMiss::DroppedLast).ticks();
        in.typeWord(Box::Combo4, ".030", NearMiss::ExtraChar, '0').ticks();
        in.typeWord(Box::Combo2, "22 ga", NearMiss::LeadingBlank).ticks();
    });
    add("typed-only-key", [](InputBuilder& in) {
        open(in, aluminum);
        in.typeWord(Box::Combo2, "7/16").typeWord(Box::Combo4, ".030").ticks();
        open(in, steel);
        in.typeBytes(Box::Combo2, "1/2 up").typeBytes(Box::Combo3, "CO2");
        in.typeBytes(Box::Combo4, ".063").ticks();
    });
    add("incomplete-choice", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        in.typeWord(Box::Combo3, "Please Specify").typeWord(Box::Combo2, "14 ga").ticks();
    });
    add("material-typo-return", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "1/8", "AR 98% / CO2 2%", ".035");
        in.ticks();
        in.typeWord(Box::Combo1, "Steel", NearMiss::ExtraChar, 'e').ticks();
        in.typeWord(Box::Combo1, "Steel").ticks();
        open(in, stainless);
        choose(in, "3/16", "AR 98% / CO2 2%", ".035");
        in.ticks();
        in.typeWord(Box::Combo1, "Stainless", NearMiss::DroppedLast).ticks();
        in.typeWord(Box::Combo1, "Stainless").ticks();
    });
    add("stainless-gauge-hole", [](InputBuilder& in) {
        open(in, stainless);
        choose(in, "1/4", "AR 98% / CO2 2%", ".035");
        in.ticks();
        in.pickItem(Box::Combo2, 0).ticks();  // "18 ga"
    });

    // Section changes.
    add("steel-stainless-steel", [](InputBuilder& in) {
        open(in, steel);
        choose(in, "22 ga", "CO2", ".030");
        in.ticks();
        in.typeWord(Box::Combo1, "Stainless").ticks();
        in.enterKey(stainless, rowOf(stainless, "3/16", "AR 98% / CO2 2%", ".035")).ticks();
        in.typeWord(Box::Combo1, "Steel").ticks().ticks();
    });
    add("aluminum-stainless", [](InputBuilder& in) {
        open(in, aluminum);
        choose(in, "3/8", "ARGON", ".063");
        in.ticks().typeWord(Box::Combo1, "Stainless").ticks().typeWord(Box::Combo1, "Aluminum");
        in.ticks();
    });
    add("flux-solid-flux", [](InputBuilder& in) {
        open(in, flux);
        in.enterKey(flux, 3)
            .ticks()
            .switchWireType(solidWire)
            .ticks()
            .switchWireType(fluxCoredWire)
            .ticks();
    });
    add("flux-solid-steel", [](InputBuilder& in) {
        open(in, flux);
        in.switchWireType(solidWire)
            .ticks()
            .pickItem(Box::Combo1, 0)
            .ticks()
            .pickItem(Box::Combo1, 0);
        choose(in, "3/16", "CO2", ".045");
        in.ticks();
    });
    add("flux-ignores-material", [](InputBuilder& in) {
        open(in, flux);
        in.enterKey(flux, 5).typeWord(Box::Combo1, "Aluminum").ticks();
        in.typeBytes(Box::Combo1, "anything").ticks();
    });

    // Wire-type switches with every kind of index.
    add("wire-type-indexes", [](InputBuilder& in) {
        for (const int index :
             {1, 1, 2, 2, 0, 3, -1, 127, -128, 128, 65537, 2147483647, -2147483647 - 1, 1}) {
            in.switchWireType(index).ticks();
        }
    });

    // Odd bytes typed into the boxes.
    add("bytes-empty", [](InputBuilder& in) {
        open(in, steel);
        for (const Box box : allBoxes) {
            in.typeBytes(box, "");
        }
        in.ticks();
    });
    add("bytes-nul", [](InputBuilder& in) {
        open(in, stainless);
        in.typeBytes(Box::Combo1, std::string_view("Stainless\0", 10)).ticks();
        in.typeBytes(Box::Combo2, std::string_view("\0\0\0", 3)).ticks();
    });
    add("bytes-utf8", [](InputBuilder& in) {
        in.typeBytes(Box::Combo1,
                     "St\xc3\xa9"
                     "el")
            .ticks();
        in.typeBytes(Box::Combo1, "\xff\xfe\x80").ticks();
        in.typeBytes(Box::Combo2,
                     "\xe2\x80\x8b"
                     "22 ga")
            .ticks();
    });
    add("bytes-long", [](InputBuilder& in) {
        open(in, steel);
        in.typeBytes(Box::Combo2, std::string(255, 'x')).ticks();
        in.typeBytes(Box::Combo3, std::string(200, ' ')).ticks();
    });
    add("truncated-input", [](InputBuilder& in) {
        open(in, steel);
        in.typeWord(Box::Combo2, "22 ga");
    });

    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvane-fuzz-corpus DIRECTORY\n";
        return 2;
    }
    const fuzz::Vocabulary vocabulary(table());
    for (const Seed& seed : seeds()) {
        InputBuilder in(vocabulary);
        seed.write(in);
        std::vector<std::uint8_t> bytes = in.bytes();
        if (seed.name == "truncated-input") {
            bytes.resize(bytes.size() - 2);  // the word's last two bytes missing
        }
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::cerr << "quorvane-fuzz-corpus: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
