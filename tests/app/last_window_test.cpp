// The real program on a private X server, driven by xdotool as fast as it
// types: it ends when its main window closes, whatever keys follow the close
// (here, keys that open a box's list), and ends cleanly, with status 0 and
// nothing from the sanitizers in the build that has them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/process.h"

namespace quorvane::app {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

// Generous: each step takes well under a second; the sanitizers' build is
// slower.
constexpr seconds stepDeadline(60);

// The environment of the program: the test's, on the server's display, with
// nothing of the user's own.
std::vector<std::pair<std::string, std::optional<std::string>>> environmentFor(
    const std::string& display, const std::string& home) {
    return {
        {"DISPLAY", display},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_SESSION_TYPE", std::nullopt},
        {"HOME", home},
        {"XDG_CONFIG_HOME", home},
        {"XDG_CACHE_HOME", home},
        {"XDG_DATA_HOME", home},
        {"XDG_RUNTIME_DIR", home},
        {"QT_LOGGING_RULES", std::nullopt},
        {"QT_MESSAGE_PATTERN", std::nullopt},
    };
}

// A folder for the program's own files, removed with what is in it.
class ScratchHome {
public:
    ScratchHome() {
        char folder[] = "/tmp/quorvane-home-XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            m_path = folder;
        }
    }
    ~ScratchHome() {
        if (!m_path.empty()) {
            test::runProgram("/bin/rm", {.arguments = {"-rf", m_path}});
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    ScratchHome(ScratchHome&&) = delete;
    ScratchHome& operator=(ScratchHome&&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

TEST(Quorvane, EndsWithItsLastWindowWhateverKeysFollow) {
    const test::XServer server(QUORVANE_XVFB_PATH);
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const struct {
        const char* what;
        std::vector<std::string> keys;
    } cases[] = {
        {"Ctrl+W alone", {"ctrl+w"}},
        {"Ctrl+W F4", {"ctrl+w", "F4"}},
        {"Ctrl+W Alt+Down", {"ctrl+w", "alt+Down"}},
        {"File > Exit (Alt+F E) F4", {"alt+f", "e", "F4"}},
    };
    for (const auto& c : cases) {
        const ScratchHome home;
        ASSERT_FALSE(home.path().empty());
        const std::vector<std::pair<std::string, std::optional<std::string>>> environment =
            environmentFor(server.display(), home.path());
        test::StartedProgram program(QUORVANE_PATH, {.environment = environment});
        ASSERT_TRUE(program.started()) << c.what;

        // xdotool waits for the main window to show and gives it the keyboard.
        test::StartedProgram focusing(QUORVANE_XDOTOOL_PATH,
                                      {.arguments = {"search", "--sync", "--onlyvisible", "--name",
                                                     "^Quorvane$", "windowfocus", "--sync", "%1"},
                                       .environment = environment});
        ASSERT_TRUE(focusing.started()) << c.what;
        const std::optional<test::ProcessResult> focused =
            focusing.endBy(steady_clock::now() + stepDeadline);
        ASSERT_TRUE(focused.has_value()) << c.what << ": xdotool found no window to type to";
        ASSERT_EQ(focused->status, 0) << c.what << ": " << focused->err;

        // Then it types the keys with no pause between them, as the keyboard
        // does: each goes to whatever has the keyboard as it comes, the main
        // window until it has closed. (Typed in the command that searched,
        // each key would be aimed at the window found: xdotool sends it there
        // by id whenever that window has lost the keyboard, and fails on a
        // window that Ctrl+W has already destroyed, as soon as the program
        // closes it between two of xdotool's keys.)
        std::vector<std::string> arguments{"key", "--delay", "0"};
        arguments.insert(arguments.end(), c.keys.begin(), c.keys.end());
        test::StartedProgram typing(QUORVANE_XDOTOOL_PATH,
                                    {.arguments = arguments, .environment = environment});
        ASSERT_TRUE(typing.started()) << c.what;
        const std::optional<test::ProcessResult> typed =
            typing.endBy(steady_clock::now() + stepDeadline);
        ASSERT_TRUE(typed.has_value()) << c.what << ": xdotool did not finish typing";
        EXPECT_EQ(typed->status, 0) << c.what << ": " << typed->err;

        const std::optional<test::ProcessResult> ended =
            program.endBy(steady_clock::now() + stepDeadline);
        ASSERT_TRUE(ended.has_value())
            << c.what << ": the program was still running with its window closed";
        EXPECT_EQ(ended->status, 0) << c.what << ": " << ended->err;
        EXPECT_EQ(ended->err.find("runtime error"), std::string::npos) << c.what << ended->err;
        EXPECT_EQ(ended->err.find("Sanitizer"), std::string::npos) << c.what << ended->err;
    }
}

}  // namespace
}  // namespace quorvane::app
