#pragma once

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

}  // namespace quorvane::test
