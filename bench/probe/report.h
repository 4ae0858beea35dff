#pragma once

#include <vector>

#include "measure.h"
#include "options.h"

namespace quorvane::probe {

// The probe's report: what was measured of each program, and the table of
// medians, ratios and goals with each run's figures under it.

// What was measured of one program: the full runs, and the start-up times of
// the full runs and the short starts.
struct Results {
    std::vector<Run> runs;
    std::vector<double> starts;

    // The figure `value` of every run; for the start-up time, of every start.
    [[nodiscard]] std::vector<double> column(double Run::*value) const;
};

// Prints the report on standard output.
void printTable(const Options& options, const Results& quorvane, const Results& bare);

}  // namespace quorvane::probe
