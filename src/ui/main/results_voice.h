#pragma once

#include <string>

#include <optional>

#include "core/announcement.h"
#include "core/parameter_table.h"
#include "core/window_port.h"

class QWidget;

namespace quorvane::ui {

class Announcement;
class LookupDriver;
class MessageLine;
class TickSource;

// What the main window says of its results: the settings card copied to the
// clipboard, the results spoken again, the announcement once input has
// settled, and the printed settings page.
class ResultsVoice final {
public:
    // `window` is the parent of the print dialog; the outputs are read
    // through `port`, the wire type and the reason from `driver`.
    ResultsVoice(QWidget& window, const MainWindowPort& port, const LookupDriver& driver,
                 MessageLine& messageLine);

    // "Copy Settings" and "Speak Settings", with their shortcuts, on the
    // context menu of the client area.
    void buildActions(QWidget& client);
    // The announcement, in a status bar of its own inside the client area.
    void buildAnnouncement(QWidget& client);
    // From now on: what the screen shows now counts as said, and once input
    // has settled for the quiet interval of `ticks`, what changed is
    // announced.
    void startListening(TickSource& ticks);

    // Puts the settings card of the choice on screen on the clipboard as
    // plain text: Ctrl+Shift+C, or "Copy Settings" on the window's context
    // menu. "Settings copied" shows on the message line for a moment and is
    // said to assistive technology.
    void copySettings() const;
    // Speaks the results on screen again, at once: Ctrl+Shift+S, or "Speak
    // Settings" on the window's context menu. With no assistive technology
    // listening, the message line says that no screen reader is running.
    void speakSettings() const;
    // Prints the settings of the choice on screen, as the card has them, on
    // one page. The print dialog comes first; Cancel prints nothing.
    void printSettings();

private:
    // The section whose lists the boxes hold, for the metric view's texts.
    [[nodiscard]] const Section* boxSection() const;
    // Once input has settled for the quiet interval: announces what changed.
    void announceSettled();
    // A message of the results with the polarity to set after it, where the
    // choice has settings.
    [[nodiscard]] std::string withPolarity(const std::string& message) const;

    QWidget& m_window;
    const MainWindowPort& m_port;
    const LookupDriver& m_driver;
    MessageLine& m_messageLine;
    Announcement* m_announcement = nullptr;
    std::optional<ResultsAnnouncer> m_announcer;
};

}  // namespace quorvane::ui
