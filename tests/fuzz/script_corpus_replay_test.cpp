// Replays the driver fuzzer's seed corpus through the same checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script_checks.h"

namespace {

TEST(ScriptCorpusReplay, EverySeedKeepsTheDriversPromises) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_SCRIPT_CORPUS)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Sorted because directory order is undefined; failures then come in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 6U) << "seed corpus missing at " << QUORVANE_SCRIPT_CORPUS;
    for (const auto& file : files) {
        // Binary mode and the stream buffer iterators keep line ends and blanks as stored, so the
        // script is checked byte for byte.
        std::ifstream in(file, std::ios::binary);
        const std::string script{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
        const auto finding = quorvane::fuzz::checkScript(script);
        // Not an assertion, so the remaining scripts are still checked after one fails.
        EXPECT_FALSE(finding.has_value()) << file.filename() << ": " << *finding;
    }
}

}  // namespace
