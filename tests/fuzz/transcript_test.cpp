// Every stored session shows, step by step, what it showed when the transcript
// was recorded: the seeds of the lookup fuzz corpus and the driver examples.
// A change that is meant to change what the lookup shows records it again:
//   build/quorvane-transcript fuzz/corpus examples > tests/fuzz/transcript.txt
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "transcript.h"

namespace {

TEST(Transcript, EveryStoredSessionShowsWhatItShowedWhenRecorded) {
    std::ifstream recordedFile(QUORVANE_TRANSCRIPT);
    ASSERT_TRUE(recordedFile) << QUORVANE_TRANSCRIPT;
    std::ostringstream written;
    quorvane::fuzz::writeTranscript(QUORVANE_FUZZ_CORPUS, QUORVANE_EXAMPLES, written);
    std::istringstream now(written.str());

    std::string recorded;
    std::string shown;
    std::string heading;
    for (std::size_t line = 1;; ++line) {
        const bool moreRecorded = static_cast<bool>(std::getline(recordedFile, recorded));
        const bool moreShown = static_cast<bool>(std::getline(now, shown));
        ASSERT_EQ(moreRecorded, moreShown) << "the transcripts differ in length at line " << line;
        if (!moreRecorded) {
            break;
        }
        if (shown.starts_with("# ")) {
            heading = shown;
        }
        ASSERT_EQ(recorded, shown) << "line " << line << ", in " << heading;
    }
}

}  // namespace
