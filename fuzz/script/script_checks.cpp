#include "script_checks.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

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

// What a refused line must not have done.
std::optional<std::string> checkRefused(const drive::Script& script, std::string_view line,
                                        const std::string& problem, const std::string& printed,
                                        const std::string& before) {
    if (hasControl(problem)) {
        return "the message has a control character: " + problem;
    }
    if (!printed.empty()) {
        return std::string("a bad line printed something");
    }
    if (script.show() != before) {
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

// What a good line must have done; `after` is the state it left.
std::optional<std::string> checkDone(std::string_view line, const std::string& printed,
                                     const std::string& before, const std::string& after) {
    if (after.find('\n') != std::string::npos) {
        return std::string("the state is more than one line");
    }
    const nlohmann::json state = nlohmann::json::parse(after, nullptr, false);
    if (state.is_discarded()) {
        return std::string("the state is not valid JSON");
    }
    if (line == "show" && printed != after + "\n") {
        return std::string("\"show\" printed something else than the state");
    }
    if ((line.empty() || line.front() == '#') && (after != before || !printed.empty())) {
        return std::string("an empty line or a comment did something");
    }
    if (line.starts_with(' ') || line.starts_with('\t')) {
        return std::string("a line that starts with a blank was taken");
    }
    if (const SetLine set = setLine(line); set.box != 0) {
        if (set.text.ends_with('\r')) {
            return std::string("a \"set\" text that ends in a carriage return was taken");
        }
        const nlohmann::json& text = state["Combo" + std::to_string(set.box)]["text"];
        if (!text.is_string() || text.get<std::string>() != set.text) {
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
    std::string before = script.show();
    std::size_t number = 0;
    for (std::size_t from = 0; from < input.size();) {
        const std::size_t end = std::min(input.find('\n', from), input.size());
        const std::string_view line = input.substr(from, end - from);
        from = end + 1;
        ++number;

        std::ostringstream out;
        const std::string problem = script.run(line, out);
        if (!problem.empty()) {
            if (auto wrong = checkRefused(script, line, problem, out.str(), before)) {
                return at(number, *wrong);
            }
            continue;
        }
        std::string after = script.show();
        if (auto wrong = checkDone(line, out.str(), before, after)) {
            return at(number, *wrong);
        }
        before = std::move(after);
    }
    return checkWholeRun(input);
}

}  // namespace quorvane::fuzz
