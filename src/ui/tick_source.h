#pragma once

#include <QObject>
#include <chrono>

class QTimer;

namespace quorvane::ui {

// Where the main window's two refresh ticks come from, and its quiet
// interval: the pause after the last input before the results are announced.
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

signals:
    void timer1Ticked();
    void timer2Ticked();
    void quietElapsed();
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

private:
    QTimer* m_timer1;
    QTimer* m_timer2;
    QTimer* m_quiet;
};

// Ticks only when stepped, and only while started; the quiet interval ends
// only when ended by hand.
class SteppedTicks final : public TickSource {
    Q_OBJECT

public:
    using TickSource::TickSource;

    void start() override { m_running = true; }
    void stop() override {
        m_running = false;
        m_quietRunning = false;
    }
    void restartQuiet() override { m_quietRunning = m_running; }
    [[nodiscard]] bool running() const { return m_running; }
    // Whether a quiet interval has been started and has not yet ended.
    [[nodiscard]] bool quietRunning() const { return m_quietRunning; }

    // `pairs` times a Timer2 tick then a Timer1 tick: the pair after which a
    // further pair changes nothing on screen (a travel speed that a Timer2
    // section sets is shown by the Timer1 tick that follows).
    void step(int pairs = 1);
    // Ends the quiet interval that is running, if any, as its timer would.
    void endQuiet();

private:
    bool m_running = false;
    bool m_quietRunning = false;
};

// The stepped tick source that a window ticks on; a fatal error when the
// window ticks on any other, for the tools and tests that must step it.
[[nodiscard]] SteppedTicks& steppedTicksOf(const QObject& window);

}  // namespace quorvane::ui
