/*
 * Tests the command line at two levels: by calling readArguments, printable, helpText and
 * versionLine in the test process, then by running the built program as a child with its display
 * variables unset. The child's help is compared with what helpText() returns here, so both levels
 * share one expected text. The child ends with status 0 when it has shown help or version, 2 when
 * it refuses an argument and 1 when its output cannot be written.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "version.h"

namespace quorvane::app {
namespace {

using Action = ArgumentReading::Action;
using test::ProcessResult;
using test::ProcessSetup;
using test::runProgram;

// Puts a program path in front, because readArguments takes the list as main receives it, program
// first. Given {"-v"}, it returns two entries, the path and "-v".
QStringList programWith(const std::vector<std::string>& arguments) {
    QStringList all{QStringLiteral("/usr/bin/quorvane")};
    for (const std::string& argument : arguments) {
        all.append(QString::fromStdString(argument));
    }
    return all;
}

// Without any display: the command line must not need one.
const std::vector<std::pair<std::string, std::optional<std::string>>> noDisplay{
    {"DISPLAY", std::nullopt},
    {"WAYLAND_DISPLAY", std::nullopt},
    {"QT_QPA_PLATFORM", std::nullopt},
    {"XDG_SESSION_TYPE", std::nullopt},
};

// Runs the built program under noDisplay, so that a run on a desktop gives the same result as one
// on a machine without a display.
ProcessResult quorvane(const std::vector<std::string>& arguments) {
    return runProgram(QUORVANE_PATH, {.arguments = arguments, .environment = noDisplay});
}

// Ends standard error after a refused argument, on a line of its own. A failed write does not get
// it: that test compares the message alone.
const std::string hint = "Try 'quorvane --help' for more information.\n";

// Qt's own options reach the application object in the form it reads them,
// whichever form they were given in; the order stays.
TEST(ReadArguments, KeepsQtsOptionsInTheFormQtReads) {
    // A joined value becomes an argument of its own and a second dash goes: "--display=:2" turns
    // into "-display" and ":2". A repeated option is kept both times. The argument after
    // "-qwindowtitle" is its value even though it starts with a dash, and an empty value still
    // counts as given.
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> forQt;
    } cases[] = {
        {{}, {}},
        {{"-platform", "offscreen"}, {"-platform", "offscreen"}},
        {{"--platform", "offscreen"}, {"-platform", "offscreen"}},
        {{"-platform=offscreen"}, {"-platform", "offscreen"}},
        {{"--platform=offscreen"}, {"-platform", "offscreen"}},
        {{"-style=fusion", "-reverse"}, {"-style", "fusion", "-reverse"}},
        {{"-display", ":1", "-platform", "xcb", "--display=:2"},
         {"-display", ":1", "-platform", "xcb", "-display", ":2"}},
        {{"-qwindowtitle", "-not-an-option"}, {"-qwindowtitle", "-not-an-option"}},
        {{"-stylesheet", "shop.qss", "-nograb", "-qmljsdebugger=port:5555"},
         {"-stylesheet", "shop.qss", "-nograb", "-qmljsdebugger", "port:5555"}},
        {{"-platform", ""}, {"-platform", ""}},
    };
    for (const auto& c : cases) {
        const ArgumentReading reading = readArguments(programWith(c.given));
        // qtArguments leaves out the program path, so mid(1) takes it off the expected list too.
        const QStringList expected = programWith(c.forQt).mid(1);
        EXPECT_EQ(reading.action, Action::Run) << reading.problem.toStdString();
        EXPECT_EQ(reading.qtArguments, expected) << reading.qtArguments.join(' ').toStdString();
    }
}

TEST(ReadArguments, HelpAndVersionInEveryForm) {
    // Help wins over a version asked for before it, and one of Qt's options with its value does
    // not hide the request that follows.
    const struct {
        std::vector<std::string> given;
        Action action;
    } cases[] = {
        {{"--help"}, Action::ShowHelp},
        {{"-help"}, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp},
        {{"-?"}, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion},
        {{"-version"}, Action::ShowVersion},
        {{"-v"}, Action::ShowVersion},
        {{"-platform", "offscreen", "--version"}, Action::ShowVersion},
        {{"--version", "--help"}, Action::ShowHelp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readArguments(programWith(c.given)).action, c.action) << c.given.front();
    }
}

TEST(ReadArguments, RefusesWhatItDoesNotKnowAndNamesIt) {
    // A bad argument outweighs help or version, whether these come before or after it, and the
    // first bad one is named: "weld.txt", not "more". "-hv" is not read as "-h" and "-v" together.
    // A value after "=" is left out of the name, so "-frob=1" is reported as '-frob'. After "--"
    // even "--help" is a plain argument, and so unexpected.
    const struct {
        std::vector<std::string> given;
        const char* problem;
    } cases[] = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"-frob=1"}, "unknown option '-frob'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-hv"}, "unknown option '-hv'"},
        {{"-platform", "offscreen", "--frob", "--help"}, "unknown option '--frob'"},
        {{"--version", "--frob"}, "unknown option '--frob'"},
        {{"--help=yes"}, "unexpected value after '--help'"},
        {{"weld.txt"}, "unexpected argument 'weld.txt'"},
        {{"-v", "extra"}, "unexpected argument 'extra'"},
        {{"extra", "--version"}, "unexpected argument 'extra'"},
        {{"--help", "weld.txt", "more"}, "unexpected argument 'weld.txt'"},
        {{"--", "-x"}, "unexpected argument '-x'"},
        {{"--version", "--", "--help"}, "unexpected argument '--help'"},
        {{"-style"}, "missing value after '-style'"},
        {{"--platform"}, "missing value after '--platform'"},
        {{"-\x1b[2J"}, "unknown option '-\\x1b[2J'"},
        {{"a\rb\\c"}, R"(unexpected argument 'a\rb\\c')"},
    };
    for (const auto& c : cases) {
        const ArgumentReading reading = readArguments(programWith(c.given));
        EXPECT_EQ(reading.action, Action::Refuse) << c.problem;
        EXPECT_EQ(reading.problem.toStdString(), c.problem);
    }
}

TEST(Printable, EscapesWhatCouldDriveTheTerminal) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain text, 1/8\" plate", "plain text, 1/8\" plate"},
        {"\r", "\\r"},
        {"\x1b[2J", "\\x1b[2J"},
        {"tab\there", "tab\\there"},
        {"line\nbreak", "line\\nbreak"},
        {"\x01\x7f", "\\x01\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},  // the one-character CSI
        {"Zo\xc3\xab \xe2\x80\x94 \xc2\xa0", "Zo\xc3\xab \xe2\x80\x94 \xc2\xa0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printable(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.shown;
    }
}

TEST(HelpText, NamesTheProgramItsOptionsAndFitsATerminal) {
    const std::string help = helpText().toStdString();
    EXPECT_EQ(help.rfind("Usage: quorvane [options]\n", 0), 0U) << help;
    for (const char* option : {"--help", "--version", "--platform <name[:options]>",
                               "--display <display>", "--style <style>", "--reverse"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(help.find("--qwindowtitle"), std::string::npos) << "the rarer ones stay out";
    std::size_t start = 0;
    // A line's length leaves out its newline and is counted in bytes. Text after the last newline
    // is not measured; the check after the loop rules such text out.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 79U) << help.substr(start, end - start);
    }
    EXPECT_EQ(help.back(), '\n');
}

// The line comes without a newline; the program's own output has one, as the next test expects.
TEST(VersionLine, IsTheProjectVersion) {
    EXPECT_EQ(versionLine().toStdString(), "quorvane " QUORVANE_FULL_VERSION);
}

// The real program, with no display at all.

TEST(Quorvane, HelpAndVersionNeedNoDisplay) {
    const std::string version = "quorvane " QUORVANE_FULL_VERSION "\n";
    const std::string help = helpText().toStdString();
    const struct {
        std::vector<std::string> given;
        const std::string& out;
    } cases[] = {
        {{"--version"}, version},
        {{"-v"}, version},
        {{"--help"}, help},
        {{"-h"}, help},
        // Qt's options beside them are taken as ever, and left unused.
        {{"-platform", "offscreen", "-stylesheet", "shop.qss", "-style=Fusion", "-v"}, version},
        {{"-reverse", "--display", ":5", "--help"}, help},
    };
    for (const auto& c : cases) {
        const ProcessResult run = quorvane(c.given);
        EXPECT_EQ(run.status, 0) << c.given.back() << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.given.back();
        EXPECT_EQ(run.err, "") << c.given.back();
    }
}

TEST(Quorvane, ABadArgumentEndsWithStatusTwoAndAHint) {
    // The last row carries a sequence that sets a terminal's title; its two control characters
    // must reach standard error as the visible texts \x1b and \x07. A lone "-" is a plain
    // argument, not an option.
    const struct {
        std::vector<std::string> given;
        std::string message;
    } cases[] = {
        {{"--frob"}, "quorvane: unknown option '--frob'\n"},
        {{"-platform", "offscreen", "-x"}, "quorvane: unknown option '-x'\n"},
        {{"weld.txt"}, "quorvane: unexpected argument 'weld.txt'\n"},
        {{"-v", "extra"}, "quorvane: unexpected argument 'extra'\n"},
        {{"--help", "weld.txt"}, "quorvane: unexpected argument 'weld.txt'\n"},
        {{"-stylesheet", "shop.qss", "-version", "-"}, "quorvane: unexpected argument '-'\n"},
        {{"-style"}, "quorvane: missing value after '-style'\n"},
        {{"--\x1b]0;title\x07"}, "quorvane: unknown option '--\\x1b]0;title\\x07'\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = quorvane(c.given);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, c.message + hint);
        EXPECT_EQ(run.out, "");
    }
}

// Text that standard output cannot take is a failure, said on standard error.
TEST(Quorvane, AFailedWriteOfHelpOrVersionIsReported) {
    // /dev/full refuses a write with ENOSPC and a closed descriptor gives EBADF, which is where
    // the two system texts in the messages come from.
    const struct {
        const char* option;
        ProcessSetup setup;
        const char* message;
    } cases[] = {
        {"--version",
         {.outputPath = "/dev/full"},
         "quorvane: cannot write to standard output: No space left on device\n"},
        {"--help",
         {.outputPath = "/dev/full"},
         "quorvane: cannot write to standard output: No space left on device\n"},
        {"--version",
         {.closeOutput = true},
         "quorvane: cannot write to standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        ProcessSetup setup = c.setup;
        setup.arguments = {c.option};
        setup.environment = noDisplay;
        const ProcessResult run = runProgram(QUORVANE_PATH, setup);
        EXPECT_EQ(run.status, 1) << c.option << " " << c.message;
        EXPECT_EQ(run.err, c.message);
    }
}

}  // namespace
}  // namespace quorvane::app
