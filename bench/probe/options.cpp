/*
 * Turns the command line into an Options value in one pass from left to right. Fields without an
 * argument keep the defaults of Options, and a repeated option overrides the earlier one. A bad
 * argument ends the process with status 2 after a message and the usage text, so a caller gets
 * back only a complete result. Whether the two programs can be run is left to main.
 */
#include "options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvane::probe {

namespace {

// Help that was asked for, status 0, goes to stdout; after an error it goes to stderr. It does not
// return, so the callers need no path after it.
[[noreturn]] void usage(int status) {
    std::fprintf(status == 0 ? stdout : stderr,
                 "usage: app-probe [--runs N] [--starts N] [--settle SECONDS] [--idle SECONDS]\n"
                 "                 [--quorvane PROGRAM] [--bare PROGRAM] [--language LOCALE]\n"
                 "                 [--unfocused] [--verbose]\n"
                 "Starts Quorvane and a bare Qt window of the same controls in turns on a\n"
                 "private Xvfb server and prints start-up time, memory, idle CPU time and\n"
                 "idle context switches, median of --runs full runs each (default 7);\n"
                 "the start-up time is the median of --starts starts each (default 61),\n"
                 "the full runs and as many short starts as make up the number.\n"
                 "Both start in --language (LANG=LOCALE.UTF-8, such as de_DE), else in C.\n");
    std::exit(status);
}

// strtod reports a range error just through errno, which must be cleared first. The whole text has
// to be used up, so "5s" is refused, and !(value > 0) turns away NaN as well as zero and
// negatives.
double parseNumber(const char* text, const char* option) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(value > 0)) {
        std::fprintf(stderr, "app-probe: %s needs a positive number, not \"%s\"\n", option, text);
        usage(2);
    }
    return value;
}

}  // namespace

Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so it must be called once per option. The
        // argument is taken even if it looks like an option: "--runs --verbose" fails in
        // parseNumber.
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "app-probe: %s needs a value\n", argv[i]);
                usage(2);
            }
            return argv[++i];
        };
        if (arg == "--runs") {
            const double runs = parseNumber(value(), "--runs");
            // The cast drops the fraction, so 2.5 becomes 2, differs and is refused.
            if (runs != static_cast<int>(runs)) {
                std::fprintf(stderr, "app-probe: --runs needs a whole number\n");
                usage(2);
            }
            options.runs = static_cast<int>(runs);
        } else if (arg == "--starts") {
            const double starts = parseNumber(value(), "--starts");
            if (starts != static_cast<int>(starts)) {
                std::fprintf(stderr, "app-probe: --starts needs a whole number\n");
                usage(2);
            }
            options.starts = static_cast<int>(starts);
        } else if (arg == "--settle") {
            options.settleSeconds = parseNumber(value(), "--settle");
        } else if (arg == "--idle") {
            options.idleSeconds = parseNumber(value(), "--idle");
        } else if (arg == "--quorvane") {
            options.quorvane = value();
        } else if (arg == "--bare") {
            options.bare = value();
        } else if (arg == "--language") {
            options.language = value();
        } else if (arg == "--unfocused") {
            options.focus = false;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            usage(0);
        } else {
            std::fprintf(stderr, "app-probe: unknown argument \"%s\"\n", argv[i]);
            usage(2);
        }
    }
    // The full runs count among the starts, so there cannot be fewer starts than runs: --runs 9
    // --starts 5 gives 9 starts and no short ones. Done after the loop, as the two options may
    // come in either order.
    options.starts = std::max(options.starts, options.runs);
    return options;
}

}  // namespace quorvane::probe
