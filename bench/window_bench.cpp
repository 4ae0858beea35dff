// Figures for the main window on the offscreen platform: what its two
// ticks cost with a result standing, widgets included, and how many heap
// allocations each pair makes ("allocs/iter", every malloc of the process).
// Nothing may be allocated while the choice stands: the outputs, their
// tooltips and the box texts change only when the texts do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "malloc_counter.h"
#include "tables/sections.h"
#include "ui/main/form1.h"
#include "ui/main/form1_steps.h"
#include "ui/shared/fonts.h"
#include "ui/shared/tick_source.h"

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
        m_steps.type(Box::Material, material);
        ticks();
        m_steps.type(Box::Thickness, thickness);
        m_steps.type(Box::Gas, gas);
        m_steps.type(Box::Electrode, electrode);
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

// From the delivery of the key that completes a choice to the end of the
// repaint of the result labels: the time a welder waits for a result. Each
// iteration types the last key of the electrode, alternating between two
// electrodes of live rows, and paints the nine outputs at once, as the next
// frame would. Reported as the median and the 99th percentile, in
// milliseconds; one frame is 16 ms.
void keyToResult(benchmark::State& state) {
    WindowDesk desk;
    desk.choose("Steel", "1/8", "CO2", ".035");
    const ui::Form1& form = desk.form();
    auto* electrode = form.findChild<QComboBox*>(QStringLiteral("Combo4"));
    QList<QLabel*> results;
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                             "Label15", "Label16"}) {
        results << form.findChild<QLabel*>(QString::fromLatin1(name));
    }
    QLineEdit* edit = electrode->lineEdit();
    edit->setFocus();
    std::vector<double> milliseconds;
    bool thirty = false;
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(QStringLiteral(".03"));
        edit->setCursorPosition(3);
        thirty = !thirty;
        const QString last = thirty ? QStringLiteral("0") : QStringLiteral("5");
        const auto key = thirty ? Qt::Key_0 : Qt::Key_5;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, last);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, last);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
        for (QLabel* label : results) {
            label->repaint();
        }
        milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (form.port().outputText(OutputField::VoltsSC) == notApplicable) {
        state.SkipWithError("the typed choice shows no settings");
        return;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&milliseconds](double fraction) {
        const auto i =
            static_cast<std::size_t>(fraction * static_cast<double>(milliseconds.size() - 1));
        return milliseconds[i];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
}
BENCHMARK(keyToResult)->Iterations(2000);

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
