/*
 * Tests what the user is told when Qt cannot start on a display. describeStartFailure is first
 * given logged messages and a fatal text written here, and must turn them into one line. The built
 * program is then run with display settings that cannot work, where it must print such a line and
 * end with status 1. Last, it is run on platforms that do work, and must still be running when its
 * log says that the plugin started.
 */
#include "app/display_failure.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <string>
#include <vector>

#include "support/process.h"

namespace quorvane::app {
namespace {

using test::ProcessResult;
using test::ProcessSetup;

// What Qt 6 logs when it gives up on every platform plugin, after its own
// messages of the plugins it tried.
const QString qtGivesUp = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: minimal, offscreen, xcb.\n");

// Builds a message of warning level under the given category. The category matters: the same
// connection text under "default" is ignored in the last row below.
LoggedMessage qpa(const char* category, const char* text) {
    return {QtWarningMsg, QString::fromLatin1(category), QString::fromUtf8(text)};
}

TEST(DescribeStartFailure, NamesWhatWentWrong) {
    const LoggedMessage xcbFound =
        qpa("qt.qpa.plugin",
            R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)");
    // The rows set an order. A failed xcb connection counts first, even when logged after a
    // missing plugin; then a plugin that is missing or did not load; with neither, the first line
    // of the fatal text goes in brackets. A connection message that names no display is told as
    // DISPLAY not set. The installed plugins are read from the fatal text: "Available platform
    // plugins are: minimal, offscreen, xcb." gives "(installed: minimal, offscreen, xcb)".
    const struct {
        const char* what;
        QList<LoggedMessage> logged;
        QString fatal;
        const char* line;
    } cases[] = {
        {"no DISPLAY",
         {qpa("qt.qpa.xcb", "could not connect to display "), xcbFound},
         qtGivesUp,
         "quorvane: cannot open the display (DISPLAY is not set); Quorvane needs a graphical "
         "session"},
        {"no server there",
         {qpa("qt.qpa.xcb", "could not connect to display :99"), xcbFound},
         qtGivesUp,
         "quorvane: cannot open the display \":99\"; Quorvane needs a graphical session"},
        {"a display name that would drive the terminal",
         {qpa("qt.qpa.xcb", "could not connect to display \x1b[2J:1"), xcbFound},
         qtGivesUp,
         R"(quorvane: cannot open the display "\x1b[2J:1"; Quorvane needs a graphical session)"},
        {"a plugin that is not there",
         {qpa("qt.qpa.plugin", R"(Could not find the Qt platform plugin "wayland" in "")")},
         qtGivesUp,
         "quorvane: the Qt platform plugin \"wayland\" is not installed (installed: minimal, "
         "offscreen, xcb)"},
        {"a compositor that is not there",
         {qpa("qt.qpa.wayland", "Failed to create wl_display (No such file or directory)"),
          qpa("qt.qpa.plugin",
              "Could not load the Qt platform plugin \"wayland\" in \"\" even "
              "though it was found.")},
         qtGivesUp,
         "quorvane: cannot open the display with the Qt platform plugin \"wayland\"; Quorvane "
         "needs a graphical session"},
        {"wayland then xcb, neither there: the display counts",
         {qpa("qt.qpa.plugin", R"(Could not find the Qt platform plugin "wayland" in "")"),
          qpa("qt.qpa.xcb", "could not connect to display :0"), xcbFound},
         qtGivesUp,
         "quorvane: cannot open the display \":0\"; Quorvane needs a graphical session"},
        {"a plugin that gives up by itself",
         {},
         QStringLiteral("Could not find DRM device!"),
         "quorvane: cannot open the display (Could not find DRM device!); Quorvane needs a "
         "graphical session"},
        {"messages of other categories do not count",
         {qpa("default", "could not connect to display :5")},
         QStringLiteral("Something else\nand more"),
         "quorvane: cannot open the display (Something else); Quorvane needs a graphical "
         "session"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describeStartFailure(c.logged, c.fatal).toStdString(), c.line) << c.what;
    }
}

// The real program, as a user would start it: the environment is the test's
// without any display, with the changes of the case.
std::vector<std::pair<std::string, std::optional<std::string>>> environmentWith(
    std::vector<std::pair<std::string, std::optional<std::string>>> changes) {
    // The two logging variables are unset along with the display ones, as a tester's own settings
    // could change which messages Qt logs and how they look.
    std::vector<std::pair<std::string, std::optional<std::string>>> all{
        {"DISPLAY", std::nullopt},          {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt},  {"XDG_SESSION_TYPE", std::nullopt},
        {"QT_LOGGING_RULES", std::nullopt}, {"QT_MESSAGE_PATTERN", std::nullopt},
    };
    // A change replaces the entry of its name, so a name stands in the list once: with {"DISPLAY",
    // ":7"} the other five stay unset and DISPLAY is ":7". Of two changes to one name the last
    // wins.
    for (auto& change : changes) {
        std::erase_if(all, [&](const auto& entry) { return entry.first == change.first; });
        all.push_back(std::move(change));
    }
    return all;
}

TEST(Quorvane, WithoutADisplaySaysSoInOneLineAndEndsWithStatusOne) {
    const std::string free = ":" + std::to_string(test::freeDisplayNumber());
    const std::string needs = "; Quorvane needs a graphical session\n";
    // line is only the start of the expected text. The rows for a missing plugin stop at
    // "(installed: " because the rest depends on the Qt of the machine. In the "--display=" row
    // DISPLAY names something else, so the message also shows that the option won.
    const struct {
        const char* what;
        ProcessSetup setup;
        std::string line;
    } cases[] = {
        {"no DISPLAY", {}, "quorvane: cannot open the display (DISPLAY is not set)" + needs},
        {"DISPLAY without a server",
         {.environment = {{"DISPLAY", free}}},
         "quorvane: cannot open the display \"" + free + "\"" + needs},
        {"-display without a server",
         {.arguments = {"-display", free}},
         "quorvane: cannot open the display \"" + free + "\"" + needs},
        {"--display= without a server, DISPLAY set elsewhere",
         {.arguments = {"--display=" + free}, .environment = {{"DISPLAY", ":0.bad"}}},
         "quorvane: cannot open the display \"" + free + "\"" + needs},
        {"xcb named, no server",
         {.arguments = {"-platform", "xcb"}, .environment = {{"DISPLAY", free}}},
         "quorvane: cannot open the display \"" + free + "\"" + needs},
        {"a platform plugin that is not installed, by environment",
         {.environment = {{"QT_QPA_PLATFORM", "nonexistent"}}},
         "quorvane: the Qt platform plugin \"nonexistent\" is not installed (installed: "},
        {"a platform plugin that is not installed, by option",
         {.arguments = {"-platform", "nonexistent"}},
         "quorvane: the Qt platform plugin \"nonexistent\" is not installed (installed: "},
    };
    for (const auto& c : cases) {
        ProcessSetup setup = c.setup;
        setup.environment = environmentWith(c.setup.environment);
        const ProcessResult run = test::runProgram(QUORVANE_PATH, setup);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.rfind(c.line, 0), 0U) << c.what << ": " << run.err;
        // The first newline must be the last character, so there is just one line. With empty
        // output both sides would be npos and equal, but that already fails the prefix check
        // above.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": one line\n" << run.err;
        // A word from Qt's own fatal text, which must not reach the user beside the program's
        // line.
        EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

std::string startedLine(const char* plugin) {
    return std::string("quorvane.display: the Qt platform plugin \"") + plugin + "\" started";
}

// Runs the program until it says that the platform plugin started, then
// ends it: it must still have been running.
void expectStarts(const char* what, ProcessSetup setup, const char* plugin) {
    // The awaited line is a debug message, so its category must be switched on. Added before
    // environmentWith is called, the rule replaces the unset QT_LOGGING_RULES instead of standing
    // beside it.
    setup.environment.emplace_back("QT_LOGGING_RULES", "quorvane.display.debug=true");
    setup.environment = environmentWith(setup.environment);
    const ProcessResult run = test::runUntilLine(QUORVANE_PATH, setup, startedLine(plugin));
    // A program that ended by itself is not signalled, and a crash brings another signal, so
    // SIGTERM shows that it was still up when it was ended.
    EXPECT_TRUE(run.signalled && run.signal == SIGTERM)
        << what << ": ended by itself with status " << run.status << "\n"
        << run.err;
    EXPECT_NE(run.err.find(startedLine(plugin)), std::string::npos) << what << "\n" << run.err;
}

TEST(Quorvane, ThePlatformTheUserNamesStillStarts) {
    // In the last row the environment names a plugin that does not exist; the program starts only
    // if "-platform" takes its place.
    const struct {
        const char* what;
        ProcessSetup setup;
    } cases[] = {
        {"-platform offscreen", {.arguments = {"-platform", "offscreen"}}},
        {"--platform=offscreen", {.arguments = {"--platform=offscreen"}}},
        {"QT_QPA_PLATFORM=offscreen", {.environment = {{"QT_QPA_PLATFORM", "offscreen"}}}},
        {"offscreen with a style, right to left",
         {.arguments = {"-platform", "offscreen", "-style", "fusion", "-reverse"}}},
        {"the option over the environment",
         {.arguments = {"-platform", "offscreen"},
          .environment = {{"QT_QPA_PLATFORM", "nonexistent"}}}},
    };
    for (const auto& c : cases) {
        expectStarts(c.what, c.setup, "offscreen");
    }
}

TEST(Quorvane, StartsOnAnXServerThatIsThere) {
    const test::XServer server(QUORVANE_XVFB_PATH);
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    expectStarts("DISPLAY", {.environment = {{"DISPLAY", server.display()}}}, "xcb");
    // DISPLAY stays unset in this run, so the option alone leads to the server.
    expectStarts("-display", {.arguments = {"-display", server.display()}}, "xcb");
}

}  // namespace
}  // namespace quorvane::app
