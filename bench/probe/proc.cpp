/*
 * Turns the text files under /proc into numbers. readCounters gathers them: it stamps the time,
 * takes the CPU ticks from the process's own stat file, then walks the directories that threadsOf
 * lists and adds up the switches and run time of each thread. readFile and procField throw
 * ProbeError on an unreadable file or an absent key, so neither is mistaken for a count of zero.
 * The CPU and switch values are running totals, so a stretch of time is measured by the difference
 * of two readings.
 */
#include "proc.h"

#include <dirent.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace quorvane::probe {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw ProbeError("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::int64_t procField(const std::string& text, std::string_view key, const std::string& path) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line(text.data() + at, end - at);
        // The colon has to follow at once, so the key "Pss" passes over a line such as "Pss_Anon:
        // 12 kB".
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            std::string_view rest = line.substr(key.size() + 1);
            // A value of blanks alone gives npos, which is cut to the length because remove_prefix
            // must not go past the end.
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            std::int64_t value = 0;
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            // from_chars stops at the first character that is no digit, so "1234 kB" gives 1234
            // and the unit is dropped.
            if (ec == std::errc{}) {
                return value;
            }
            break;
        }
        at = end + 1;
    }
    throw ProbeError("no " + std::string(key) + " in " + path);
}

std::vector<std::string> threadsOf(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir(dir.c_str()), closedir);
    if (!tasks) {
        throw ProbeError("cannot list " + dir);
    }
    std::vector<std::string> threads;
    while (const dirent* entry = readdir(tasks.get())) {
        if (entry->d_name[0] != '.') {
            threads.push_back(dir + "/" + entry->d_name);
        }
    }
    return threads;
}

// cpuTicks covers the whole process, ended threads included, while the other sums cover the
// threads listed now: a thread that ends takes its share out of them.
Counters readCounters(pid_t pid) {
    Counters counters;
    counters.at = Clock::now();
    const std::string statPath = "/proc/" + std::to_string(pid) + "/stat";
    const std::string stat = readFile(statPath);
    // The command name may hold blanks and parentheses; the fields that
    // follow start after the last ')'. utime and stime are fields 14 and 15,
    // the 12th and 13th after the state.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        throw ProbeError("cannot parse " + statPath);
    }
    // Skipping the ')' and the blank after it makes the state, field 3, the first word read, hence
    // the loop's start at 3.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    std::int64_t utime = 0;
    std::int64_t stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoll(field);
        } else if (i == 15) {
            stime = std::stoll(field);
        }
    }
    counters.cpuTicks = utime + stime;

    for (const std::string& task : threadsOf(pid)) {
        const std::string statusPath = task + "/status";
        const std::string status = readFile(statusPath);
        counters.voluntary += procField(status, "voluntary_ctxt_switches", statusPath);
        counters.nonvoluntary += procField(status, "nonvoluntary_ctxt_switches", statusPath);
        std::istringstream schedstat(readFile(task + "/schedstat"));
        std::int64_t run = 0;
        if (schedstat >> run) {
            counters.runNanoseconds += run;
        }
        ++counters.threads;
    }
    return counters;
}

}  // namespace quorvane::probe
