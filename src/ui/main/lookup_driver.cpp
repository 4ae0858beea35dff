/*
 * Each step of the lookup, from start-up, a tick or an input, runs with a flag up that makes
 * inputHappened() return at once, so the lookup's own writes to the panel can't start it again.
 * runLookup() then finishes the lists, drops the flag and calls the follower. Any signals go out
 * last.
 */
#include "ui/main/lookup_driver.h"

#include "core/choice_reason.h"
#include "core/polarity.h"
#include "ui/main/main_panel.h"
#include "ui/shared/tick_source.h"

namespace quorvane::ui {

LookupDriver::LookupDriver(MainPanel& panel, const ParameterTable& table, TickSource& ticks)
    : m_panel(panel), m_ticks(ticks), m_lookup(panel, table) {}

std::string LookupDriver::reasonText() const {
    return noRecommendationReason(m_panel, m_lookup.table(), m_lookup.state().WireType);
}

std::string LookupDriver::polarityText() const {
    return quorvane::polarityText(m_panel, m_lookup.table(), m_lookup.state().WireType);
}

void LookupDriver::startUp() {
    runLookup([this] {
        m_lookup.startUp();
        m_lookup.timer2Tick();
        m_lookup.timer1Tick();
    });
}

void LookupDriver::start() {
    // Ticks raise choiceSettled() on Timer1 alone and never inputSettled(), which is kept for
    // input.
    connect(&m_ticks, &TickSource::timer1Ticked, this, [this] {
        runLookup([this] { m_lookup.timer1Tick(); });
        emit choiceSettled();
    });
    connect(&m_ticks, &TickSource::timer2Ticked, this,
            [this] { runLookup([this] { m_lookup.timer2Tick(); }); });
    m_ticks.start();
}

void LookupDriver::stop() {
    m_ticks.stop();
}

template <typename Step>
void LookupDriver::runLookup(Step step) {
    m_lookupRunning = true;
    step();
    // A list rebuild ends with the step that ran it.
    m_panel.finishItems();
    m_lookupRunning = false;
    // The flag is already down here, so a follower that calls inputHappened() starts a nested
    // step.
    if (m_follow) {
        m_follow();
    }
}

void LookupDriver::inputHappened() {
    if (m_lookupRunning) {
        return;
    }
    // Timer2 first: a travel speed that a Timer2 section sets is shown by the
    // travel-speed display that ends the Timer1 tick, so this order settles in
    // one pair.
    runLookup([this] {
        m_lookup.timer2Tick();
        m_lookup.timer1Tick();
    });
    emit inputSettled();
    emit choiceSettled();
}

void LookupDriver::switchWireType(int index) {
    // Guarded by hand rather than through runLookup(), so the follower isn't called until
    // inputHappened() has run the tick pair.
    m_lookupRunning = true;
    m_lookup.switchWireType(index);
    m_panel.finishItems();
    m_lookupRunning = false;
    inputHappened();
}

std::string_view LookupDriver::boxText(Box box) const {
    return m_panel.choiceBox(box).text();
}

std::int16_t LookupDriver::wireType() const {
    return m_lookup.state().WireType;
}

const ParameterTable& LookupDriver::table() const {
    return m_lookup.table();
}

void LookupDriver::putChoice(std::span<const BoxText> texts) {
    for (const BoxText& put : texts) {
        m_panel.choiceBox(put.box).setText(put.text);
    }
    // Comes after the last text, so this tick pair sees the whole choice, and inputSettled()
    // precedes choicePut().
    inputHappened();
    emit choicePut();
}

}  // namespace quorvane::ui
