// The whole-program probe: starts the real Quorvane program and a bare Qt
// window with the same controls on one private Xvfb server, in turns, and
// measures for each run
//
//   - the time from fork to the main window being mapped, taken from the
//     server's MapNotify event for a top-level window whose _NET_WM_PID is the
//     child (the probe is an X client listening on the root window, so nothing
//     is polled);
//   - the resident memory a settle time after the map (VmRSS from
//     /proc/PID/status, Pss from /proc/PID/smaps_rollup);
//   - over an idle stretch after that, the CPU time (utime + stime from
//     /proc/PID/stat, plus the nanosecond run time of /proc/PID/task/*/schedstat)
//     and the context switches of all threads (voluntary and nonvoluntary, from
//     /proc/PID/task/*/status).
//
// As a window manager would, the probe gives each window the keyboard focus
// when it is mapped, so both idle as a user's fresh window does, with the text
// cursor of the first box blinking; the pointer is parked in a corner.
//
// The start-up time on a shared machine spreads by a third from start to
// start, so its median is taken over many short starts (map, a moment to draw,
// end) besides the full runs. The memory goal is on VmRSS: Pss shares the Qt
// libraries' pages with whatever else has them mapped at that moment.
//
// It prints the medians side by side with the ratio Quorvane / bare and the
// goals. The figures are a benchmark: the exit status is 0 whenever they could
// be measured, whatever they are, and 1 when something could not be measured.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "measure.h"
#include "options.h"
#include "probe.h"
#include "report.h"
#include "x_server.h"

int main(int argc, char* argv[]) {
    using namespace quorvane::probe;
    const Options options = parseOptions(argc, argv);
    try {
        for (const std::string* program : {&options.quorvane, &options.bare}) {
            if (access(program->c_str(), X_OK) != 0) {
                throw ProbeError("cannot run " + *program);
            }
        }
        Display display;
        const std::vector<std::string> environment = childEnvironment(display, options.language);
        std::printf(
            "app-probe: Xvfb on %s\n  %s\n  against %s\n"
            "  %d full runs of %.0f s and %d short starts each\n",
            display.name().c_str(), options.quorvane.c_str(), options.bare.c_str(), options.runs,
            options.settleSeconds + options.idleSeconds, options.starts - options.runs);
        std::fflush(stdout);

        // A first start of each fills the page cache and the font caches;
        // neither program should pay for that in the figures.
        measure(display, options, options.quorvane, environment, Kind::Start);
        measure(display, options, options.bare, environment, Kind::Start);

        Results quorvane;
        Results bare;
        const auto take = [&](Kind kind) {
            for (auto [program, results] :
                 {std::pair{&options.quorvane, &quorvane}, std::pair{&options.bare, &bare}}) {
                const Run run = measure(display, options, *program, environment, kind);
                results->starts.push_back(run.startMilliseconds);
                if (kind == Kind::Full) {
                    results->runs.push_back(run);
                }
            }
        };
        for (int i = 0; i < options.runs; ++i) {
            take(Kind::Full);
            std::printf("  full run %d of %d: %.1f ms and %.1f ms to the map\n", i + 1,
                        options.runs, quorvane.starts.back(), bare.starts.back());
            std::fflush(stdout);
        }
        for (int i = options.runs; i < options.starts; ++i) {
            take(Kind::Start);
        }
        printTable(options, quorvane, bare);
    } catch (const ProbeError& error) {
        std::fprintf(stderr, "app-probe: %s\n", error.what());
        return 1;
    }
    return 0;
}
