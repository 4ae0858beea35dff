/*
 * Holds back Qt's messages while the application object is built, and turns a fatal one into a
 * single line for the user. The constructor installs watchHandler, which queues messages in the
 * state that `active` points to. A fatal message makes the handler pass the queue to
 * describeStartFailure, write the result and end the process. Otherwise stop(), reached through
 * started() or the destructor, puts the earlier handler back and replays the queue in order.
 */
#include "app/display_failure.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/command_line.h"

// The threshold leaves debug messages off by default, so the line about the started plugin shows
// only when logging rules enable this category.
Q_LOGGING_CATEGORY(lcDisplay, "quorvane.display", QtWarningMsg)

namespace quorvane::app {

namespace {

QString firstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + printable(text) + QLatin1Char('"');
}

constexpr QLatin1StringView needsSession("; Quorvane needs a graphical session");

}  // namespace

QString describeStartFailure(const QList<LoggedMessage>& logged, const QString& fatal) {
    // The patterns follow the wording of Qt's messages; if that wording changes, the result falls
    // through to the general line at the end.
    static const QRegularExpression connectFailed(
        QStringLiteral("^could not connect to display ?(.*)$"));
    static const QRegularExpression notFound(
        QStringLiteral("^Could not find the Qt platform plugin \"(.*)\" in "));
    static const QRegularExpression foundButFailed(
        QStringLiteral("^Could not load the Qt platform plugin \"(.*)\" in .* even though it "
                       "was found"));
    // This one is searched for anywhere in the fatal text, hence no anchor at its start. The
    // others are matched against the first line of a logged message.
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: (.*)\\.\\s*$"));

    // When Qt tries several plugins in turn, what matters most is a display
    // that could not be reached, then a plugin that would not start, then
    // one that is not there.
    std::optional<QString> display;
    // An empty name means that no such message was seen. The display is optional instead, because
    // an empty display name is a finding of its own.
    QString failedPlugin;
    QString missingPlugin;
    for (const LoggedMessage& message : logged) {
        if (!message.category.startsWith(QLatin1String("qt.qpa"))) {
            continue;
        }
        const QString text = firstLine(message.text);
        // "could not connect to display :7" captures ":7". With no name, firstLine has trimmed the
        // trailing blank; the pattern's optional blank still lets it match, and the empty capture
        // becomes "(DISPLAY is not set)".
        if (const auto match = connectFailed.match(text); match.hasMatch()) {
            display = match.captured(1).trimmed();
        } else if (const auto found = foundButFailed.match(text); found.hasMatch()) {
            failedPlugin = found.captured(1);
        } else if (const auto missing = notFound.match(text); missing.hasMatch()) {
            missingPlugin = missing.captured(1);
        }
    }
    const QString prefix = QStringLiteral("quorvane: ");
    if (display) {
        return prefix + QStringLiteral("cannot open the display ") +
               (display->isEmpty() ? QStringLiteral("(DISPLAY is not set)") : quoted(*display)) +
               needsSession;
    }
    if (!failedPlugin.isEmpty()) {
        return prefix + QStringLiteral("cannot open the display with the Qt platform plugin ") +
               quoted(failedPlugin) + needsSession;
    }
    if (!missingPlugin.isEmpty()) {
        QString line = prefix + QStringLiteral("the Qt platform plugin ") + quoted(missingPlugin) +
                       QStringLiteral(" is not installed");
        // The list of installed plugins comes from the fatal message, not from the logged ones;
        // without it the line simply ends after "is not installed".
        if (const auto match = available.match(fatal); match.hasMatch()) {
            line +=
                QStringLiteral(" (installed: ") + printable(match.captured(1)) + QLatin1Char(')');
        }
        return line;
    }
    return prefix + QStringLiteral("cannot open the display (") + printable(firstLine(fatal)) +
           QLatin1Char(')') + needsSession;
}

namespace {

// A message held back, with the context it came with.
struct HeldMessage {
    // The context's strings are raw pointers that need not outlive the handler call, so they are
    // copied into byte arrays.
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The mutex guards `held`, since Qt may call the handler from several threads.
struct WatchState {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

// Qt's message handler is a plain function without a user pointer, so it finds its state here.
// Null means that nothing is watching.
WatchState* active = nullptr;

// Whether Qt ends the program after passing on a message of this type: then
// it is passed on at once rather than held back and lost.
bool fatalToQt(QtMsgType type) {
    switch (type) {
        case QtFatalMsg:
            return true;
        case QtCriticalMsg:
            // QT_FATAL_WARNINGS covers critical messages too. Only the presence of a variable is
            // tested, not its value.
            return qEnvironmentVariableIsSet("QT_FATAL_CRITICALS") ||
                   qEnvironmentVariableIsSet("QT_FATAL_WARNINGS");
        case QtWarningMsg:
            return qEnvironmentVariableIsSet("QT_FATAL_WARNINGS");
        default:
            return false;
    }
}

void watchHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    WatchState* state = active;
    if (state == nullptr) {
        return;
    }
    std::unique_lock lock(state->mutex);
    if (type == QtFatalMsg) {
        QList<LoggedMessage> logged;
        for (const HeldMessage& message : state->held) {
            logged.append({message.type, QString::fromUtf8(message.category), message.text});
        }
        const QByteArray line = (describeStartFailure(logged, text) + QLatin1Char('\n')).toUtf8();
        // Nothing of the program has run yet and nothing is to be saved: end
        // here, before Qt aborts, without running destructors over a half-made
        // application object.
        const char* at = line.constData();
        qsizetype left = line.size();
        while (left > 0) {
            const ssize_t written = ::write(STDERR_FILENO, at, static_cast<std::size_t>(left));
            if (written <= 0) {
                break;
            }
            at += written;
            left -= written;
        }
        std::_Exit(1);
    }
    if (fatalToQt(type)) {
        // The earlier handler runs without the mutex, so other threads can still log while it
        // works.
        lock.unlock();
        state->previous(type, context, text);
        return;
    }
    state->held.push_back({type, QByteArray(context.file), context.line,
                           QByteArray(context.function), QByteArray(context.category), text});
}

}  // namespace

DisplayFailureWatch::DisplayFailureWatch() {
    Q_ASSERT(active == nullptr);
    // The state has to exist before the handler is installed, because a message may arrive
    // straight away.
    active = new WatchState;
    active->previous = qInstallMessageHandler(watchHandler);
}

DisplayFailureWatch::~DisplayFailureWatch() {
    stop();
}

void DisplayFailureWatch::started() {
    // Stopping first sends the message below to the restored handler, after the replayed ones,
    // instead of into the queue.
    stop();
    qCDebug(lcDisplay, "the Qt platform plugin \"%s\" started",
            qUtf8Printable(QGuiApplication::platformName()));
}

void DisplayFailureWatch::stop() {
    // After started() the destructor gets here with nothing left to do.
    if (active == nullptr) {
        return;
    }
    const std::unique_ptr<WatchState> state(active);
    // The handler must be restored before the replay: qt_message_output goes through the installed
    // one, and watchHandler would drop the messages once `active` is null.
    qInstallMessageHandler(state->previous);
    active = nullptr;
    const auto pointer = [](const QByteArray& bytes) {
        // constData() of a null array points to an empty string, so a missing file, function or
        // category is turned back into a null pointer.
        return bytes.isNull() ? nullptr : bytes.constData();
    };
    for (const HeldMessage& message : state->held) {
        const QMessageLogContext context(pointer(message.file), message.line,
                                         pointer(message.function), pointer(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace quorvane::app
