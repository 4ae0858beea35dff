#pragma once

#include <vector>

#include "measure.h"
#include "options.h"

namespace quorvane::probe {

// The statistics of the probe: the median of a figure's runs, and the figures
// the report shows with their decimals and their goals on the ratio
// Quorvane / bare.

[[nodiscard]] double median(std::vector<double> values);

struct Figure {
    const char* name;
    double Run::*value;
    int decimals;
    // The goal on the ratio Quorvane / bare; 0 when there is none.
    double goal;
    // What the figure cannot resolve, allowed on top of the goal. Context
    // switches are whole counts read at two moments that do not keep step
    // with the programs' ticks, so one program counts N or N + 1
    // switches in the same idle stretch: one switch per stretch is the
    // resolution of the per-second figure.
    bool countsSwitches = false;

    [[nodiscard]] double tolerance(const Options& options) const {
        return countsSwitches ? 1.0 / options.idleSeconds : 0.0;
    }
};

inline constexpr Figure figures[] = {
    {"start-up to window mapped (ms)", &Run::startMilliseconds, 1, 1.25},
    {"resident memory VmRSS (MiB)", &Run::rssMiB, 2, 1.15},
    {"proportional memory Pss (MiB)", &Run::pssMiB, 2, 0},
    {"idle CPU utime+stime (ms)", &Run::cpuMilliseconds, 0, 0},
    {"idle CPU run time, schedstat (ms)", &Run::runMilliseconds, 2, 0},
    // The goal is on the wakeups: the switches the programs ask for by going to
    // sleep. Preemptions come from whatever else the machine is running.
    {"idle context switches (/s)", &Run::switchesPerSecond, 2, 0},
    {"  voluntary: wakeups (/s)", &Run::voluntaryPerSecond, 2, 1.0, true},
    {"  nonvoluntary: preempted (/s)", &Run::nonvoluntaryPerSecond, 2, 0},
    {"threads", &Run::threads, 0, 0},
};

}  // namespace quorvane::probe
