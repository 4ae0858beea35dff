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
    std::size_t from = 0;
    while (from < input.size()) {
        const std::size_t end = std::min(input.find('\n', from), input.size());
        const std::string_view line = input.substr(from, end - from);
        from = end + 1;
        ++number;

        std::ostringstream out;
        const std::string problem = script.run(line, out);
        const SetLine set = setLine(line);
        if (!problem.empty()) {
            if (hasControl(problem)) {
                return at(number, "the message has a control character: " + problem);
            }
            if (!out.str().empty()) {
                return at(number, "a bad line printed something");
            }
            if (script.show() != before) {
                return at(number, "a bad line changed the state");
            }
            if (set.box != 0 && problem != "not valid UTF-8") {
                return at(number, "a set line was refused: " + problem);
            }
            continue;
        }

        const std::string after = script.show();
        if (after.find('\n') != std::string::npos) {
            return at(number, "the state is more than one line");
        }
        const nlohmann::json state = nlohmann::json::parse(after, nullptr, false);
        if (state.is_discarded()) {
            return at(number, "the state is not valid JSON");
        }
        if (line == "show" && out.str() != after + "\n") {
            return at(number, "\"show\" printed something else than the state");
        }
        if ((line.empty() || line.front() == '#') && (after != before || !out.str().empty())) {
            return at(number, "an empty line or a comment did something");
        }
        if (set.box != 0) {
            const nlohmann::json& text = state["Combo" + std::to_string(set.box)]["text"];
            if (!text.is_string() || text.get<std::string>() != set.text) {
                return at(number, "\"set\" did not store the text exactly");
            }
        }
        before = after;
    }
    return checkWholeRun(input);
}

}  // namespace quorvane::fuzz
