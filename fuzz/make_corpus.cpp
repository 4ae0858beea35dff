// Writes the seed corpus of the lookup fuzzer (see corpusSeeds) into the
// directory given as the one argument (fuzz/corpus in the repository).
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "corpus_seeds.h"
#include "tables/sections.h"

// Returns 2 for a wrong call and 1 when a seed cannot be made or written.
int main(int argc, char** argv) {
    using namespace quorvane;
    if (argc != 2) {
        std::cerr << "usage: quorvane-fuzz-corpus DIRECTORY\n";
        return 2;
    }
    const fuzz::Vocabulary vocabulary(parameterTable());
    std::vector<fuzz::Seed> seeds;
    // The seeds are made in full before the first file is opened, so a missing key leaves the
    // directory untouched.
    try {
        seeds = fuzz::corpusSeeds(parameterTable(), vocabulary);
    } catch (const std::invalid_argument& error) {
        std::cerr << "quorvane-fuzz-corpus: " << error.what() << "\n";
        return 1;
    }
    for (const fuzz::Seed& seed : seeds) {
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        // Binary mode keeps newline bytes as they are. The directory has to exist, since opening a
        // file does not create it.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(seed.bytes.data()),
                   static_cast<std::streamsize>(seed.bytes.size()));
        // Catches a failed open as well.
        if (!file) {
            std::cerr << "quorvane-fuzz-corpus: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
