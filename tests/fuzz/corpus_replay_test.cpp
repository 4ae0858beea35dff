// Replays the fuzzer's seed corpus through the same decoder and checks, and
// makes sure the corpus still reaches what it was made to reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "checked_session.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;

std::vector<std::filesystem::path> corpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_FUZZ_CORPUS)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order, so sorting makes the replay order, and with it the
    // order of reported failures, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    // Binary mode keeps the platform from translating line ends, and the stream buffer iterators
    // don't skip blanks, so the seed arrives byte for byte. A file that fails to open gives an
    // empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CorpusReplay, EverySeedKeepsTheInvariantsAndTheCorpusReachesEverything) {
    const Tables tables(parameterTable());
    const ParameterTable& table = tables.table;
    const auto files = corpusFiles();
    ASSERT_GE(files.size(), 24U) << "seed corpus missing at " << QUORVANE_FUZZ_CORPUS;

    Coverage coverage;
    for (const auto& file : files) {
        // The one coverage object is passed to each run, so the checks after the loop judge the
        // corpus as a whole and not a single seed.
        const auto finding = run(readFile(file), tables, &coverage);
        // The message is built only when the expectation fails, which is just when the finding
        // holds a value to dereference.
        EXPECT_FALSE(finding.has_value())
            << file.filename() << ", operation " << finding->operationIndex << " ("
            << finding->operation << "): " << finding->violation;
    }

    for (std::size_t s = 0; s < table.sections.size(); ++s) {
        const std::string_view name = table.sections[s]->name;
        EXPECT_GT(coverage.listRebuilds[s], 0U) << name;
        EXPECT_GT(coverage.liveRowsApplied[s], 0U) << name;
        EXPECT_GT(coverage.naRowsApplied[s], 0U) << name;
    }
    std::size_t rows = 0;
    for (const Section* section : table.sections) {
        rows += section->rows.size();
    }
    // This is an equality with the row total of the sections, so a row added to the tables without
    // a seed that applies it fails here.
    EXPECT_EQ(coverage.rows.size(), rows) << "rows applied";
    EXPECT_GT(coverage.unmatchedTicks, 0U);
    EXPECT_GT(coverage.noSectionTicks, 0U);
    for (std::size_t i = 0; i < allTravelUnits.size(); ++i) {
        EXPECT_TRUE(coverage.unitsShown[i]) << unitCaption(allTravelUnits[i]);
    }
    EXPECT_GT(coverage.invalidWireTypes, 0U);
    // Starts at 1, so nothing is asked of the count at index 0.
    for (std::size_t miss = 1; miss < nearMissCount; ++miss) {
        EXPECT_GT(coverage.nearMisses[miss], 0U) << "near miss " << miss;
    }
}

}  // namespace
