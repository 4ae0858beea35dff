// The window answers every input with one Timer2 tick and then one Timer1
// tick. These properties, over the fuzzer's operations on the in-memory
// window, show why that changes nothing for a user who pauses: the pair
// settles, and it ends where the free-running timers end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "checked_session.h"
#include "tables/sections.h"

namespace {

using namespace quorvane;
using namespace quorvane::fuzz;

// Everything of the window that the port shows a user.
struct View {
    std::array<std::string, 4> texts;
    std::array<std::vector<std::string>, 4> items;
    std::array<std::string, outputFieldCount> outputs;
    TravelUnit unit = TravelUnit::InchesPerMinute;
    bool solidWireChecked = false;
    bool fluxCoreChecked = false;

    bool operator==(const View&) const = default;
};

View viewOf(const MemoryWindow& window) {
    View view;
    for (const Box box : allBoxes) {
        const auto i = static_cast<std::size_t>(box);
        view.texts[i] = window.box(box).text();
        view.items[i] = window.box(box).items();
    }
    for (const OutputField field : allOutputFields) {
        view.outputs[static_cast<std::size_t>(field)] = window.output(field);
    }
    view.unit = window.chosenUnit();
    view.solidWireChecked = window.solidWireChecked();
    view.fluxCoreChecked = window.fluxCoreChecked();
    return view;
}

std::string describeView(const View& view) {
    std::string text;
    for (const std::string& box : view.texts) {
        text += fuzz::quoted(box) + " ";
    }
    text += "|";
    for (const std::string& output : view.outputs) {
        text += " " + fuzz::quoted(output);
    }
    return text;
}

bool isTick(const Operation& operation) {
    return operation.kind == OperationKind::Timer1 || operation.kind == OperationKind::Timer2;
}

Operation tick(OperationKind kind) {
    Operation operation;
    operation.kind = kind;
    return operation;
}

// The inputs of a byte string: every operation but the ticks, in order.
std::vector<Operation> inputsOf(const std::vector<std::uint8_t>& bytes,
                                const Vocabulary& vocabulary) {
    OperationDecoder decoder(bytes, vocabulary);
    std::vector<Operation> inputs;
    Operation operation;
    while (decoder.next(operation)) {
        if (!isTick(operation)) {
            inputs.push_back(operation);
        }
    }
    return inputs;
}

// Runs the inputs twice, each time through a checked session: once as the
// window runs them (each input followed by the pair, Timer2 then Timer1), and
// once with only the free-running timers ticking between inputs. Checks that
// the pair settles (a second pair shows nothing new) and that both end every
// input in the same view.
void expectPairSettlesAsFreeTicks(const std::vector<Operation>& inputs, const Tables& tables,
                                  const std::string& name) {
    Session paired(tables);
    Session free(tables);
    const auto apply = [&name](Session& session, const Operation& operation, std::size_t step) {
        const auto violation = session.apply(operation);
        ASSERT_FALSE(violation.has_value())
            << name << ", input " << step << " (" << describe(operation) << "): " << *violation;
    };
    const auto pair = [&](Session& session, std::size_t step) {
        apply(session, tick(OperationKind::Timer2), step);
        apply(session, tick(OperationKind::Timer1), step);
    };
    const auto freeTicks = [&](Session& session, std::size_t step) {
        // Each timer ticks at least once, and Timer1 once more, so that a
        // travel speed that Timer2 set is on screen, as it is within the next
        // tick interval.
        apply(session, tick(OperationKind::Timer1), step);
        apply(session, tick(OperationKind::Timer2), step);
        apply(session, tick(OperationKind::Timer1), step);
    };

    pair(paired, 0);
    freeTicks(free, 0);
    for (std::size_t step = 0; step < inputs.size(); ++step) {
        const Operation& input = inputs[step];
        apply(paired, input, step);
        apply(free, input, step);
        pair(paired, step);
        freeTicks(free, step);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }

        const View settled = viewOf(paired.window());
        pair(paired, step);
        ASSERT_TRUE(viewOf(paired.window()) == settled)
            << name << ": a second pair changed the view after input " << step << " ("
            << describe(input) << ")\n  was " << describeView(settled) << "\n  now "
            << describeView(viewOf(paired.window()));
        ASSERT_TRUE(viewOf(free.window()) == settled)
            << name << ": free-running ticks end elsewhere after input " << step << " ("
            << describe(input) << ")\n  pair " << describeView(settled) << "\n  free "
            << describeView(viewOf(free.window()));
    }
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TickPair, SettlesAndEndsAsFreeRunningTicksOverTheSeedCorpus) {
    const Tables tables(parameterTable());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVANE_FUZZ_CORPUS)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        expectPairSettlesAsFreeTicks(inputsOf(readFile(file), tables.vocabulary), tables,
                                     file.filename().string());
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(TickPair, SettlesAndEndsAsFreeRunningTicksOverRandomInputs) {
    const Tables tables(parameterTable());
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 400);
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::vector<std::uint8_t> input(length(random));
        for (std::uint8_t& b : input) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        expectPairSettlesAsFreeTicks(inputsOf(input, tables.vocabulary), tables,
                                     "random input " + std::to_string(attempt));
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
