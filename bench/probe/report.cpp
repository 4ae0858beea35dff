/*
 * Reduces the runs of both programs to one line per entry of the figures table, then lists the
 * single values behind it. printTable pulls each figure out of the results through its member
 * pointer with column, takes the median of either side and judges the goal on those medians. Both
 * passes go over the same table, so a figure added there shows up in both.
 */
#include "report.h"

#include <cstdio>
#include <string>

#include "statistics.h"
#include "x_server.h"

namespace quorvane::probe {

std::vector<double> Results::column(double Run::*value) const {
    // Start-up has more samples than the full runs hold, so its values come from the separate list
    // and not from the runs.
    if (value == &Run::startMilliseconds) {
        return starts;
    }
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Run& run : runs) {
        values.push_back(run.*value);
    }
    return values;
}

void printTable(const Options& options, const Results& quorvane, const Results& bare) {
    std::printf(
        "\nQuorvane whole-program probe. Medians: start-up over %d starts each, the\n"
        "other figures over %d full runs each. The programs take turns, after one\n"
        "unmeasured warm-up start each, on Xvfb %s at %s dpi with\n"
        "QT_QPA_PLATFORM=xcb; each window %s the keyboard focus when mapped.\n"
        "Memory %.1f s after the map; CPU time and context switches (all threads)\n"
        "over the next %.1f s.\n\n",
        options.starts, options.runs, screenGeometry, screenDpi,
        options.focus ? "is given" : "is not given (--unfocused)", options.settleSeconds,
        options.idleSeconds);
    std::printf("%-36s %10s %10s %8s  %s\n", "figure", "quorvane", "bare", "ratio", "goal");
    for (const Figure& figure : figures) {
        const double ours = median(quorvane.column(figure.value));
        const double theirs = median(bare.column(figure.value));
        // The ratio stays "-" where the bare median is zero, which avoids a division by zero.
        char ratio[32] = "-";
        if (theirs > 0) {
            std::snprintf(ratio, sizeof ratio, "%.3f", ours / theirs);
        }
        std::string goal;
        if (figure.goal > 0) {
            // The goal is tested as a product, so it also works where the bare median is zero.
            // With a goal of 1.00 and 10 s of idling the tolerance is 0.1 /s: against 2.0 /s for
            // the bare window, up to 2.1 /s passes.
            const bool met = ours <= theirs * figure.goal + figure.tolerance(options);
            char text[48];
            std::snprintf(text, sizeof text, "<= %.2f%s  %s", figure.goal,
                          figure.countsSwitches ? "*" : "", met ? "PASS" : "MISS");
            goal = text;
        }
        // Each ".*" takes its number of decimals from the int argument just before the value.
        std::printf("%-36s %10.*f %10.*f %8s  %s\n", figure.name, figure.decimals, ours,
                    figure.decimals, theirs, ratio, goal.c_str());
    }
    std::printf(
        "* within one context switch per idle stretch (%.2f /s), the resolution of\n"
        "  the count.\n",
        1.0 / options.idleSeconds);
    std::printf("\nEach run (quorvane | bare):\n");
    for (const Figure& figure : figures) {
        std::printf("  %-34s", figure.name);
        for (const Results* results : {&quorvane, &bare}) {
            for (const double value : results->column(figure.value)) {
                std::printf(" %.*f", figure.decimals, value);
            }
            std::printf(results == &quorvane ? " |" : "\n");
        }
    }
}

}  // namespace quorvane::probe
