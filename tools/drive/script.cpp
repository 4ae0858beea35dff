#include "drive/script.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <system_error>

#include "core/settings_card.h"
#include "drive/utf8.h"
#include "tables/sections.h"

namespace quorvane::drive {

namespace {

// A one-digit argument in [low, high], or -1.
int digitArgument(std::string_view text, int low, int high) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return -1;
    }
    const int value = text[0] - '0';
    return value >= low && value <= high ? value : -1;
}

// The bytes of a well-formed UTF-8 word as a message may show them: every
// control character (C0, DEL, C1) escaped, so that the message cannot move the
// cursor or change the terminal, and the backslash and the double quote
// escaped, so that the quoted word reads back unambiguously.
std::string escaped(std::string_view word) {
    constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte == '\\' || byte == '"') {
            shown += '\\';
            shown += static_cast<char>(byte);
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xf];
        } else if (byte == 0xc2 && i + 1 < word.size() &&
                   static_cast<unsigned char>(word[i + 1]) < 0xa0) {
            // U+0080 to U+009F, the C1 controls, in their two-byte form.
            const auto low = static_cast<unsigned char>(word[++i]);
            shown += "\\u00";
            shown += hex[low >> 4];
            shown += hex[low & 0xf];
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

// A word of the line for a message: quoted, escaped, and a long one cut short
// at a character boundary.
std::string quoted(std::string_view word) {
    constexpr std::size_t longest = 40;
    if (word.size() <= longest) {
        return "\"" + escaped(word) + "\"";
    }
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80) {
        --cut;
    }
    return "\"" + escaped(word.substr(0, cut)) + "...\"";
}

}  // namespace

Script::Script() : m_lookup(m_window, parameterTable()) {
    m_lookup.startUp();
}

std::string Script::run(std::string_view line, std::ostream& out) {
    if (!isValidUtf8(line)) {
        return "not valid UTF-8";
    }
    if (line.empty() || line.front() == '#') {
        return {};
    }
    const std::size_t blank = line.find(' ');
    const std::string_view command = line.substr(0, blank);
    // What follows the first blank; none when the line has no blank.
    const std::optional<std::string_view> argument =
        blank == std::string_view::npos ? std::nullopt
                                        : std::optional<std::string_view>(line.substr(blank + 1));

    if (command == "tick" || command == "tick1" || command == "tick2" || command == "show" ||
        command == "card") {
        if (argument) {
            return quoted(command) + " takes no argument";
        }
        runPlain(command, out);
        return {};
    }
    if (command == "wire") {
        return runWire(argument);
    }
    if (command == "unit") {
        return runUnit(argument);
    }
    if (command == "set") {
        return runSet(argument);
    }
    return "unknown command " + quoted(command);
}

void Script::runPlain(std::string_view command, std::ostream& out) {
    if (command == "show") {
        out << show() << '\n';
    } else if (command == "card") {
        out << settingsCard(m_window, m_lookup.state().WireType) << '\n';
    } else if (command == "tick1") {
        m_lookup.timer1Tick();
    } else if (command == "tick2") {
        m_lookup.timer2Tick();
    } else {
        m_lookup.timer1Tick();
        m_lookup.timer2Tick();
    }
}

std::string Script::runWire(std::optional<std::string_view> argument) {
    const int index = argument ? digitArgument(*argument, solidWire, fluxCoredWire) : -1;
    if (index < 0) {
        return "\"wire\" needs a wire type, 1 or 2";
    }
    m_lookup.switchWireType(index);
    return {};
}

std::string Script::runUnit(std::optional<std::string_view> argument) {
    const int unit = argument ? digitArgument(*argument, 1, 3) : -1;
    if (unit < 0) {
        return "\"unit\" needs a unit, 1 (I / M), 2 (CM / M) or 3 (MM / S)";
    }
    m_window.chooseUnit(static_cast<TravelUnit>(unit));
    return {};
}

std::string Script::runSet(std::optional<std::string_view> argument) {
    // "set N TEXT": the text is everything after "set N ", blanks included.
    const std::string_view rest = argument.value_or(std::string_view{});
    const int box = argument ? digitArgument(rest.substr(0, rest.find(' ')), 1, 4) : -1;
    if (box < 0) {
        return "\"set\" needs a box number, 1 to 4";
    }
    const std::string_view text = rest.size() > 2 ? rest.substr(2) : std::string_view{};
    m_window.box(static_cast<Box>(box - 1)).setText(text);
    return {};
}

std::string Script::show() const {
    return stateJson(m_window, m_lookup.state());
}

std::string stateJson(const MemoryWindow& window, const LookupState& s) {
    using Json = nlohmann::ordered_json;
    Json json;
    json["WireType"] = s.WireType;
    json["Comb2CountSteel"] = s.Comb2CountSteel;
    json["Comb2CountSS"] = s.Comb2CountSS;
    json["comb2flux"] = s.comb2flux;
    json["comb2alum"] = s.comb2alum;
    json["GasIndex"] = s.GasIndex;
    json["DepRateCon"] = s.DepRateCon;
    json["DepRatelowSC"] = s.DepRatelowSC;
    json["DepRatehighSC"] = s.DepRatehighSC;
    json["DepRatelowSP"] = s.DepRatelowSP;
    json["DepRatehighSP"] = s.DepRatehighSP;
    json["DepRateLowSCtotal"] = s.DepRateLowSCtotal;
    json["DepRatehighSCtotal"] = s.DepRatehighSCtotal;
    json["DepRatelowSPtotal"] = s.DepRatelowSPtotal;
    json["DepRatehighSPtotal"] = s.DepRatehighSPtotal;
    json["TravelSpeed"] = s.TravelSpeed;
    for (const OutputField field : allOutputFields) {
        json[std::string(outputFieldName(field))] = window.output(field);
    }
    for (std::size_t i = 0; i < allBoxes.size(); ++i) {
        const MemoryChoiceBox& box = window.box(allBoxes[i]);
        json["Combo" + std::to_string(i + 1)] = {{"text", box.text()}, {"items", box.items()}};
    }
    json["Unit"] = static_cast<int>(window.chosenUnit());
    json["SolidWireChecked"] = window.solidWireChecked();
    json["FluxCoreChecked"] = window.fluxCoreChecked();
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    // A failed read or write ends the run: the streams throw, and an error
    // their buffers raise comes through as it was raised.
    const std::ios::iostate inExceptions = in.exceptions();
    const std::ios::iostate outExceptions = out.exceptions();
    in.exceptions(std::ios::badbit);
    out.exceptions(std::ios::badbit);
    int status = 0;
    try {
        Script script;
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            std::string problem = script.run(line, out);
            if (!problem.empty()) {
                if (line.ends_with('\r')) {
                    problem += " (CRLF line ends?)";
                }
                out.flush();
                err << "quorvane-drive: line " << number << ": " << problem << '\n';
                status = 2;
                break;
            }
        }
        out.flush();
    } catch (const std::ios_base::failure&) {
        err << "quorvane-drive: "
            << (out.bad() ? "cannot write the output" : "cannot read the script") << '\n';
        status = 1;
    } catch (const std::system_error& error) {
        err << "quorvane-drive: " << error.what() << '\n';
        status = 1;
    }
    in.exceptions(inExceptions);
    out.exceptions(outExceptions);
    return status;
}

}  // namespace quorvane::drive
