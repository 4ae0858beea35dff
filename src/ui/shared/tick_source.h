#pragma once

#include <QObject>
#include <chrono>
#include <optional>

class QTimer;

namespace quorvane::ui {

// Where the main window's two refresh ticks come from, its quiet interval
// (the pause after the last input before the results are announced) and how
// long a passing message stays on its message line.
// The program ticks on two timers of tickInterval and waits on a single-shot
// timer; tests and tools step the window themselves, so that nothing they
// check depends on the wall clock.
class TickSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // From when the window has started its lookup until it closes.
    virtual void start() = 0;
    // Also cancels a quiet interval that is running.
    virtual void stop() = 0;
    // Starts the quiet interval again from its beginning, so that
    // quietElapsed() comes once, that long after the last restart.
    virtual void restartQuiet() = 0;
    // Starts the message time, so that messageElapsed() comes once, `length`
    // after; a message time that is running is replaced.
    virtual void startMessageTime(std::chrono::milliseconds length) = 0;

signals:
    void timer1Ticked();
    void timer2Ticked();
    void quietElapsed();
    void messageElapsed();
};

// The program's clock: two timers, "Timer1" and "Timer2", each firing at
// tickInterval.
class TimerTicks final : public TickSource {
    Q_OBJECT

public:
    // Long enough for a typist's next key, short enough to follow the last.
    static constexpr std::chrono::milliseconds quietInterval{500};

    explicit TimerTicks(QObject* parent = nullptr);

    void start() override;
    void stop() override;
    void restartQuiet() override;
    void startMessageTime(std::chrono::milliseconds length) override;

private:
    QTimer* m_timer1;
    QTimer* m_timer2;
    QTimer* m_quiet;
    QTimer* m_message;
};

// Ticks only when stepped, and only while started; the quiet interval and
// the message time end only when ended by hand.
class SteppedTicks final : public TickSource {
    Q_OBJECT

public:
    using TickSource::TickSource;

    void start() override { m_running = true; }
    void stop() override {
        m_running = false;
        m_quietRunning = false;
        m_messageTime.reset();
    }
    void restartQuiet() override { m_quietRunning = m_running; }
    void startMessageTime(std::chrono::milliseconds length) override { m_messageTime = length; }
    [[nodiscard]] bool running() const { return m_running; }
    // Whether a quiet interval has been started and has not yet ended.
    [[nodiscard]] bool quietRunning() const { return m_quietRunning; }

    // `pairs` times a Timer2 tick then a Timer1 tick: the pair after which a
    // further pair changes nothing on screen (a travel speed that a Timer2
    // section sets is shown by the Timer1 tick that follows).
    void step(int pairs = 1);
    // Ends the quiet interval that is running, if any, as its timer would.
    void endQuiet();
    // How long the message time that is running was started for, if one is.
    [[nodiscard]] std::optional<std::chrono::milliseconds> messageTime() const {
        return m_messageTime;
    }
    // Ends the message time that is running, if any, as its timer would.
    void endMessageTime();

private:
    bool m_running = false;
    bool m_quietRunning = false;
    std::optional<std::chrono::milliseconds> m_messageTime;
};

// The stepped tick source that a window ticks on; a fatal error when the
// window ticks on any other, for the tools and tests that must step it.
[[nodiscard]] SteppedTicks& steppedTicksOf(const QObject& window);

}  // namespace quorvane::ui
