#include "script_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "drive/script.h"

namespace quorvane::fuzz {

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

std::string at(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

// The box and text of a "set N TEXT" line, read here without the driver: the
// text is everything after "set N ", blanks included.
struct SetLine {
    int box = 0;  // 1 to 4; 0 when the line is no "set" line
    std::string_view text;
};

SetLine setLine(std::string_view line) {
    if (line.size() < 5 || line.substr(0, 4) != "set " || line[4] < '1' || line[4] > '4' ||
        (line.size() > 5 && line[5] != ' ')) {
        return {};
    }
    return {line[4] - '0', line.size() > 6 ? line.substr(6) : std::string_view{}};
}

// The state that a line starts from, as `show` prints it: the lookup's
// values and the window's. A box's items are known by their count of
// changes: items cleared and written again count as changed, even where they
// come out the same.
struct Snapshot {
    LookupState state;
    std::array<std::string, outputFieldCount> outputs;
    std::array<std::string, 4> texts;
    std::array<std::uint64_t, 4> itemChanges{};
    TravelUnit unit = TravelUnit::InchesPerMinute;
    bool solidWireChecked = false;
    bool fluxCoreChecked = false;

    // Takes the driver's state, into the same strings each time.
    void take(const drive::Script& script) {
        const MemoryWindow& window = script.window();
        state = script.state();
        for (const OutputField field : allOutputFields) {
            outputs[static_cast<std::size_t>(field)] = window.output(field);
        }
        for (std::size_t i = 0; i < allBoxes.size(); ++i) {
            texts[i] = window.box(allBoxes[i]).text();
            itemChanges[i] = window.box(allBoxes[i]).itemChanges();
        }
        unit = window.chosenUnit();
        solidWireChecked = window.solidWireChecked();
        fluxCoreChecked = window.fluxCoreChecked();
    }
};

// The same double bit for bit: the JSON writes -0 and 0 apart.
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameValues(const LookupState& a, const LookupState& b) {
    const auto whole = [](const LookupState& s) {
        return std::tie(s.WireType, s.Comb2CountSteel, s.Comb2CountSS, s.comb2flux, s.comb2alum,
                        s.DepRateCon, s.DepRatelowSC, s.DepRatehighSC, s.DepRatelowSP,
                        s.DepRatehighSP, s.TravelSpeed);
    };
    return whole(a) == whole(b) && sameBits(a.GasIndex, b.GasIndex) &&
           sameBits(a.DepRateLowSCtotal, b.DepRateLowSCtotal) &&
           sameBits(a.DepRatehighSCtotal, b.DepRatehighSCtotal) &&
           sameBits(a.DepRatelowSPtotal, b.DepRatelowSPtotal) &&
           sameBits(a.DepRatehighSPtotal, b.DepRatehighSPtotal);
}

// Whether the driver's state is that of the snapshot, everything `show`
// prints compared directly.
bool unchanged(const drive::Script& script, const Snapshot& before) {
    const MemoryWindow& window = script.window();
    if (!sameValues(script.state(), before.state) || window.chosenUnit() != before.unit ||
        window.solidWireChecked() != before.solidWireChecked ||
        window.fluxCoreChecked() != before.fluxCoreChecked) {
        return false;
    }
    for (const OutputField field : allOutputFields) {
        if (window.output(field) != before.outputs[static_cast<std::size_t>(field)]) {
            return false;
        }
    }
    for (std::size_t i = 0; i < allBoxes.size(); ++i) {
        const MemoryChoiceBox& box = window.box(allBoxes[i]);
        if (box.text() != before.texts[i] || box.itemChanges() != before.itemChanges[i]) {
            return false;
        }
    }
    return true;
}

// What the JSON of the state must be: one line, valid JSON.
std::optional<std::string> checkStateText(const std::string& text) {
    if (text.find('\n') != std::string::npos) {
        return std::string("the state is more than one line");
    }
    if (!nlohmann::json::accept(text)) {
        return std::string("the state is not valid JSON");
    }
    return std::nullopt;
}

// What a refused line must not have done.
std::optional<std::string> checkRefused(const drive::Script& script, std::string_view line,
                                        const std::string& problem, const std::string& printed,
                                        const Snapshot& before) {
    if (hasControl(problem)) {
        return "the message has a control character: " + problem;
    }
    if (!printed.empty()) {
        return std::string("a bad line printed something");
    }
    if (!unchanged(script, before)) {
        return std::string("a bad line changed the state");
    }
    // A set line is refused only for bytes that are not UTF-8 or for a
    // text that ends in a carriage return.
    if (const SetLine set = setLine(line);
        set.box != 0 && problem != "not valid UTF-8" && !set.text.ends_with('\r')) {
        return "a set line was refused: " + problem;
    }
    return std::nullopt;
}

// What a good line must have done; `changed` says whether it changed the
// state.
std::optional<std::string> checkDone(const drive::Script& script, std::string_view line,
                                     const std::string& printed, bool changed) {
    if (line == "show") {
        // The text of the state, made only where it is printed.
        const std::string state = script.show();
        if (auto wrong = checkStateText(state)) {
            return wrong;
        }
        if (printed.size() != state.size() + 1 || !printed.starts_with(state) ||
            !printed.ends_with('\n')) {
            return std::string("\"show\" printed something else than the state");
        }
    }
    if ((line.empty() || line.front() == '#') && (changed || !printed.empty())) {
        return std::string("an empty line or a comment did something");
    }
    if (line.starts_with(' ') || line.starts_with('\t')) {
        return std::string("a line that starts with a blank was taken");
    }
    if (const SetLine set = setLine(line); set.box != 0) {
        if (set.text.ends_with('\r')) {
            return std::string("a \"set\" text that ends in a carriage return was taken");
        }
        if (script.window().box(allBoxes[static_cast<std::size_t>(set.box - 1)]).text() !=
            set.text) {
            return std::string("\"set\" did not store the text exactly");
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkWholeRun(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = drive::runScript(in, out, err);
    const std::string message = err.str();
    if (status == 0) {
        return message.empty() ? std::nullopt
                               : std::optional<std::string>("a good script wrote an error");
    }
    if (status != 2) {
        return "a script in memory ended with status " + std::to_string(status);
    }
    const std::string_view start = "quorvane-drive: line ";
    if (!message.starts_with(start) || !message.ends_with('\n') ||
        hasControl(std::string_view(message).substr(0, message.size() - 1))) {
        return "a bad script's message is not one printable line: " + message;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkScript(std::string_view input) {
    drive::Script script;
    Snapshot before;
    before.take(script);
    // Whether the JSON of the state `before` holds has been checked: each
    // state's once, after the first good line that ends in it.
    bool stateTextChecked = false;
    std::size_t number = 0;
    std::ostringstream out;
    for (std::size_t from = 0; from < input.size();) {
        const std::size_t end = std::min(input.find('\n', from), input.size());
        const std::string_view line = input.substr(from, end - from);
        from = end + 1;
        ++number;

        out.str({});
        const std::string problem = script.run(line, out);
        const std::string printed = out.str();
        if (!problem.empty()) {
            if (auto wrong = checkRefused(script, line, problem, printed, before)) {
                return at(number, *wrong);
            }
            continue;
        }
        const bool changed = !unchanged(script, before);
        if (auto wrong = checkDone(script, line, printed, changed)) {
            return at(number, *wrong);
        }
        if (changed) {
            before.take(script);
            stateTextChecked = false;
        }
        // "show" has checked the text of the state it printed.
        if (!stateTextChecked && line != "show") {
            if (auto wrong = checkStateText(script.show())) {
                return at(number, *wrong);
            }
        }
        stateTextChecked = true;
    }
    return checkWholeRun(input);
}

}  // namespace quorvane::fuzz
