// Figures for the main window on the offscreen platform: what its two 100 ms
// ticks cost with a result standing, widgets included, and how many heap
// allocations each pair makes ("allocs/iter", every malloc of the process).
// Nothing may be allocated while the choice stands: the outputs, their
// tooltips and the box texts change only when the texts do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMetaMethod>
#include <QTimer>
#include <array>

#include "malloc_counter.h"
#include "ui/fonts.h"
#include "ui/form1.h"

namespace {

using namespace quorvane;

// The timeout signal of a window timer, to fire it as the event loop does.
QMetaMethod timeoutSignal(const QTimer& timer) {
    const QMetaObject& meta = *timer.metaObject();
    return meta.method(meta.indexOfSignal("timeout()"));
}

class WindowDesk {
public:
    WindowDesk() {
        m_timers = {m_form.findChild<QTimer*>(QStringLiteral("Timer1")),
                    m_form.findChild<QTimer*>(QStringLiteral("Timer2"))};
        for (QTimer* timer : m_timers) {
            timer->stop();  // the benchmark fires them
        }
        m_timeout = timeoutSignal(*m_timers[0]);
        m_form.show();
    }
    void choose(std::string_view material, std::string_view thickness, std::string_view gas,
                std::string_view electrode) {
        m_form.choiceBox(Box::Combo1).setText(material);
        ticks();
        m_form.choiceBox(Box::Combo2).setText(thickness);
        m_form.choiceBox(Box::Combo3).setText(gas);
        m_form.choiceBox(Box::Combo4).setText(electrode);
        ticks();
        QCoreApplication::processEvents();
    }
    void ticks() {
        for (QTimer* timer : m_timers) {
            m_timeout.invoke(timer, Qt::DirectConnection);
        }
    }
    ui::Form1& form() { return m_form; }

private:
    ui::Form1 m_form;
    std::array<QTimer*, 2> m_timers{};
    QMetaMethod m_timeout;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(bench::mallocCount() - before), benchmark::Counter::kAvgIterations);
}

// Both ticks with a dual row standing: every output and tooltip in use.
void steadyWindowTicks(benchmark::State& state) {
    WindowDesk desk;
    desk.choose("Steel", "1/8", "AR 2% / CO2 98%", ".035");
    if (desk.form().outputText(OutputField::DepRateSPText) == notApplicable) {
        state.SkipWithError("the dual row does not stand");
        return;
    }
    const std::uint64_t before = bench::mallocCount();
    for (auto _ : state) {
        desk.ticks();
    }
    reportAllocations(state, before);
}
BENCHMARK(steadyWindowTicks);

// Both ticks while the choice has no row: every output reads "n/a".
void steadyWindowTicksWithoutRow(benchmark::State& state) {
    WindowDesk desk;
    desk.choose("Stainless", "18 ga", "AR 2% / CO2 98%", ".035");
    const std::uint64_t before = bench::mallocCount();
    for (auto _ : state) {
        desk.ticks();
    }
    reportAllocations(state, before);
}
BENCHMARK(steadyWindowTicksWithoutRow);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
