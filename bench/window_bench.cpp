// Figures for the main window on the offscreen platform: what its two
// ticks cost with a result standing, widgets included, and how many heap
// allocations each pair makes ("allocs/iter", every malloc of the process).
// Nothing may be allocated while the choice stands: the outputs, their
// tooltips and the box texts change only when the texts do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string_view>

#include "malloc_counter.h"
#include "tables/sections.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/form1_steps.h"
#include "ui/tick_source.h"

namespace {

using namespace quorvane;

// The main window, ticked by the benchmark, as a user drives it.
class WindowDesk {
public:
    WindowDesk() : m_form(parameterTable(), std::make_unique<ui::SteppedTicks>()), m_steps(m_form) {
        m_form.show();
    }
    void choose(std::string_view material, std::string_view thickness, std::string_view gas,
                std::string_view electrode) {
        m_steps.type(Box::Combo1, material);
        ticks();
        m_steps.type(Box::Combo2, thickness);
        m_steps.type(Box::Combo3, gas);
        m_steps.type(Box::Combo4, electrode);
        ticks();
        QCoreApplication::processEvents();
    }
    void ticks() { m_steps.ticks(); }
    [[nodiscard]] const ui::Form1& form() const { return m_form; }

private:
    ui::Form1 m_form;
    ui::Form1Steps m_steps;
};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(bench::mallocCount() - before), benchmark::Counter::kAvgIterations);
}

// Both ticks with a dual row standing: every output and tooltip in use.
void steadyWindowTicks(benchmark::State& state) {
    WindowDesk desk;
    desk.choose("Steel", "1/8", "AR 98% / CO2 2%", ".035");
    if (desk.form().port().outputText(OutputField::DepRateSPText) == notApplicable) {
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
    desk.choose("Stainless", "18 ga", "AR 98% / CO2 2%", ".035");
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
