#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "options.h"
#include "x_server.h"

namespace quorvane::probe {

// One start of one program on the private server and what is measured of it:
// the time to its window's map and, in a full run, its memory after settling
// and its CPU time and context switches over the idle stretch.

// One run of one program.
struct Run {
    double startMilliseconds = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    double cpuMilliseconds = 0;    // utime + stime over the idle stretch
    double runMilliseconds = 0;    // schedstat run time over the idle stretch
    double switchesPerSecond = 0;  // voluntary + nonvoluntary
    double voluntaryPerSecond = 0;
    double nonvoluntaryPerSecond = 0;
    double threads = 0;
};

enum class Kind : std::uint8_t {
    Full,   // every figure
    Start,  // only the time to the map
};

// One start of `program`; throws ProbeError when a figure cannot be measured.
Run measure(Display& display, const Options& options, const std::string& program,
            const std::vector<std::string>& environment, Kind kind);

}  // namespace quorvane::probe
