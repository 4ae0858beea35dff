#pragma once

#include <functional>
#include <memory>

#include "core/lookup.h"
#include "core/memory_window.h"

namespace quorvane::fuzz {

// What the checks drive: the lookup's operations and its state. The fuzzer
// checks the real lookup; the checker's own tests hand it lookups with
// faults built in, to show that it finds them.
class LookupUnderTest {
public:
    LookupUnderTest() = default;
    LookupUnderTest(const LookupUnderTest&) = delete;
    LookupUnderTest& operator=(const LookupUnderTest&) = delete;
    virtual ~LookupUnderTest() = default;

    virtual void startUp() = 0;
    virtual void timer1Tick() = 0;
    virtual void timer2Tick() = 0;
    virtual void switchWireType(int index) = 0;
    [[nodiscard]] virtual const LookupState& state() const = 0;
};

// Makes the lookup for a session, over the session's window.
using LookupFactory =
    std::function<std::unique_ptr<LookupUnderTest>(MemoryWindow&, const ParameterTable&)>;

// The lookup itself.
class RealLookup : public LookupUnderTest {
public:
    RealLookup(MemoryWindow& window, const ParameterTable& table) : m_lookup(window, table) {}

    void startUp() override { m_lookup.startUp(); }
    void timer1Tick() override { m_lookup.timer1Tick(); }
    void timer2Tick() override { m_lookup.timer2Tick(); }
    void switchWireType(int index) override { m_lookup.switchWireType(index); }
    [[nodiscard]] const LookupState& state() const override { return m_lookup.state(); }

private:
    Lookup m_lookup;
};

[[nodiscard]] inline std::unique_ptr<LookupUnderTest> makeRealLookup(MemoryWindow& window,
                                                                     const ParameterTable& table) {
    return std::make_unique<RealLookup>(window, table);
}

}  // namespace quorvane::fuzz
