#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace quorvane::app {

// One message Qt logged, as far as telling a failed start needs it.
struct LoggedMessage {
    QtMsgType type = QtDebugMsg;
    QString category;
    QString text;
};

// The line that tells a user why the program could not start, without the
// line break: from what Qt logged while it tried the platform plugins, and
// the fatal message it gave up with. For example
//   quorvane: cannot open the display ":0"; Quorvane needs a graphical session
[[nodiscard]] QString describeStartFailure(const QList<LoggedMessage>& logged,
                                           const QString& fatal);

// Watches the construction of the application object. When no window system
// can be reached (no display, a display server that is not there, a platform
// plugin that is missing or cannot start), Qt would print several lines and
// abort; instead the program prints the one line of describeStartFailure()
// on standard error and ends with status 1.
//
// While it watches, whatever Qt logs is held back; started() passes it on as
// Qt would have printed it and stops watching. Only one watches at a time.
class DisplayFailureWatch {
public:
    DisplayFailureWatch();
    ~DisplayFailureWatch();

    DisplayFailureWatch(const DisplayFailureWatch&) = delete;
    DisplayFailureWatch& operator=(const DisplayFailureWatch&) = delete;

    // The application object stands. Logs which platform plugin started
    // (category "quorvane.display", debug).
    void started();

private:
    // Stops watching and passes on what was held back.
    void stop();
};

}  // namespace quorvane::app
