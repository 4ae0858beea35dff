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

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Thrown when a figure cannot be measured; ends the probe with status 1.
class ProbeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string quorvane = QUORVANE_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
    int runs = 7;
    int starts = 61;
    double settleSeconds = 1.0;
    double idleSeconds = 10.0;
    double mapTimeoutSeconds = 30.0;
    bool focus = true;
    bool verbose = false;
};

// The screen of the private server. 96 dots per inch is the resolution the
// main window's layout is drawn for (15 twips to a pixel).
constexpr const char* screenGeometry = "1280x1024x24";
constexpr const char* screenDpi = "96";

[[noreturn]] void usage(int status) {
    std::fprintf(
        status == 0 ? stdout : stderr,
        "usage: app-probe [--runs N] [--starts N] [--settle SECONDS] [--idle SECONDS]\n"
        "                 [--quorvane PROGRAM] [--bare PROGRAM] [--unfocused] [--verbose]\n"
        "Starts Quorvane and a bare Qt window of the same controls in turns on a\n"
        "private Xvfb server and prints start-up time, memory, idle CPU time and\n"
        "idle context switches, median of --runs full runs each (default 7);\n"
        "the start-up time is the median of --starts starts each (default 61),\n"
        "the full runs and as many short starts as make up the number.\n");
    std::exit(status);
}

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

Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "app-probe: %s needs a value\n", argv[i]);
                usage(2);
            }
            return argv[++i];
        };
        if (arg == "--runs") {
            const double runs = parseNumber(value(), "--runs");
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
    options.starts = std::max(options.starts, options.runs);
    return options;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw ProbeError("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "Key:" in a /proc file of "Key: value" lines.
std::int64_t procField(const std::string& text, std::string_view key, const std::string& path) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line(text.data() + at, end - at);
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            std::string_view rest = line.substr(key.size() + 1);
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            std::int64_t value = 0;
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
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

// What the kernel has counted for a process up to one moment.
struct Counters {
    Clock::time_point at;
    std::int64_t cpuTicks = 0;        // utime + stime, all threads, in clock ticks
    std::int64_t runNanoseconds = 0;  // time on a CPU, all live threads
    std::int64_t voluntary = 0;       // context switches, all live threads
    std::int64_t nonvoluntary = 0;
    std::int64_t threads = 0;
};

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

// In a child before its exec: the child gets SIGTERM when the probe ends,
// however it ends, so that no server or program is left behind.
void endWithProbe() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// The private X server, stopped when the probe ends.
class Server {
public:
    Server() {
        int fds[2];
        if (pipe(fds) != 0) {
            throw ProbeError("cannot make a pipe for Xvfb");
        }
        m_pid = fork();
        if (m_pid < 0) {
            throw ProbeError("cannot fork Xvfb");
        }
        if (m_pid == 0) {
            endWithProbe();
            close(fds[0]);
            const int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            const std::string displayFd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screenGeometry,
                   "-dpi", screenDpi, "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the number of the display it chose once it is ready.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (number.empty() || number.back() != '\n') {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                break;
            }
            char buffer[16];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(got));
        }
        close(fds[0]);
        if (number.empty() || number.back() != '\n') {
            stop();
            throw ProbeError("Xvfb did not start (is it installed? see scripts/install-deps)");
        }
        number.pop_back();
        m_name = ":" + number;
    }

    ~Server() { stop(); }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    void stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    pid_t m_pid = -1;
    std::string m_name;
};

// A top-level window that was mapped, and when its MapNotify arrived.
struct Map {
    Clock::time_point at;
    xcb_window_t window;
};

// The private X server and the probe's connection to it.
class Display {
public:
    Display() : m_connection(xcb_connect(m_server.name().c_str(), nullptr), xcb_disconnect) {
        if (xcb_connection_has_error(connection()) != 0) {
            throw ProbeError("cannot connect to Xvfb on " + m_server.name());
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
        // Without a window manager every top-level window is a child of the
        // root, so its map is reported to a substructure listener there.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection(), screen->root, XCB_CW_EVENT_MASK, &mask);
        // The pointer goes to the bottom right corner, away from both windows,
        // so that neither sees it hover over a control.
        xcb_warp_pointer(connection(), XCB_WINDOW_NONE, screen->root, 0, 0, 0, 0,
                         static_cast<std::int16_t>(screen->width_in_pixels - 1),
                         static_cast<std::int16_t>(screen->height_in_pixels - 1));
        const char pidName[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection(), xcb_intern_atom(connection(), 0, sizeof pidName - 1, pidName), nullptr);
        if (atom == nullptr) {
            throw ProbeError("cannot intern _NET_WM_PID");
        }
        m_pidAtom = atom->atom;
        std::free(atom);
        sync();
    }

    [[nodiscard]] const std::string& name() const { return m_server.name(); }

    // A round trip: every request and event before it has been handled.
    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    }

    // Throws away the events that arrived so far.
    void drain() {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
            std::free(event);
        }
    }

    // Waits for the map of a top-level window of process `pid` and returns
    // the moment its MapNotify arrived and the window; nothing when the
    // process ends first or the time runs out.
    std::optional<Map> waitForMap(pid_t pid, Clock::time_point deadline) {
        pollfd input{xcb_get_file_descriptor(connection()), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
                const Clock::time_point arrived = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                const bool ours = mapped && map->override_redirect == 0 &&
                                  windowPid(map->window) == static_cast<std::uint32_t>(pid);
                const xcb_window_t window = mapped ? map->window : xcb_window_t{XCB_WINDOW_NONE};
                std::free(event);
                if (ours) {
                    return Map{arrived, window};
                }
            }
            if (xcb_connection_has_error(connection()) != 0) {
                throw ProbeError("lost the connection to Xvfb");
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return std::nullopt;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            // Wake at least every 50 ms to notice a program that died.
            poll(&input, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
        }
    }

    // Gives a window the keyboard focus, as a window manager gives it to a
    // window that has just opened.
    void focus(xcb_window_t window) {
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        sync();
    }

private:
    std::uint32_t windowPid(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection(),
            xcb_get_property(connection(), 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::uint32_t pid = 0;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            std::memcpy(&pid, xcb_get_property_value(reply), sizeof pid);
        }
        std::free(reply);
        return pid;
    }

    [[nodiscard]] xcb_connection_t* connection() const { return m_connection.get(); }

    Server m_server;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

// The environment of both programs: the probe's own, with the private display
// and the X11 platform plugin.
std::vector<std::string> childEnvironment(const Display& display) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=") ||
            entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("XAUTHORITY=")) {
            continue;
        }
        environment.emplace_back(entry);
    }
    environment.push_back("DISPLAY=" + display.name());
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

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

void sleepUntil(Clock::time_point moment) {
    std::this_thread::sleep_until(moment);
}

enum class Kind : std::uint8_t {
    Full,   // every figure
    Start,  // only the time to the map
};

// One start of `program`.
Run measure(Display& display, const Options& options, const std::string& program,
            const std::vector<std::string>& environment, Kind kind) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    display.drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        throw ProbeError("cannot fork");
    }
    if (pid == 0) {
        endWithProbe();
        if (!options.verbose) {
            const int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    Run run;
    try {
        const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(options.mapTimeoutSeconds));
        const std::optional<Map> mapped = display.waitForMap(pid, deadline);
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
        sleepUntil(mapped->at + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(options.settleSeconds)));
        const std::string proc = "/proc/" + std::to_string(pid);
        const std::string statusPath = proc + "/status";
        run.rssMiB =
            static_cast<double>(procField(readFile(statusPath), "VmRSS", statusPath)) / 1024.0;
        const std::string rollupPath = proc + "/smaps_rollup";
        run.pssMiB =
            static_cast<double>(procField(readFile(rollupPath), "Pss", rollupPath)) / 1024.0;

        const Counters before = readCounters(pid);
        sleepUntil(before.at + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(options.idleSeconds)));
        const Counters after = readCounters(pid);
        if (after.threads != before.threads) {
            throw ProbeError(program + " started or ended a thread while idle");
        }
        const double idle = seconds(after.at - before.at);
        const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
        run.cpuMilliseconds = static_cast<double>(after.cpuTicks - before.cpuTicks) * 1000.0 / tick;
        run.runMilliseconds =
            static_cast<double>(after.runNanoseconds - before.runNanoseconds) / 1.0e6;
        const auto voluntary = static_cast<double>(after.voluntary - before.voluntary);
        const auto nonvoluntary = static_cast<double>(after.nonvoluntary - before.nonvoluntary);
        run.switchesPerSecond = (voluntary + nonvoluntary) / idle;
        run.voluntaryPerSecond = voluntary / idle;
        run.nonvoluntaryPerSecond = nonvoluntary / idle;
        run.threads = static_cast<double>(after.threads);
    } catch (...) {
        stopChild(pid);
        throw;
    }
    stopChild(pid);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Figure {
    const char* name;
    double Run::*value;
    int decimals;
    // The goal on the ratio Quorvane / bare; 0 when there is none.
    double goal;
    // What the figure cannot resolve, allowed on top of the goal. Context
    // switches are whole counts read at two moments that do not keep step
    // with the programs' 100 ms ticks, so one program counts N or N + 1
    // switches in the same idle stretch: one switch per stretch is the
    // resolution of the per-second figure.
    bool countsSwitches = false;

    [[nodiscard]] double tolerance(const Options& options) const {
        return countsSwitches ? 1.0 / options.idleSeconds : 0.0;
    }
};

constexpr Figure figures[] = {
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

// What was measured of one program: the full runs, and the start-up times of
// the full runs and the short starts.
struct Results {
    std::vector<Run> runs;
    std::vector<double> starts;

    [[nodiscard]] std::vector<double> column(double Run::*value) const {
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
};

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
        char ratio[32] = "-";
        if (theirs > 0) {
            std::snprintf(ratio, sizeof ratio, "%.3f", ours / theirs);
        }
        std::string goal;
        if (figure.goal > 0) {
            const bool met = ours <= theirs * figure.goal + figure.tolerance(options);
            char text[48];
            std::snprintf(text, sizeof text, "<= %.2f%s  %s", figure.goal,
                          figure.countsSwitches ? "*" : "", met ? "PASS" : "MISS");
            goal = text;
        }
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

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    try {
        for (const std::string* program : {&options.quorvane, &options.bare}) {
            if (access(program->c_str(), X_OK) != 0) {
                throw ProbeError("cannot run " + *program);
            }
        }
        Display display;
        const std::vector<std::string> environment = childEnvironment(display);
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
