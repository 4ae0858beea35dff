// quorvane-drive: runs the lookup on a script read from a file or from
// standard input.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "drive/arguments.h"
#include "drive/descriptor_buffer.h"
#include "drive/quoting.h"
#include "drive/script.h"
#include "version.h"

namespace {

using quorvane::drive::DescriptorBuffer;

// Writes all of `text` to the descriptor; false when it did not take it.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The text on standard output: status 0, or 1 after a line on standard error
// when standard output did not take it.
int show(std::string_view text) {
    if (writeAll(STDOUT_FILENO, text)) {
        return 0;
    }
    const std::string message = std::string("quorvane-drive: cannot write to standard output: ") +
                                std::strerror(errno) + "\n";
    (void)writeAll(STDERR_FILENO, message);
    return 1;
}

// Runs the script from the descriptor, which the messages call `name`.
int runFrom(int descriptor, const std::string& name) {
    // Straight on the descriptors, so that a failed read or write is told
    // apart from the end of the script.
    DescriptorBuffer input(descriptor, DescriptorBuffer::Direction::Read, name);
    DescriptorBuffer output(STDOUT_FILENO, DescriptorBuffer::Direction::Write, "standard output");
    std::istream in(&input);
    std::ostream out(&output);
    return quorvane::drive::runScript(in, out, std::cerr);
}

int run(int argc, char** argv) {
    using quorvane::drive::DriveArguments;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const DriveArguments reading = quorvane::drive::readDriveArguments(arguments);
    switch (reading.action) {
        case DriveArguments::Action::ShowHelp:
            return show(quorvane::drive::helpText());
        case DriveArguments::Action::ShowVersion:
            return show("quorvane-drive " QUORVANE_FULL_VERSION "\n");
        case DriveArguments::Action::Refuse:
            (void)writeAll(STDERR_FILENO, "quorvane-drive: " + reading.problem + "\n" +
                                              std::string(quorvane::drive::usageLine()));
            return 2;
        case DriveArguments::Action::Run:
            break;
    }
    if (!reading.script) {
        return runFrom(STDIN_FILENO, "standard input");
    }
    const std::string name = quorvane::drive::quotedName(*reading.script);
    const int descriptor = ::open(reading.script->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string message =
            "quorvane-drive: cannot open " + name + ": " + std::strerror(errno) + "\n";
        (void)writeAll(STDERR_FILENO, message);
        return 1;
    }
    const int status = runFrom(descriptor, name);
    ::close(descriptor);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Whatever the input, the run ends with one message and a status, never
    // with an abort: memory that runs out before or after the script is
    // reported as the script's own run reports it.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        (void)writeAll(STDERR_FILENO, "quorvane-drive: out of memory\n");
    } catch (const std::exception& error) {
        (void)writeAll(STDERR_FILENO, std::string("quorvane-drive: ") + error.what() + "\n");
    }
    return 1;
}
