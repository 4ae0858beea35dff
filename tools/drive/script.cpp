#include "drive/script.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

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

std::string quoted(std::string_view word) {
    constexpr std::size_t longest = 40;
    if (word.size() > longest) {
        return "\"" + std::string(word.substr(0, longest)) + "...\"";
    }
    return "\"" + std::string(word) + "\"";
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
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    const bool hasArgument = blank != std::string_view::npos;

    if (command == "tick" || command == "tick1" || command == "tick2" || command == "show" ||
        command == "card") {
        if (hasArgument) {
            return quoted(command) + " takes no argument";
        }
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
        return {};
    }
    if (command == "wire") {
        const int index = digitArgument(rest, 1, 2);
        if (!hasArgument || index < 0) {
            return "\"wire\" needs a wire type, 1 or 2";
        }
        m_lookup.switchWireType(index);
        return {};
    }
    if (command == "unit") {
        const int unit = digitArgument(rest, 1, 3);
        if (!hasArgument || unit < 0) {
            return "\"unit\" needs a unit, 1 (I / M), 2 (CM / M) or 3 (MM / S)";
        }
        m_window.chooseUnit(static_cast<TravelUnit>(unit));
        return {};
    }
    if (command == "set") {
        // "set N TEXT": the text is everything after "set N ", blanks included.
        const std::string_view number = rest.substr(0, rest.find(' '));
        const int box = digitArgument(number, 1, 4);
        if (!hasArgument || box < 0) {
            return "\"set\" needs a box number, 1 to 4";
        }
        const std::string_view text = rest.size() > 2 ? rest.substr(2) : std::string_view{};
        m_window.box(static_cast<Box>(box - 1)).setText(text);
        return {};
    }
    return "unknown command " + quoted(command);
}

std::string Script::show() const {
    using Json = nlohmann::ordered_json;
    const LookupState& s = m_lookup.state();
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
        json[std::string(outputFieldName(field))] = m_window.output(field);
    }
    for (std::size_t i = 0; i < allBoxes.size(); ++i) {
        const MemoryChoiceBox& box = m_window.box(allBoxes[i]);
        json["Combo" + std::to_string(i + 1)] = {{"text", box.text()}, {"items", box.items()}};
    }
    json["Unit"] = static_cast<int>(m_window.chosenUnit());
    json["SolidWireChecked"] = m_window.solidWireChecked();
    json["FluxCoreChecked"] = m_window.fluxCoreChecked();
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    Script script;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const std::string problem = script.run(line, out);
        if (!problem.empty()) {
            out.flush();
            err << "quorvane-drive: line " << number << ": " << problem << '\n';
            return 2;
        }
    }
    out.flush();
    return 0;
}

}  // namespace quorvane::drive
