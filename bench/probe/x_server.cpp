/*
 * Runs a private Xvfb as a child process and watches it over one xcb connection. Server forks the
 * X server and learns its display number through a pipe; Display connects to that number, listens
 * for maps on the root window and matches each one to a process by its _NET_WM_PID.
 * childEnvironment then points a measured program at the same display. The event queue of the
 * connection is shared by all of Display's methods, so drain discards maps that a later waitForMap
 * would otherwise see.
 */
#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::probe {

// The setting is cleared by fork and kept across exec, so the child has to make it itself between
// the two. The kernel ties it to the thread that forked.
void endWithProbe() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

namespace {

// The display numbers named by QUORVANE_X_DISPLAYS, "FIRST-LAST" or one
// number; none when it is unset, and Xvfb takes the first free display.
std::optional<std::pair<int, int>> displayRange() {
    const char* variable = std::getenv(displaysVariable);
    if (variable == nullptr || *variable == '\0') {
        return std::nullopt;
    }
    const std::string_view text(variable);
    const auto dash = text.find('-');
    // Without a dash the count is npos and the whole text is taken, so "200" gives the range 200
    // to 200 and "200-299" gives 200 to 299.
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    std::pair<int, int> range{-1, -1};
    const auto [firstEnd, firstError] =
        std::from_chars(first.data(), first.data() + first.size(), range.first);
    const auto [lastEnd, lastError] =
        std::from_chars(last.data(), last.data() + last.size(), range.second);
    // Comparing the end pointers rejects trailing characters, as in "200x", and an empty half, as
    // in "-5" or "5-", already fails in from_chars.
    if (firstError != std::errc() || lastError != std::errc() ||
        firstEnd != first.data() + first.size() || lastEnd != last.data() + last.size() ||
        range.first < 0 || range.second < range.first) {
        throw ProbeError(std::string(displaysVariable) + "=\"" + std::string(text) +
                         "\" is no display range: give FIRST-LAST, such as 200-299, or one number");
    }
    return range;
}

}  // namespace

Server::Server() {
    const std::optional<std::pair<int, int>> range = displayRange();
    if (!range) {
        if (!start(std::nullopt)) {
            throw ProbeError("Xvfb did not start (is it installed? see scripts/install-deps)");
        }
        return;
    }
    for (int number = range->first; number <= range->second; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        // Either trace marks a display as taken and saves a futile start. Another server may still
        // take the number after this check; start then returns false and the loop goes on to the
        // next.
        if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) {
            continue;
        }
        if (start(number)) {
            return;
        }
    }
    throw ProbeError(std::string("Xvfb found no free display in ") + displaysVariable + "=" +
                     std::getenv(displaysVariable));
}

// Forks Xvfb and waits up to 20 seconds for its display number. On success m_pid and m_name
// describe the running server; on false the child has been ended and reaped, so the next number
// can be tried. A failing pipe or fork throws instead.
bool Server::start(std::optional<int> number) {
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
        // The arguments hold pointers into these two strings, so both must live until execvp.
        const std::string displayFd = std::to_string(fds[1]);
        const std::string display = number ? ":" + std::to_string(*number) : std::string();
        std::vector<const char*> arguments{"Xvfb"};
        if (number) {
            arguments.push_back(display.c_str());
        }
        for (const char* argument :
             {"-displayfd", displayFd.c_str(), "-screen", "0", screenGeometry, "-dpi", screenDpi,
              "-nolisten", "tcp", "-noreset"}) {
            arguments.push_back(argument);
        }
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        // _exit leaves the parent's copied stdio buffers unflushed. The end of the child also
        // closes the pipe, which the parent reads as a failed start.
        _exit(127);
    }
    // The parent must give up its own write end, or read would not see the end of the pipe when
    // Xvfb dies.
    close(fds[1]);
    // Xvfb writes the number of the display it chose once it is ready, and
    // ends without a word where the display it was given is taken.
    std::string chosen;
    pollfd ready{fds[0], POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // The number may arrive in pieces, so only the newline shows that it is complete: "201\n"
    // becomes ":201".
    while (chosen.empty() || chosen.back() != '\n') {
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
        chosen.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (chosen.empty() || chosen.back() != '\n') {
        // ~Server does not run when the constructor throws, so a failed start has to clean up its
        // child here.
        stop();
        return false;
    }
    chosen.pop_back();
    m_name = ":" + chosen;
    return true;
}

// Waiting after the signal leaves no zombie and lets the server finish before the next step.
// Setting m_pid back to -1 makes a second call do nothing.
void Server::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

// m_server is declared before m_connection, so the server is running before the connection is made
// and is stopped only after it is closed. xcb_connect reports failure through the connection's
// error state, not through a null pointer.
Display::Display() : m_connection(xcb_connect(m_server.name().c_str(), nullptr), xcb_disconnect) {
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
    // The 0 asks for the atom to be created if no client has named it yet, and the length leaves
    // out the terminating null.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, sizeof pidName - 1, pidName), nullptr);
    if (atom == nullptr) {
        throw ProbeError("cannot intern _NET_WM_PID");
    }
    m_pidAtom = atom->atom;
    std::free(atom);
    // From here on the event mask is in force on the server, so a program started later cannot map
    // its window unseen.
    sync();
}

// The focus itself is of no interest: the request is small and has a reply, and the server handles
// the requests of one client in order.
void Display::sync() {
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

void Display::drain() {
    sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
        std::free(event);
    }
}

// The queue is emptied before each poll because xcb may have read events off the socket while
// waiting for a reply, as in windowPid, and poll would not report those. Queued maps are also
// handled before the check for a finished process.
std::optional<Map> Display::waitForMap(pid_t pid, Clock::time_point deadline) {
    pollfd input{xcb_get_file_descriptor(connection()), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
            // The time is taken before windowPid makes its round trip, which would otherwise count
            // as start-up time.
            const Clock::time_point arrived = Clock::now();
            // The top bit only marks events sent by another client, so it is masked off before the
            // comparison.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Menus and tooltips set override_redirect and are passed over. The order matters: the
            // event may be read as a map only once mapped is true.
            const bool ours = mapped && map->override_redirect == 0 &&
                              windowPid(map->window) == static_cast<std::uint32_t>(pid);
            // The window is copied out because the event is freed before it is returned.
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
        // This also reaps the process, so after an early end there is nothing left for a caller to
        // wait for.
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

void Display::focus(xcb_window_t window) {
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync();
}

// Returns 0 for a window without the property or one already destroyed, which matches no child
// since their process numbers are above 0. The length of 1 asks for a single 32-bit unit.
std::uint32_t Display::windowPid(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::uint32_t pid = 0;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::memcpy(&pid, xcb_get_property_value(reply), sizeof pid);
    }
    std::free(reply);
    return pid;
}

std::vector<std::string> childEnvironment(const Display& display, const std::string& language) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        // These are dropped first so that no name appears twice with the values appended below.
        // LC_ALL, LC_MESSAGES and LC_NUMERIC have to go as well, since they take precedence over
        // LANG. The "=" in each prefix keeps longer names that begin alike.
        if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=") ||
            entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("XAUTHORITY=") ||
            entry.starts_with("XDG_CONFIG_HOME=") || entry.starts_with("LANGUAGE=") ||
            entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=") ||
            entry.starts_with("LC_NUMERIC=") || entry.starts_with("LANG=")) {
            continue;
        }
        environment.emplace_back(entry);
    }
    // The language and number format asked for, whatever the machine's.
    environment.push_back("LANG=" + (language.empty() ? std::string("C") : language) + ".UTF-8");
    environment.push_back("DISPLAY=" + display.name());
    environment.emplace_back("QT_QPA_PLATFORM=xcb");
    // A configuration folder that does not exist: the measured program starts
    // at its defaults and never sees the user's settings (it changes none).
    environment.emplace_back("XDG_CONFIG_HOME=/nonexistent/quorvane-bench-config");
    return environment;
}

}  // namespace quorvane::probe
