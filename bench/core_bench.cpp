// Figures for the lookup core: a steady tick pair while a row stands, a tick
// that runs a list rebuild, and a pass over every key of the tables. Each also
// shows the heap allocations per iteration ("allocs/iter").
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "allocation_counter.h"
#include "core/lookup.h"
#include "core/memory_window.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// The measured loop: a Timer1 tick then a Timer2 tick, as the window's timers
// fire, with the heap allocations they make.
void tickPairs(benchmark::State& state, MemoryDesk& desk) {
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        desk.lookup().timer1Tick();
        desk.lookup().timer2Tick();
    }
    reportAllocations(state, before);
}

// Both ticks with solid wire, "Steel", "1/8", "AR 98% / CO2 2%", ".035" (a
// dual row) standing, in the unit given as the argument (1 I / M, 2 CM / M,
// 3 MM / S): what the window does at every tick interval.
void steadyTickPair(benchmark::State& state) {
    MemoryDesk desk(parameterTable());
    desk.openSection(steelSection());
    desk.type(Box::Thickness, "1/8");
    desk.type(Box::Gas, "AR 98% / CO2 2%");
    desk.type(Box::Electrode, ".035");
    desk.window().chooseUnit(static_cast<TravelUnit>(state.range(0)));
    desk.ticks();
    if (desk.window().output(OutputField::DepRateSPText) == notApplicable ||
        desk.window().output(OutputField::DepRateSCText) == notApplicable) {
        state.SkipWithError("the dual row does not stand");
        return;
    }

    tickPairs(state, desk);
}
BENCHMARK(steadyTickPair)->ArgName("unit")->DenseRange(1, 3);

// Both ticks while the choice on screen has no row, argument 0, or the
// material selects no section, argument 1: every tick writes "n/a" over the
// settings of the last row.
void steadyTickPairWithoutRow(benchmark::State& state) {
    MemoryDesk desk(parameterTable());
    desk.openSection(stainlessSection());
    desk.type(Box::Thickness, "1/4");
    desk.type(Box::Gas, "AR 98% / CO2 2%");
    desk.type(Box::Electrode, ".035");
    desk.ticks();
    desk.type(Box::Thickness, "18 ga");
    if (state.range(0) == 1) {
        desk.type(Box::Material, "Stainles");
    }
    desk.ticks();
    if (desk.window().output(OutputField::VoltsSP) != notApplicable) {
        state.SkipWithError("the settings of the last row still show");
        return;
    }

    tickPairs(state, desk);
}
BENCHMARK(steadyTickPairWithoutRow)->ArgName("noSection")->DenseRange(0, 1);

// One tick that runs a list rebuild: the sections are chosen in turn, in the
// order of the table, so that every tick installs other lists.
void listRebuildTick(benchmark::State& state) {
    MemoryDesk desk(parameterTable());
    const ParameterTable& table = parameterTable();
    std::size_t step = 0;
    const auto rebuild = [&] {
        const Section& section = *table.sections[step++ % table.sections.size()];
        desk.lookup().switchWireType(section.fluxCored() ? fluxCoredWire : solidWire);
        if (!section.fluxCored()) {
            desk.type(Box::Material, section.material);
        }
        if (section.tick == Tick::Timer1) {
            desk.lookup().timer1Tick();
        } else {
            desk.lookup().timer2Tick();
        }
    };
    // One round first, so that every list has been filled once.
    for (const Section* section : table.sections) {
        rebuild();
        if (desk.lookup().state().*section->flag != listsInstalled) {
            state.SkipWithError("a list rebuild did not run");
            return;
        }
    }

    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        rebuild();
    }
    reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(listRebuildTick);

// Every one of the 308 keys: the section chosen (its list rebuild), then for
// each row the box texts set, both ticks, and the nine outputs read.
void allKeysPass(benchmark::State& state) {
    const std::span<const Section* const> sections = parameterTable().sections;
    MemoryDesk desk(parameterTable());
    std::size_t keys = 0;
    std::size_t misses = 0;
    const auto pass = [&] {
        std::size_t shown = 0;
        for (const Section* section : sections) {
            desk.openSection(*section);
            for (const ParameterRow& row : section->rows) {
                desk.enterKey(*section, row);
                desk.ticks();
                for (const OutputField field : allOutputFields) {
                    shown += desk.window().output(field).size();
                }
                if (desk.window().output(OutputField::VoltsSC) != row.voltsSC ||
                    desk.window().output(OutputField::VoltsSP) != row.voltsSP) {
                    ++misses;
                }
                ++keys;
            }
        }
        benchmark::DoNotOptimize(shown);
    };
    pass();
    if (keys != 308 || misses != 0) {
        state.SkipWithError("a key did not apply its row");
        return;
    }

    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        pass();
    }
    reportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * 308);
}
BENCHMARK(allKeysPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
