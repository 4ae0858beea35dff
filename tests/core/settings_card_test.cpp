#include "core/settings_card.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "core/lookup.h"
#include "core/memory_window.h"
#include "core/phrase.h"
#include "core/user_steps.h"
#include "support/expected_cards.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// The lookup with a choice made and both ticks run twice, so that a travel
// speed set on the Timer2 tick shows too.
class Desk {
public:
    Desk(int wireType, const char* material, const char* thickness, const char* gas,
         const char* electrode, TravelUnit unit = TravelUnit::InchesPerMinute) {
        m_desk.switchWireType(wireType);
        m_desk.type(Box::Material, material);
        ticks();
        m_desk.type(Box::Thickness, thickness);
        m_desk.type(Box::Gas, gas);
        m_desk.type(Box::Electrode, electrode);
        m_desk.window().chooseUnit(unit);
        ticks();
    }
    void ticks() {
        m_desk.ticks();
        m_desk.ticks();
    }
    [[nodiscard]] std::string card() const {
        return settingsCard(m_desk.window(), m_desk.lookup().state().WireType);
    }
    MemoryWindow& window() { return m_desk.window(); }

private:
    MemoryDesk m_desk{parameterTable()};
};

TEST(SettingsCard, DualRow) {
    const Desk desk(solidWire, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
    EXPECT_EQ(desk.card(), test::dualRowCard);
}

TEST(SettingsCard, ShortCircuitRowInCentimetres) {
    const Desk desk(solidWire, "Steel", "22 ga", "CO2", ".030", TravelUnit::CentimetresPerMinute);
    EXPECT_EQ(desk.card(),
              "Solid Wire, Steel, 22 ga, CO2, .030\n"
              "                       Short circuit  Spray\n"
              "Volts                  16 - 17        n/a\n"
              "Amps                   40 - 50        n/a\n"
              "W.F.S. (in/min)        90 - 100       n/a\n"
              "W.F.S. (m/min)         2.3 - 2.5      n/a\n"
              "Deposition (lbs/hr)    1.09-1.21      n/a\n"
              "Deposition (kg/h)      0.49-0.55      n/a\n"
              "Travel speed (CM / M)  66.04\n");
}

TEST(SettingsCard, NaRowInMillimetres) {
    // An n/a row that still gives a travel speed.
    const Desk desk(solidWire, "Steel", "22 ga", "AR 75% / CO2 25%", ".045",
                    TravelUnit::MillimetresPerSecond);
    EXPECT_EQ(desk.card(),
              "Solid Wire, Steel, 22 ga, AR 75% / CO2 25%, .045\n"
              "                       Short circuit  Spray\n"
              "Volts                  n/a            n/a\n"
              "Amps                   n/a            n/a\n"
              "W.F.S. (in/min)        n/a            n/a\n"
              "W.F.S. (m/min)         n/a            n/a\n"
              "Deposition (lbs/hr)    n/a            n/a\n"
              "Deposition (kg/h)      n/a            n/a\n"
              "Travel speed (MM / S)  11.01\n");
}

TEST(SettingsCard, FluxCoredChoiceInEveryUnitNamesNoMaterial) {
    const struct {
        TravelUnit unit;
        const char* travelLine;
        const char* pad;  // the label column is as wide as the travel label
    } units[] = {
        {TravelUnit::InchesPerMinute, "Travel speed (I / M)  36\n", ""},
        {TravelUnit::CentimetresPerMinute, "Travel speed (CM / M)  91.44\n", " "},
        {TravelUnit::MillimetresPerSecond, "Travel speed (MM / S)  15.24\n", " "},
    };
    for (const auto& u : units) {
        // The material box says "Steel"; flux-cored wire never reads it.
        Desk desk(fluxCoredWire, "Steel", "3/8", "CO2", ".094", u.unit);
        desk.window().box(Box::Material).setText("Steel");
        const std::string pad = u.pad;
        EXPECT_EQ(desk.card(),
                  "Flux Core, 3/8, CO2, .094\n"
                  "                      " +
                      pad + "Short circuit  Spray\n" + "Volts                 " + pad +
                      "29 - 30        n/a\n" + "Amps                  " + pad +
                      "340 - 360      n/a\n" + "W.F.S. (in/min)       " + pad +
                      "340 - 360      n/a\n" + "W.F.S. (m/min)        " + pad +
                      "8.6 - 9.1      n/a\n" + "Deposition (lbs/hr)   " + pad +
                      "31.63-33.49    n/a\n" + "Deposition (kg/h)     " + pad +
                      "14.35-15.19    n/a\n" + u.travelLine)
            << unitCaption(u.unit);
    }
}

TEST(SettingsCard, TheFirstLineHoldsTheBoxTextsExactly) {
    Desk desk(solidWire, "Stainless", "12 ga", "HE + AR + CO2", ".035");
    EXPECT_EQ(desk.card().substr(0, desk.card().find('\n')),
              "Solid Wire, Stainless, 12 ga, HE + AR + CO2, .035");
    desk.window().box(Box::Thickness).setText("  typed  ");
    desk.ticks();
    const std::string card = desk.card();
    EXPECT_EQ(card.substr(0, card.find('\n')),
              "Solid Wire, Stainless,   typed  , HE + AR + CO2, .035");
    EXPECT_NE(card.find("Volts                 n/a            n/a\n"), std::string::npos) << card;
}

std::vector<std::string> linesOf(const std::string& card) {
    std::vector<std::string> lines;
    std::istringstream in(card);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The cells of a table line: the texts between runs of two or more blanks,
// with where each starts.
std::vector<std::pair<std::size_t, std::string>> cellsOf(const std::string& line) {
    std::vector<std::pair<std::size_t, std::string>> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
        if (at == line.size()) {
            break;
        }
        const std::size_t end = line.find("  ", at);
        cells.emplace_back(at, line.substr(at, end - at));
        at = end == std::string::npos ? line.size() : end;
    }
    return cells;
}

// The card's lines after the first line up: the header's two titles and each
// line's values start at the same columns.
void expectAlignedColumns(const std::vector<std::string>& lines, const std::string& key) {
    std::vector<std::size_t> columns;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_NE(lines[i].back(), ' ') << key << ", line " << i + 1;
        const auto cells = cellsOf(lines[i]);
        const std::size_t expected = i == 1 ? 2 : i == 8 ? 2 : 3;
        ASSERT_EQ(cells.size(), expected) << key << ": " << lines[i];
        // Header: the two column titles; others: label and values.
        const std::size_t first = i == 1 ? 1 : 0;
        if (columns.empty()) {
            columns = {cells[1 - first].first, cells[2 - first].first};
        }
        for (std::size_t c = 1 - first; c < cells.size(); ++c) {
            EXPECT_EQ(cells[c].first, columns[c - (1 - first)]) << key << ": " << lines[i];
        }
    }
}

// For every row in every unit: the card is nine lines ending in "\n", no line
// ends in a blank, the columns start at the same place on every line, and the
// metric lines read "n/a" exactly where the shown texts do.
TEST(SettingsCard, EveryRowInEveryUnitGivesAnAlignedCard) {
    const ParameterTable& table = parameterTable();
    constexpr std::array units{TravelUnit::InchesPerMinute, TravelUnit::CentimetresPerMinute,
                               TravelUnit::MillimetresPerSecond};
    for (const Section* section : table.sections) {
        const int wireType = section->fluxCored() ? fluxCoredWire : solidWire;
        for (const ParameterRow& row : section->rows) {
            const std::string gas(section->keyHasGas ? row.gas : "ARGON");
            const std::string thickness(row.thickness);
            const std::string electrode(row.electrode);
            const std::string key =
                std::string(section->name) + " " + thickness + " / " + gas + " / " + electrode;
            for (const TravelUnit unit : units) {
                const Desk desk(wireType, std::string(section->material).c_str(), thickness.c_str(),
                                gas.c_str(), electrode.c_str(), unit);
                const std::string card = desk.card();
                ASSERT_EQ(card.back(), '\n') << key;
                const auto lines = linesOf(card);
                ASSERT_EQ(lines.size(), 9U) << key;
                expectAlignedColumns(lines, key);
                const auto sc = [&](std::size_t line) { return cellsOf(lines[line])[1].second; };
                const auto sp = [&](std::size_t line) { return cellsOf(lines[line])[2].second; };
                // Lines 5 and 7 (m/min, kg/h) read "n/a" where 4 and 6 do.
                for (const std::size_t metric : {std::size_t{5}, std::size_t{7}}) {
                    EXPECT_EQ(sc(metric) == "n/a", sc(metric - 1) == "n/a") << key;
                    EXPECT_EQ(sp(metric) == "n/a", sp(metric - 1) == "n/a") << key;
                }
                EXPECT_EQ(sc(2), std::string(row.voltsSC)) << key;
                EXPECT_EQ(sp(4), std::string(row.wireFeedSP)) << key;
            }
        }
    }
}

// A translation whose labels and column heading carry letters of more than
// one byte: the card counts characters, so its columns still line up where
// a welder reads them in fixed-width type.
std::string accented(std::string_view context, std::string_view text) {
    if (context != "Settings card") {
        return std::string(text);
    }
    if (text == "Deposition (lbs/hr)") {
        return "Deposición (lbs/hr)";
    }
    if (text == "Short circuit") {
        return "Court-circuit à l\u2019arc";
    }
    if (text == "Volts") {
        return "Tensión";
    }
    return std::string(text);
}

std::size_t characterColumn(const std::string& line, std::size_t byteOffset) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < byteOffset; ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0U) != 0x80U) {
            ++column;
        }
    }
    return column;
}

TEST(SettingsCard, ColumnsLineUpInCharactersUnderATranslation) {
    useTranslation(&accented);
    const Desk desk(solidWire, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
    const std::string card = desk.card();
    useTranslation(nullptr);
    ASSERT_NE(card.find("Deposición (lbs/hr)"), std::string::npos) << card;
    const std::vector<std::string> lines = linesOf(card);
    // Lines 2 to 7: a label, the short-circuit figure, the spray figure.
    std::vector<std::size_t> shortCircuit;
    std::vector<std::size_t> spray;
    for (std::size_t i = 2; i < 8; ++i) {
        const auto cells = cellsOf(lines[i]);
        ASSERT_EQ(cells.size(), 3U) << lines[i];
        shortCircuit.push_back(characterColumn(lines[i], cells[1].first));
        spray.push_back(characterColumn(lines[i], cells[2].first));
    }
    for (std::size_t i = 1; i < shortCircuit.size(); ++i) {
        EXPECT_EQ(shortCircuit[i], shortCircuit[0]) << card;
        EXPECT_EQ(spray[i], spray[0]) << card;
    }
    // The heading's spray column starts where the spray figures do.
    const std::size_t sprayHeading = lines[1].rfind("Spray");
    EXPECT_EQ(characterColumn(lines[1], sprayHeading), spray[0]) << card;
}

}  // namespace
}  // namespace quorvane
