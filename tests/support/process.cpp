/*
 * Runs other programs for tests with posix_spawn and turns how they ended into a ProcessResult. A
 * launch by runProgram, runUntilLine or StartedProgram makes a Scratch directory, records the
 * stream redirections as file actions, lets spawn() build the arguments and environment, reaps the
 * child and then reads the captured files back. That order matters: a capture read before the
 * child has ended may be incomplete, and the files go when the Scratch object does. The three
 * differ in how they wait: to the end, by reading standard error from a pipe, or by polling up to
 * a deadline. XServer stands apart, with the test's own environment and no captured output.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace quorvane::test {

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so callers get no
// error to handle.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A configuration folder of the test's own, removed when the test ends: a
// program started by a test never reads or writes the user's settings.
class ConfigFolder {
public:
    ConfigFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-test-config-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, which is why the text is a
        // modifiable string and is copied to m_path only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a configuration folder");
        }
        m_path = pattern;
    }
    ~ConfigFolder() {
        // The error_code overload keeps remove_all from reporting a failure by an exception, which
        // would end the test program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Two objects with the same path would both remove it, the first while the other still hands
    // it out.
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;
    ConfigFolder(ConfigFolder&&) = delete;
    ConfigFolder& operator=(ConfigFolder&&) = delete;
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The folder is made on the first call and kept until the test program exits, so programs started
// one after another share it: settings written by one are there for the next.
const std::string& configFolder() {
    static const ConfigFolder folder;
    return folder.path();
}

// The variables that choose the language and the number format: a started
// program runs in English with "." unless the setup names its own, whatever
// the machine's are.
constexpr std::array<std::string_view, 5> localeVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                          "LC_NUMERIC", "LANG"};

// The test's environment with the setup's changes; XDG_CONFIG_HOME is the
// test's own folder, the language English (LANG=C.UTF-8) and the
// measurement system the US one (so that the program starts in the inch view
// whatever the machine's locale), unless the setup names them.
std::vector<std::string> environmentFor(const ProcessSetup& setup) {
    const std::array<std::pair<std::string, std::string>, 2> pinned{{
        {"XDG_CONFIG_HOME", configFolder()},
        {"LC_MEASUREMENT", "en_US.UTF-8"},
    }};
    // A variable counts as named even when the setup gives it no value. That is how a test takes
    // out a pinned variable: it is neither pinned nor inherited, and the last loop adds nothing
    // for it.
    const auto named = [&setup](std::string_view name) {
        return std::ranges::any_of(setup.environment,
                                   [&name](const auto& change) { return change.first == name; });
    };
    const auto isLocale = [](std::string_view name) {
        return std::ranges::find(localeVariables, name) != localeVariables.end();
    };
    std::vector<std::string> variables;
    for (const auto& [name, value] : pinned) {
        if (!named(name)) {
            variables.push_back(name + "=" + value);
        }
    }
    // One named locale variable is enough to drop the default. With only LC_ALL=de_DE.UTF-8 in the
    // setup, the program gets that and no LANG, because the machine's own locale variables are
    // filtered out below.
    if (!std::ranges::any_of(localeVariables, named)) {
        variables.emplace_back("LANG=C.UTF-8");
    }
    // Inherited variables pass only when nothing else decides them. Without this filter a name
    // could stand twice in the block, and which value the program sees would depend on its lookup.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        const bool isPinned = std::ranges::any_of(
            pinned, [&name](const auto& variablePinned) { return variablePinned.first == name; });
        if (!isPinned && !isLocale(name) && !named(name)) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : setup.environment) {
        if (value) {
            variables.push_back(name + "=" + *value);
        }
    }
    return variables;
}

// The pointers lead into the given strings, so the vector must outlive their use and must not
// change meanwhile. The null pointer at the end is how posix_spawn finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> all;
    all.reserve(texts.size());
    for (std::string& text : texts) {
        all.push_back(text.data());
    }
    all.push_back(nullptr);
    return all;
}

// A temporary directory for the standard streams, removed with its files.
class Scratch {
public:
    Scratch() {
        char directory[] = "/tmp/quorvane-test-XXXXXX";
        if (mkdtemp(directory) == nullptr) {
            throw std::runtime_error("no temporary directory");
        }
        m_directory = directory;
    }
    ~Scratch() {
        // rmdir removes only an empty directory, so the files go first. One that was not created,
        // such as "in" when the setup has an inputPath, just makes remove fail, and that is
        // ignored.
        for (const char* name : {"/in", "/out", "/err"}) {
            std::remove((m_directory + name).c_str());
        }
        rmdir(m_directory.c_str());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] std::string path(const char* name) const { return m_directory + "/" + name; }

private:
    std::string m_directory;
};

// The file actions for standard input and output; standard error is left to
// the caller.
void addStandardStreams(posix_spawn_file_actions_t& actions, const ProcessSetup& setup,
                        const Scratch& scratch) {
    if (setup.inputPath) {
        posix_spawn_file_actions_addopen(&actions, 0, setup.inputPath->c_str(), O_RDONLY, 0);
    } else {
        const std::string in = scratch.path("in");
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the child opens it.
        std::ofstream(in, std::ios::binary) << setup.input;
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    }
    // closeOutput wins over outputPath when both are set.
    if (setup.closeOutput) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else if (setup.outputPath) {
        // There is no O_CREAT or O_TRUNC here: the file must exist already, and what it held is
        // not cut off first.
        posix_spawn_file_actions_addopen(&actions, 1, setup.outputPath->c_str(), O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, scratch.path("out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
}

pid_t spawn(const std::string& program, const ProcessSetup& setup,
            posix_spawn_file_actions_t& actions) {
    // The program's path becomes argv[0]. posix_spawn does not search PATH, so the path must lead
    // to the file itself.
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), setup.arguments.begin(), setup.arguments.end());
    std::vector<std::string> environmentTexts = environmentFor(setup);
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environmentTexts);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno. Callers test only for the -1
    // that stands for it here.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    return pid;
}

void waitFor(pid_t pid, ProcessResult& result) {
    int status = 0;
    // A signal handled by the test can interrupt the wait, so it is taken up again; otherwise the
    // child would stay unreaped and its status unknown.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.signalled = WIFSIGNALED(status);
    result.signal = result.signalled ? WTERMSIG(status) : 0;
    // This is the shell's convention: a program ended by SIGTERM, signal 15, gives 143, while one
    // that exits with 3 gives 3.
    result.status = result.signalled ? 128 + result.signal : WEXITSTATUS(status);
}

}  // namespace

ProcessResult runProgram(const std::string& program, const ProcessSetup& setup) {
    const Scratch scratch;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    addStandardStreams(actions, setup, scratch);
    posix_spawn_file_actions_addopen(&actions, 2, scratch.path("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ProcessResult result;
    const pid_t pid = spawn(program, setup, actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) {
        // A program that could not be started leaves the default result, with status -1, which no
        // ended program gives.
        return result;
    }
    waitFor(pid, result);
    if (!setup.outputPath && !setup.closeOutput) {
        result.out = slurp(scratch.path("out"));
    }
    result.err = slurp(scratch.path("err"));
    return result;
}

ProcessResult runUntilLine(const std::string& program, const ProcessSetup& setup,
                           const std::string& line) {
    const Scratch scratch;
    int errorPipe[2];
    ProcessResult result;
    // Close-on-exec keeps the pipe's own descriptors out of the started program. The copy made by
    // dup2 on descriptor 2 does not carry the flag and stays open.
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    addStandardStreams(actions, setup, scratch);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], 2);
    const pid_t pid = spawn(program, setup, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The test must give up its own write end, or the read below would wait on after the program
    // has ended instead of reporting the end of the data.
    close(errorPipe[1]);
    if (pid < 0) {
        close(errorPipe[0]);
        return result;
    }
    bool seen = false;
    // Start of the first line not yet complete. If "rea" and "dy\n" come in two reads, the first
    // finds no newline and leaves this at 0; the second finds it at 5 and compares "ready" as a
    // whole.
    std::size_t lineStart = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(errorPipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        result.err.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end;
             !seen && (end = result.err.find('\n', lineStart)) != std::string::npos;
             lineStart = end + 1) {
            if (result.err.compare(lineStart, end - lineStart, line) == 0) {
                seen = true;
                // Reading goes on after the signal until the pipe closes, so err also holds what
                // the program writes while it ends, and a full pipe cannot block it.
                kill(pid, SIGTERM);
            }
        }
    }
    close(errorPipe[0]);
    waitFor(pid, result);
    if (!setup.outputPath && !setup.closeOutput) {
        result.out = slurp(scratch.path("out"));
    }
    return result;
}

int freeDisplayNumber() {
    const std::string sockets = slurp("/proc/net/unix");
    for (int number = 99; number < 1000; ++number) {
        const std::string name = std::to_string(number);
        const std::string socket = "/tmp/.X11-unix/X" + name;
        if (access(socket.c_str(), F_OK) == 0 ||
            access(("/tmp/.X" + name + "-lock").c_str(), F_OK) == 0) {
            continue;
        }
        // Servers on Linux also listen on an abstract socket of that name.
        const std::string abstract = "@" + socket + "\n";
        // The kernel lists abstract sockets with a leading "@". The newline in the searched text
        // makes the match end with the number, so that 100 is not taken for the start of 1000.
        if (sockets.find(abstract) != std::string::npos) {
            continue;
        }
        return number;
    }
    return -1;
}

struct StartedProgram::State {
    Scratch scratch;
    pid_t pid = -1;
    // Set once the child has been reaped. From then on its process number may belong to another
    // process, so it must not be signalled or waited for again.
    std::optional<ProcessResult> result;
    bool captured = true;
};

// A failed start does not throw; it leaves pid at -1, which started() reports and endBy() answers
// with no result.
StartedProgram::StartedProgram(const std::string& program, const ProcessSetup& setup)
    : m_state(std::make_unique<State>()) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    addStandardStreams(actions, setup, m_state->scratch);
    posix_spawn_file_actions_addopen(&actions, 2, m_state->scratch.path("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    m_state->pid = spawn(program, setup, actions);
    m_state->captured = !setup.outputPath && !setup.closeOutput;
    posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
    if (m_state->pid > 0 && !m_state->result) {
        // SIGKILL cannot be caught, so the wait that follows is not held up by a program that
        // ignores SIGTERM. The Scratch member is destroyed after this body, once the child is
        // gone.
        kill(m_state->pid, SIGKILL);
        waitpid(m_state->pid, nullptr, 0);
    }
}

bool StartedProgram::started() const {
    return m_state->pid > 0;
}

std::optional<ProcessResult> StartedProgram::endBy(std::chrono::steady_clock::time_point deadline) {
    if (m_state->pid <= 0 || m_state->result) {
        return m_state->result;
    }
    // Looks again every few milliseconds until it has ended or the deadline
    // has passed.
    constexpr std::chrono::milliseconds between(5);
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 at once while the program runs. This look comes before the deadline
        // test, so even a deadline already past gets one look.
        const pid_t ended = waitpid(m_state->pid, &status, WNOHANG);
        if (ended == m_state->pid) {
            ProcessResult result;
            result.signalled = WIFSIGNALED(status);
            result.signal = result.signalled ? WTERMSIG(status) : 0;
            result.status = result.signalled ? 128 + result.signal : WEXITSTATUS(status);
            if (m_state->captured) {
                result.out = slurp(m_state->scratch.path("out"));
            }
            result.err = slurp(m_state->scratch.path("err"));
            m_state->result = std::move(result);
            return m_state->result;
        }
        if (ended < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(between);
    }
}

XServer::XServer(const std::string& program) {
    int ready[2];
    if (pipe(ready) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The read end is closed before the write end is copied to 3, because the read end may itself
    // be descriptor 3; in the other order this would close the copy.
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    std::string path = program;
    std::string fd = "3";
    std::string noTcp = "-nolisten";
    std::string tcp = "tcp";
    std::string displayFd = "-displayfd";
    char* argv[] = {path.data(), displayFd.data(), fd.data(), noTcp.data(), tcp.data(), nullptr};
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, environ) != 0) {
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // With the test's write end closed, a server that exits without giving a number ends the loop
    // below instead of leaving it waiting.
    close(ready[1]);
    std::string number;
    char c = 0;
    // The server writes its number and a newline once it is ready, so this read is also the wait
    // for it. "99\n" gives the display ":99".
    while (read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(ready[0]);
    if (!number.empty()) {
        m_display = ":" + number;
    }
}

XServer::~XServer() {
    if (m_pid > 0) {
        // SIGTERM lets the server remove its socket and lock file, which freeDisplayNumber() would
        // otherwise take for a display in use.
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

}  // namespace quorvane::test
