#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "probe.h"

namespace quorvane::probe {

// Control of the private X server the programs run on: starting and stopping
// Xvfb, the probe's own connection to it, which sees each top-level window
// mapped and gives it the focus, and the environment that sends a program
// there.

// The screen of the private server. 96 dots per inch is the resolution the
// main window's layout is drawn for (15 twips to a pixel).
inline constexpr const char* screenGeometry = "1280x1024x24";
inline constexpr const char* screenDpi = "96";

// In a child before its exec: the child gets SIGTERM when the probe ends,
// however it ends, so that no server or program is left behind.
void endWithProbe();

// The variable that names the display numbers the private server may take,
// "FIRST-LAST" or one number ("200-299"); unset, Xvfb takes the first free
// display.
inline constexpr const char* displaysVariable = "QUORVANE_X_DISPLAYS";

// The private X server, on the first free display of QUORVANE_X_DISPLAYS or
// else the first free one, stopped when the probe ends.
class Server {
public:
    Server();
    ~Server() { stop(); }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    // Starts Xvfb on that display, or on the first free one; false when it
    // ends without one (the display was taken).
    bool start(std::optional<int> number);
    void stop();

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
    Display();

    [[nodiscard]] const std::string& name() const { return m_server.name(); }

    // A round trip: every request and event before it has been handled.
    void sync();

    // Throws away the events that arrived so far.
    void drain();

    // Waits for the map of a top-level window of process `pid` and returns
    // the moment its MapNotify arrived and the window; nothing when the
    // process ends first or the time runs out.
    std::optional<Map> waitForMap(pid_t pid, Clock::time_point deadline);

    // Gives a window the keyboard focus, as a window manager gives it to a
    // window that has just opened.
    void focus(xcb_window_t window);

private:
    std::uint32_t windowPid(xcb_window_t window);

    [[nodiscard]] xcb_connection_t* connection() const { return m_connection.get(); }

    Server m_server;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

// The environment of both programs: the probe's own, with the private display,
// the X11 platform plugin and the locale `language` ("de_DE"; empty for C).
[[nodiscard]] std::vector<std::string> childEnvironment(const Display& display,
                                                        const std::string& language);

}  // namespace quorvane::probe
