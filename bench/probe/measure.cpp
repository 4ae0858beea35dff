#include "measure.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "proc.h"

namespace quorvane::probe {

namespace {

// How long a short start goes on after its map: long enough for the window
// to be drawn, so that a start does not overlap the previous one's drawing.
constexpr auto shortStartLinger = std::chrono::milliseconds(300);
// How long the server is given to tidy up after a program ended.
constexpr auto afterStop = std::chrono::milliseconds(100);

void stopChild(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 && errno != ECHILD) {
        throw ProbeError("cannot reap a program");
    }
    std::this_thread::sleep_for(afterStop);
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

Clock::duration duration(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void sleepUntil(Clock::time_point moment) {
    std::this_thread::sleep_until(moment);
}

// The argument and environment vectors of an exec of `program`, pointing into
// the strings given, which outlive it.
struct Command {
    std::vector<char*> argv;
    std::vector<char*> envp;
};

Command commandFor(const std::string& program, const std::vector<std::string>& environment) {
    Command command;
    command.argv = {const_cast<char*>(program.c_str()), nullptr};
    for (const std::string& entry : environment) {
        command.envp.push_back(const_cast<char*>(entry.c_str()));
    }
    command.envp.push_back(nullptr);
    return command;
}

// Forks and execs `command`; its output goes to /dev/null unless `verbose`.
pid_t startChild(const Command& command, bool verbose) {
    const pid_t pid = fork();
    if (pid < 0) {
        throw ProbeError("cannot fork");
    }
    if (pid == 0) {
        endWithProbe();
        if (!verbose) {
            const int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execve(command.argv[0], command.argv.data(), command.envp.data());
        _exit(127);
    }
    return pid;
}

// The resident and proportional memory of `pid` now.
void takeMemory(pid_t pid, Run& run) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string statusPath = proc + "/status";
    run.rssMiB = static_cast<double>(procField(readFile(statusPath), "VmRSS", statusPath)) / 1024.0;
    const std::string rollupPath = proc + "/smaps_rollup";
    run.pssMiB = static_cast<double>(procField(readFile(rollupPath), "Pss", rollupPath)) / 1024.0;
}

// The CPU time and context switches of `pid` over an idle stretch from now.
void takeIdle(pid_t pid, const std::string& program, double idleSeconds, Run& run) {
    const Counters before = readCounters(pid);
    sleepUntil(before.at + duration(idleSeconds));
    const Counters after = readCounters(pid);
    if (after.threads != before.threads) {
        throw ProbeError(program + " started or ended a thread while idle");
    }
    const double idle = seconds(after.at - before.at);
    const auto tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    run.cpuMilliseconds = static_cast<double>(after.cpuTicks - before.cpuTicks) * 1000.0 / tick;
    run.runMilliseconds = static_cast<double>(after.runNanoseconds - before.runNanoseconds) / 1.0e6;
    const auto voluntary = static_cast<double>(after.voluntary - before.voluntary);
    const auto nonvoluntary = static_cast<double>(after.nonvoluntary - before.nonvoluntary);
    run.switchesPerSecond = (voluntary + nonvoluntary) / idle;
    run.voluntaryPerSecond = voluntary / idle;
    run.nonvoluntaryPerSecond = nonvoluntary / idle;
    run.threads = static_cast<double>(after.threads);
}

}  // namespace

Run measure(Display& display, const Options& options, const std::string& program,
            const std::vector<std::string>& environment, Kind kind) {
    const Command command = commandFor(program, environment);
    display.drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = startChild(command, options.verbose);

    Run run;
    try {
        const std::optional<Map> mapped =
            display.waitForMap(pid, start + duration(options.mapTimeoutSeconds));
        if (!mapped) {
            throw ProbeError(program + " showed no window (run with --verbose to see its output)");
        }
        run.startMilliseconds = seconds(mapped->at - start) * 1000.0;
        if (options.focus) {
            display.focus(mapped->window);
        }

        if (kind == Kind::Start) {
            sleepUntil(mapped->at + shortStartLinger);
            stopChild(pid);
            return run;
        }
        sleepUntil(mapped->at + duration(options.settleSeconds));
        takeMemory(pid, run);
        takeIdle(pid, program, options.idleSeconds, run);
    } catch (...) {
        stopChild(pid);
        throw;
    }
    stopChild(pid);
    return run;
}

}  // namespace quorvane::probe
