#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <cerrno>
#include <cstring>
#include <string>

#include "version.h"

namespace quorvane::app {

namespace {

// One of the toolkit's own options: its name as Qt reads it (after one dash
// or two), whether the next argument is its value, and, for those the help
// lists, what it does.
struct QtOption {
    const char* name;
    const char* valueName;  // nullptr: a switch without a value
    const char* description;
};

// The options the application object and its X11 platform plugin take out
// of the arguments. The help lists those with a description.
constexpr QtOption qtOptions[] = {
    {"platform", "name[:options]",
     "The Qt platform plugin: xcb (X11), wayland or offscreen; normally the desktop's."},
    {"display", "display", "The X display to open with the xcb plugin, instead of $DISPLAY."},
    {"style", "style", "The widget style, such as Fusion or Windows."},
    {"stylesheet", "file", "A Qt style sheet to apply."},
    {"reverse", nullptr, "Lays the windows out right to left."},
    {"platformpluginpath", "path", nullptr},
    {"platformtheme", "theme", nullptr},
    {"plugin", "plugin", nullptr},
    {"qwindowgeometry", "geometry", nullptr},
    {"geometry", "geometry", nullptr},
    {"qwindowtitle", "title", nullptr},
    {"title", "title", nullptr},
    {"qwindowicon", "icon", nullptr},
    {"icon", "icon", nullptr},
    {"session", "session", nullptr},
    {"name", "name", nullptr},
    {"visual", "id", nullptr},
    {"qmljsdebugger", "options", nullptr},
    {"nograb", nullptr, nullptr},
    {"dograb", nullptr, nullptr},
    {"testability", nullptr, nullptr},
    {"widgetcount", nullptr, nullptr},
    {"qdevel", nullptr, nullptr},
    {"qdebug", nullptr, nullptr},
};

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QStringLiteral("Shows this help and exits."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Shows the version and exits."));
    return option;
}

// A parser that knows the program's options and Qt's, and reads "-name" as
// one long option, as Qt does.
void prepare(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Starting settings for MIG welding: pick the wire type, material, thickness,\n"
        "gas and wire diameter, and Quorvane shows volts, amps, wire feed speed,\n"
        "travel speed and deposition rate for short-circuit and spray transfer."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName != nullptr) {
            option.setValueName(QString::fromLatin1(qt.valueName));
        }
        if (qt.description != nullptr) {
            option.setDescription(QString::fromLatin1(qt.description));
        } else {
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(option);
    }
}

const QtOption* findQtOption(const QString& name) {
    for (const QtOption& qt : qtOptions) {
        if (name == QLatin1String(qt.name)) {
            return &qt;
        }
    }
    return nullptr;
}

// The argument that brought in the unknown option `name`, as given up to an
// '=': "--frob" for "frob".
QString unknownAsGiven(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            break;
        }
        QString option = argument.section(QLatin1Char('='), 0, 0);
        QString bare = option;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (option.startsWith(QLatin1Char('-')) && bare == name) {
            return option;
        }
    }
    return QLatin1Char('-') + name;
}

QString quotedName(const QString& text) {
    return QLatin1Char('\'') + printable(text) + QLatin1Char('\'');
}

// Qt's own message, as a clause: "missing value after '-style'".
QString clause(QString text) {
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    if (!text.isEmpty()) {
        text[0] = text[0].toLower();
    }
    return printable(text);
}

// Writes all of `bytes` to the descriptor. Returns 0, or the errno of the
// write that failed.
int writeAll(int descriptor, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, at, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

// The text on standard output. Returns the exit status: 0, or 1 after a line
// on standard error when standard output could not take it.
int showOnStandardOutput(const QString& text) {
    const int error = writeAll(STDOUT_FILENO, text.toUtf8());
    if (error == 0) {
        return 0;
    }
    const std::string message =
        std::string("quorvane: cannot write to standard output: ") + std::strerror(error) + "\n";
    (void)writeAll(STDERR_FILENO, QByteArray::fromStdString(message));
    return 1;
}

}  // namespace

ArgumentReading readArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    prepare(parser);
    ArgumentReading reading;
    if (!parser.parse(arguments)) {
        reading.action = ArgumentReading::Action::Refuse;
        const QStringList unknown = parser.unknownOptionNames();
        reading.problem = unknown.isEmpty()
                              ? clause(parser.errorText())
                              : QStringLiteral("unknown option ") +
                                    quotedName(unknownAsGiven(arguments, unknown.first()));
        return reading;
    }
    // An operand is refused even beside --help or --version: the program
    // takes none, and a command line that names one is a mistake to report.
    if (!parser.positionalArguments().isEmpty()) {
        reading.action = ArgumentReading::Action::Refuse;
        reading.problem = QStringLiteral("unexpected argument ") +
                          quotedName(parser.positionalArguments().first());
        return reading;
    }
    if (parser.isSet(helpOption())) {
        reading.action = ArgumentReading::Action::ShowHelp;
        return reading;
    }
    if (parser.isSet(versionOption())) {
        reading.action = ArgumentReading::Action::ShowVersion;
        return reading;
    }
    // Each Qt option in the order found; the values of one option come in
    // the order given, so the n-th time a name is found takes its n-th value.
    QHash<QString, qsizetype> taken;
    for (const QString& name : parser.optionNames()) {
        const QtOption* qt = findQtOption(name);
        if (qt == nullptr) {
            continue;
        }
        reading.qtArguments.append(QLatin1Char('-') + name);
        if (qt->valueName != nullptr) {
            reading.qtArguments.append(parser.values(name).at(taken[name]++));
        }
    }
    return reading;
}

QString helpText() {
    QCommandLineParser parser;
    prepare(parser);
    QString text = parser.helpText();
    // The usage line names the program as it is installed, however it was
    // started.
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: quorvane [options]"));
    text += QStringLiteral(
        "\nQt's other standard options are accepted as well; quorvane(1) lists them.\n");
    return text;
}

QString versionLine() {
    return QStringLiteral("quorvane " QUORVANE_FULL_VERSION);
}

QString printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\') {
            shown += QStringLiteral("\\\\");
        } else if (u == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (u == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (u == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (u < 0x20 || u == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if (u >= 0x80 && u < 0xa0) {
            shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

CommandLine::CommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const ArgumentReading reading = readArguments(arguments);
    switch (reading.action) {
        case ArgumentReading::Action::ShowHelp:
            m_exitStatus = showOnStandardOutput(helpText());
            return;
        case ArgumentReading::Action::ShowVersion:
            m_exitStatus = showOnStandardOutput(versionLine() + QLatin1Char('\n'));
            return;
        case ArgumentReading::Action::Refuse:
            (void)writeAll(STDERR_FILENO,
                           (QStringLiteral("quorvane: ") + reading.problem +
                            QStringLiteral("\nTry 'quorvane --help' for more information.\n"))
                               .toUtf8());
            m_exitStatus = 2;
            return;
        case ArgumentReading::Action::Run:
            break;
    }
    // The program's own name stays as it was given: the window system takes
    // the program's class from it.
    if (argc > 0) {
        m_qtArgv.push_back(argv[0]);
    }
    m_qtArguments.reserve(static_cast<std::size_t>(reading.qtArguments.size()));
    for (const QString& argument : reading.qtArguments) {
        m_qtArguments.push_back(argument.toLocal8Bit());
    }
    for (QByteArray& argument : m_qtArguments) {
        m_qtArgv.push_back(argument.data());
    }
    m_qtArgc = static_cast<int>(m_qtArgv.size());
    m_qtArgv.push_back(nullptr);
}

}  // namespace quorvane::app
