#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "probe.h"

namespace quorvane::probe {

// Readings of /proc: whole files, single "Key: value" fields, the threads of
// a process and the kernel's counts of its CPU time and context switches.

// The whole text of a file; throws ProbeError when it cannot be read.
[[nodiscard]] std::string readFile(const std::string& path);

// The number after "Key:" in a /proc file of "Key: value" lines.
[[nodiscard]] std::int64_t procField(const std::string& text, std::string_view key,
                                     const std::string& path);

// The /proc/PID/task/TID directories of the live threads of `pid`.
[[nodiscard]] std::vector<std::string> threadsOf(pid_t pid);

// What the kernel has counted for a process up to one moment.
struct Counters {
    Clock::time_point at;
    std::int64_t cpuTicks = 0;        // utime + stime, all threads, in clock ticks
    std::int64_t runNanoseconds = 0;  // time on a CPU, all live threads
    std::int64_t voluntary = 0;       // context switches, all live threads
    std::int64_t nonvoluntary = 0;
    std::int64_t threads = 0;
};

[[nodiscard]] Counters readCounters(pid_t pid);

}  // namespace quorvane::probe
