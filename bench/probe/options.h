#pragma once

#include <string>

namespace quorvane::probe {

// The probe's command line: which programs to compare, how many runs and
// starts, and how long each run settles and idles.
struct Options {
    std::string quorvane = QUORVANE_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
    int runs = 7;
    int starts = 61;
    double settleSeconds = 1.0;
    double idleSeconds = 10.0;
    double mapTimeoutSeconds = 30.0;
    bool focus = true;
    // The locale both programs start in (LANG=LANGUAGE.UTF-8, "de_DE"):
    // empty for C, the English texts.
    std::string language;
    bool verbose = false;
};

// The options of the command line; prints the usage and exits, with status 0
// for --help and 2 for anything it cannot read.
[[nodiscard]] Options parseOptions(int argc, char* argv[]);

}  // namespace quorvane::probe
