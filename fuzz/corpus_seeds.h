#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/parameter_table.h"
#include "operation_decoder.h"

namespace quorvane::fuzz {

struct Seed {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The seed corpus of the lookup fuzzer (fuzz/corpus), written for the table in
// the numbers of the vocabulary. Each seed is a short session of a user:
// reaching every section, live rows and n/a rows, typed near misses, unit
// changes, wire-type switches with any index and odd bytes. The table must
// hold the four sections of the tables (by name) and may hold more.
[[nodiscard]] std::vector<Seed> corpusSeeds(const ParameterTable& table,
                                            const Vocabulary& vocabulary);

}  // namespace quorvane::fuzz
