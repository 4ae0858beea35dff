#pragma once

#include <sys/types.h>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

// How to start a program for a test.
struct ProcessSetup {
    // The arguments after the program itself.
    std::vector<std::string> arguments{};
    // Changes to the test's own environment: a variable set to a value, or
    // taken out (no value).
    std::vector<std::pair<std::string, std::optional<std::string>>> environment{};
    // Standard input: these bytes, or, when inputPath is set, that file.
    std::string input{};
    std::optional<std::string> inputPath{};
    // Standard output: captured, or, when outputPath is set, that file, or
    // closed.
    std::optional<std::string> outputPath{};
    bool closeOutput = false;
};

// How it ended.
struct ProcessResult {
    // The exit status, or 128 plus the signal that ended it.
    int status = -1;
    bool signalled = false;
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs the program to its end.
ProcessResult runProgram(const std::string& program, const ProcessSetup& setup);

// Starts the program with standard error on a pipe and reads it until a line
// equal to `line` comes; then ends the program with SIGTERM. When the program
// ends before that line, the result is how it ended. `err` holds what was
// read.
ProcessResult runUntilLine(const std::string& program, const ProcessSetup& setup,
                           const std::string& line);

// A display number that no X server on this machine has taken.
int freeDisplayNumber();

// A program left running while the test goes on, with its standard output
// and error captured. One that has not ended when the object goes is killed.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const ProcessSetup& setup);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    StartedProgram(StartedProgram&&) = delete;
    StartedProgram& operator=(StartedProgram&&) = delete;

    [[nodiscard]] bool started() const;
    // How it ended, once it has ended, looking until the deadline; nothing
    // when it is still running then.
    [[nodiscard]] std::optional<ProcessResult> endBy(
        std::chrono::steady_clock::time_point deadline);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A private X server (Xvfb, at `program`), on a display number it picks
// itself and tells once it is ready for clients; it ends with the object.
class XServer {
public:
    explicit XServer(const std::string& program);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    XServer(XServer&&) = delete;
    XServer& operator=(XServer&&) = delete;

    // Empty when the server did not come up.
    [[nodiscard]] const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace quorvane::test
