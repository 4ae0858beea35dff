#include "drive/script.h"

#include <algorithm>
#include <functional>
#include <istream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/choice_reason.h"
#include "core/metric_view.h"
#include "core/polarity.h"
#include "core/settings_card.h"
#include "drive/quoting.h"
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

// The number of the last of a list, for the one-digit arguments that name
// its entries from 1.
template <typename List>
constexpr int lastNumber(const List& list) {
    static_assert(std::tuple_size_v<List> <= 9, "a one-digit argument names nine at most");
    return static_cast<int>(list.size());
}

// What "unit" needs: 1 (I / M), 2 (CM / M) or 3 (MM / S).
std::string unitNeeded() {
    std::string text = "\"unit\" needs a unit, ";
    for (std::size_t i = 0; i < allTravelUnits.size(); ++i) {
        if (i > 0) {
            text += i + 1 == allTravelUnits.size() ? " or " : ", ";
        }
        text += std::to_string(i + 1) + " (" + std::string(unitCaption(allTravelUnits[i])) + ")";
    }
    return text;
}

// The list-population flags in the order of their members in LookupState,
// each with the section it belongs to.
std::vector<const Section*> sectionsByFlag() {
    const std::span<const Section* const> sections = parameterTable().sections;
    std::vector<const Section*> ordered(sections.begin(), sections.end());
    const LookupState state;
    std::ranges::sort(ordered, [&state](const Section* a, const Section* b) {
        return std::less<const std::int16_t*>{}(&(state.*a->flag), &(state.*b->flag));
    });
    return ordered;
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
    if (line.front() == ' ' || line.front() == '\t') {
        return line.find_first_not_of(" \t") == std::string_view::npos
                   ? "a line of blanks only"
                   : "blanks before the command";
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
    if (command == "view") {
        return runView(argument);
    }
    return "unknown command " + quoted(command);
}

void Script::runPlain(std::string_view command, std::ostream& out) {
    if (command == "show") {
        out << show() << '\n';
    } else if (command == "card") {
        const ScopedUnitView view(m_view);
        const std::int16_t wireType = m_lookup.state().WireType;
        out << settingsCard(m_window, wireType,
                            noRecommendationReason(m_window, m_lookup.table(), wireType),
                            polarityText(m_window, m_lookup.table(), wireType),
                            renderingSection(m_lookup.table(), m_lookup.state(),
                                             m_window.box(Box::Material).text()))
            << '\n';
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
    const int unit = argument ? digitArgument(*argument, 1, lastNumber(allTravelUnits)) : -1;
    if (unit < 0) {
        return unitNeeded();
    }
    m_window.chooseUnit(allTravelUnits[static_cast<std::size_t>(unit - 1)]);
    return {};
}

std::string Script::runView(std::optional<std::string_view> argument) {
    if (argument == "metric") {
        // As in the window: turning the metric view on shows the travel
        // speed in centimetres per minute.
        if (m_view != UnitView::Metric) {
            m_window.chooseUnit(TravelUnit::CentimetresPerMinute);
        }
        m_view = UnitView::Metric;
    } else if (argument == "inch") {
        m_view = UnitView::Inch;
    } else {
        return "\"view\" needs a view, metric or inch";
    }
    return {};
}

std::string Script::runSet(std::optional<std::string_view> argument) {
    // "set N TEXT": the text is everything after "set N ", blanks included.
    const std::string_view rest = argument.value_or(std::string_view{});
    const int box =
        argument ? digitArgument(rest.substr(0, rest.find(' ')), 1, lastNumber(allBoxes)) : -1;
    if (box < 0) {
        return "\"set\" needs a box number, 1 to " + std::to_string(allBoxes.size());
    }
    const std::string_view text = rest.size() > 2 ? rest.substr(2) : std::string_view{};
    // No text the window takes ends in a carriage return: such a line comes
    // from a script with CRLF line ends, and taken as it is, it would match
    // nothing and leave every setting n/a without a word.
    if (text.ends_with('\r')) {
        return "\"set\" text ends in a carriage return";
    }
    m_window.box(allBoxes[static_cast<std::size_t>(box - 1)]).setText(text);
    return {};
}

std::string Script::show() const {
    return stateJson(m_window, m_lookup.state());
}

std::string stateJson(const MemoryWindow& window, const LookupState& s) {
    using Json = nlohmann::ordered_json;
    Json json;
    json["WireType"] = s.WireType;
    static const std::vector<const Section*> flagged = sectionsByFlag();
    for (const Section* section : flagged) {
        json[std::string(section->flagName)] = s.*section->flag;
    }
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
    for (const Box which : allBoxes) {
        const MemoryChoiceBox& box = window.box(which);
        json[std::string(designName(which))] = {{"text", box.text()}, {"items", box.items()}};
    }
    json["Unit"] = static_cast<int>(window.chosenUnit());
    json["SolidWireChecked"] = window.solidWireChecked();
    json["FluxCoreChecked"] = window.fluxCoreChecked();
    // Keyed by the tables' own texts whatever the view.
    const ScopedUnitView inches(UnitView::Inch);
    json["Reason"] = noRecommendationReason(window, parameterTable(), s.WireType);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// What reading the next line of the script found.
enum class LineRead { Line, TooLong, End };

// Reads the next line, without its line feed, into `line`, which holds
// lineLimit bytes at most: a longer line is TooLong as soon as its byte
// past the limit comes, and the rest of it is never read. A last line
// without a line feed is a line. A failed read throws, as the stream
// buffer does.
LineRead readLine(std::streambuf& in, std::string& line) {
    line.clear();
    for (;;) {
        const std::streambuf::int_type c = in.sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        const char byte = std::streambuf::traits_type::to_char_type(c);
        if (byte == '\n') {
            return LineRead::Line;
        }
        if (line.size() == lineLimit) {
            return LineRead::TooLong;
        }
        if (line.size() == line.capacity()) {
            // Room doubled as the line grows, up to the limit and no more: a
            // script of short lines holds little, a long line one MiB at most.
            line.reserve(std::min(lineLimit, std::max<std::size_t>(2 * line.capacity(), 256)));
        }
        line += byte;
    }
}

}  // namespace

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    // A failed read or write ends the run: the stream buffers throw, and the
    // output stream passes on an error its buffer raises as it was raised.
    const std::ios::iostate outExceptions = out.exceptions();
    out.exceptions(std::ios::badbit);
    int status = 0;
    try {
        Script script;
        // Grows with the longest line so far, never beyond lineLimit bytes.
        std::string line;
        for (long number = 1;; ++number) {
            const LineRead read = readLine(*in.rdbuf(), line);
            if (read == LineRead::End) {
                break;
            }
            std::string problem =
                read == LineRead::TooLong
                    ? "longer than the limit of 1 MiB (" + std::to_string(lineLimit) + " bytes)"
                    : script.run(line, out);
            if (!problem.empty()) {
                if (read == LineRead::Line && line.ends_with('\r')) {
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
        err << "quorvane-drive: cannot write the output\n";
        status = 1;
    } catch (const std::system_error& error) {
        err << "quorvane-drive: " << error.what() << '\n';
        status = 1;
    } catch (const std::bad_alloc&) {
        // What is buffered is dropped: writing it could need memory too.
        err << "quorvane-drive: out of memory\n";
        status = 1;
    }
    out.exceptions(outExceptions);
    return status;
}

}  // namespace quorvane::drive
