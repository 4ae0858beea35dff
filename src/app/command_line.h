#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorvane::app {

// What the arguments ask for. The program has two options of its own, --help
// and --version; Qt's standard options (-platform, -display, -style, ...) are
// accepted as Qt reads them, with one dash or two, the value after a blank or
// an '='. Anything else is refused.
struct ArgumentReading {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // With Refuse: what is wrong, one line without the program's name, the
    // argument named as given and shown printable.
    QString problem;
    // With Run: Qt's options as found, in order, each written the way the
    // application object reads it ("-platform", "offscreen").
    QStringList qtArguments;
};

// Reads the arguments; the first is the program itself.
[[nodiscard]] ArgumentReading readArguments(const QStringList& arguments);

// The --help text: usage, what the program does and the options.
[[nodiscard]] QString helpText();

// The --version line, without its line break: "quorvane 1.2.0".
[[nodiscard]] QString versionLine();

// The text with every character that could move the cursor or change the
// terminal written as an escape: CR as \r, ESC as \x1b, other C0 and C1
// controls and DEL as \xNN or \u00NN, and the backslash itself as \\.
[[nodiscard]] QString printable(const QString& text);

// The command line of the desktop program, read before any window system is
// touched, so that --help, --version and a bad argument need no display.
class CommandLine {
public:
    // Reads the arguments. For --help and --version, writes the text to
    // standard output; for a bad argument, the problem and a hint to standard
    // error.
    CommandLine(int argc, char** argv);

    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Set when the program is to end now with this status: 0 after the help
    // or the version, 2 after a bad argument, 1 when standard output could
    // not take the text.
    [[nodiscard]] std::optional<int> exitStatus() const { return m_exitStatus; }

    // The arguments for the application object: the program and Qt's
    // options. They live as long as this object.
    [[nodiscard]] int& qtArgc() { return m_qtArgc; }
    [[nodiscard]] char** qtArgv() { return m_qtArgv.data(); }

private:
    std::optional<int> m_exitStatus;
    std::vector<QByteArray> m_qtArguments;
    std::vector<char*> m_qtArgv;
    int m_qtArgc = 0;
};

}  // namespace quorvane::app
