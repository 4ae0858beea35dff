/*
 * Delivers the same four signals from two kinds of source: QTimer timeouts, or calls made by hand
 * on SteppedTicks. In both, a quiet interval begins only between start() and stop(), while a
 * message time can begin at any moment. stop() drops whatever is pending without a signal.
 */
#include "ui/shared/tick_source.h"

#include <QTimer>

#include "core/lookup.h"

namespace quorvane::ui {

TimerTicks::TimerTicks(QObject* parent)
    : TickSource(parent),
      m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this)),
      m_quiet(new QTimer(this)),
      m_message(new QTimer(this)) {
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer1->setInterval(tickInterval);
    m_timer2->setInterval(tickInterval);
    connect(m_timer1, &QTimer::timeout, this, &TickSource::timer1Ticked);
    connect(m_timer2, &QTimer::timeout, this, &TickSource::timer2Ticked);
    m_quiet->setObjectName(QStringLiteral("quietInterval"));
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(quietInterval);
    connect(m_quiet, &QTimer::timeout, this, &TickSource::quietElapsed);
    m_message->setObjectName(QStringLiteral("messageTime"));
    m_message->setSingleShot(true);
    connect(m_message, &QTimer::timeout, this, &TickSource::messageElapsed);
}

void TimerTicks::start() {
    m_timer1->start();
    m_timer2->start();
}

void TimerTicks::stop() {
    m_timer1->stop();
    m_timer2->stop();
    m_quiet->stop();
    m_message->stop();
}

void TimerTicks::restartQuiet() {
    // Timer1 being active stands for "started". QTimer::start() on a running timer begins it
    // again, so input at 0 and 300 ms gives one quietElapsed() at about 800 ms.
    if (m_timer1->isActive()) {
        m_quiet->start();
    }
}

void TimerTicks::startMessageTime(std::chrono::milliseconds length) {
    m_message->start(length);
}

SteppedTicks& steppedTicksOf(const QObject& window) {
    auto* ticks = window.findChild<SteppedTicks*>();
    if (ticks == nullptr) {
        qFatal("%s does not tick on a stepped tick source", qPrintable(window.objectName()));
    }
    return *ticks;
}

void SteppedTicks::step(int pairs) {
    // m_running is read before each pair, so a slot that calls stop() ends the loop, though a pair
    // already begun is completed.
    for (int i = 0; i < pairs && m_running; ++i) {
        emit timer2Ticked();
        emit timer1Ticked();
    }
}

void SteppedTicks::endQuiet() {
    if (m_quietRunning) {
        // Cleared before the signal, so that an interval restarted by a slot survives this call.
        m_quietRunning = false;
        emit quietElapsed();
    }
}

}  // namespace quorvane::ui

namespace quorvane::ui {

void SteppedTicks::endMessageTime() {
    if (m_messageTime) {
        m_messageTime.reset();
        emit messageElapsed();
    }
}

}  // namespace quorvane::ui
