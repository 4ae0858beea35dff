#pragma once

#include <QObject>

class QTimer;

namespace quorvane::ui {

// Where the main window's two refresh ticks come from. The program ticks on
// two timers of tickInterval; tests and tools step the window themselves, so that
// nothing they check depends on the wall clock.
class TickSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // From when the window has started its lookup until it closes.
    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void timer1Ticked();
    void timer2Ticked();
};

// The program's clock: two timers, "Timer1" and "Timer2", each firing at
// tickInterval.
class TimerTicks final : public TickSource {
    Q_OBJECT

public:
    explicit TimerTicks(QObject* parent = nullptr);

    void start() override;
    void stop() override;

private:
    QTimer* m_timer1;
    QTimer* m_timer2;
};

// Ticks only when stepped, and only while started.
class SteppedTicks final : public TickSource {
    Q_OBJECT

public:
    using TickSource::TickSource;

    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    [[nodiscard]] bool running() const { return m_running; }

    // `pairs` times a Timer2 tick then a Timer1 tick: the pair after which a
    // further pair changes nothing on screen (a travel speed that a Timer2
    // section sets is shown by the Timer1 tick that follows).
    void step(int pairs = 1);

private:
    bool m_running = false;
};

// The stepped tick source that a window ticks on; a fatal error when the
// window ticks on any other, for the tools and tests that must step it.
[[nodiscard]] SteppedTicks& steppedTicksOf(const QObject& window);

}  // namespace quorvane::ui
