/*
 * Runs the driver as a child process on small scripts and compares its exit status, output and
 * error text with exact expectations. A script goes through drive() to the binary, and what comes
 * back is kept in a DriverRun, whose shows() turns the printed lines into JSON for the tests to
 * pick apart. Each run is a new process, so the tests share no driver state. Scripts choose the
 * wire or material, tick so that the lists are installed, fill the other boxes and tick again
 * before they show. The last test works out the settings of every table row with formulas of its
 * own and checks them in all units.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/lookup_state.h"
#include "drive/arguments.h"
#include "drive/script.h"
#include "drive/utf8.h"
#include "support/expected_cards.h"
#include "support/process.h"
#include "tables/sections.h"
#include "version.h"

namespace quorvane::drive {
namespace {

using Json = nlohmann::json;

// What one run of the driver left behind. The status starts at -1, which no test expects, so a
// result that was never filled in can't pass for a good run.
struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
    // Parses one JSON value for each output line, in the order of the script's show commands. It
    // suits only output made by show alone: a card's lines or its empty line are not JSON, and
    // Json::parse throws on them, which fails the test.
    [[nodiscard]] std::vector<Json> shows() const {
        std::vector<Json> all;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            all.push_back(Json::parse(line));
        }
        return all;
    }
};

// Runs the real driver binary with the script on its standard input.
DriverRun drive(const std::string& script) {
    // The path is a macro set by the build, so the tests run the binary that was built with them.
    // The result keeps the status and the two texts but not the signal fields; tests that need
    // those call runProgram themselves.
    const test::ProcessResult run = test::runProgram(QUORVANE_DRIVE_PATH, {.input = script});
    return {run.status, run.out, run.err};
}

// Walks through the commands of one session and takes four snapshots: after a full choice, after a
// change of unit, right after a change of wire type, and after the return to solid wire. The
// comment line and the empty line in the script must print nothing, or the count of four would not
// hold.
TEST(Drive, ExampleScript) {
    const DriverRun run = drive(
        "# steel, 22 ga, CO2, .030\n"
        "set 1 Steel\n"
        "tick\n"
        "\n"
        "set 2 22 ga\nset 3 CO2\nset 4 .030\n"
        "tick\nshow\n"
        "unit 3\ntick1\nshow\n"
        "wire 2\nshow\n"
        "tick\nwire 1\ntick\nshow\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto shows = run.shows();
    // An assertion and not an expectation, because the code below indexes the snapshots and would
    // read past the end of a shorter list.
    ASSERT_EQ(shows.size(), 4U);

    const Json& first = shows[0];
    // The keys but the sections' flags, which stand between WireType and
    // GasIndex.
    const std::vector<std::string> keys{"WireType",
                                        "GasIndex",
                                        "DepRateCon",
                                        "DepRatelowSC",
                                        "DepRatehighSC",
                                        "DepRatelowSP",
                                        "DepRatehighSP",
                                        "DepRateLowSCtotal",
                                        "DepRatehighSCtotal",
                                        "DepRatelowSPtotal",
                                        "DepRatehighSPtotal",
                                        "TravelSpeed",
                                        "VoltsSC",
                                        "AmpsSC",
                                        "WireFeedSC",
                                        "TravelSpeedText",
                                        "VoltsSP",
                                        "AmpsSP",
                                        "WireFeedSP",
                                        "DepRateSCText",
                                        "DepRateSPText",
                                        "Combo1",
                                        "Combo2",
                                        "Combo3",
                                        "Combo4",
                                        "Unit",
                                        "SolidWireChecked",
                                        "FluxCoreChecked",
                                        "Reason"};
    // The keys come in this order on the line itself.
    std::size_t at = 0;
    // The raw text is searched because nlohmann::json keeps its keys sorted, so the order on the
    // line is gone after parsing. Each search begins where the last key was found, so a key that
    // comes too early is missed. The closing quote and colon keep "TravelSpeed" from matching
    // "TravelSpeedText".
    for (const std::string& key : keys) {
        const std::size_t found = run.out.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    const std::size_t wireType = run.out.find("\"WireType\":");
    const std::size_t gasIndex = run.out.find("\"GasIndex\":");
    // The flag names are taken from the table and not written out here, so a new section is
    // covered without a change to this test. A flag's place on the line is checked only against
    // its two neighbours, not against the other flags.
    for (const Section* section : parameterTable().sections) {
        const std::size_t found = run.out.find("\"" + std::string(section->flagName) + "\":");
        ASSERT_NE(found, std::string::npos) << section->flagName;
        EXPECT_GT(found, wireType) << section->flagName;
        EXPECT_LT(found, gasIndex) << section->flagName;
    }
    // All the listed keys and flags were found above, so an equal count proves that the object has
    // no others. A key added to show has to be added to the list as well.
    EXPECT_EQ(first.size(), keys.size() + parameterTable().sections.size());
    EXPECT_EQ(first["WireType"], solidWire);
    EXPECT_EQ(first["Comb2CountSteel"], listsInstalled);
    EXPECT_EQ(first["DepRateCon"], 4956);
    // The total is already rounded to two decimals: 60 * 90 / 4956 is 1.0896, and the key must
    // hold exactly 1.09. The high end of the feed gives 60 * 100 / 4956 = 1.2107, the 1.21 in the
    // deposition text below.
    EXPECT_EQ(first["DepRateLowSCtotal"], 1.09);
    EXPECT_EQ(first["TravelSpeed"], 26);
    EXPECT_EQ(first["VoltsSC"], "16 - 17");
    EXPECT_EQ(first["WireFeedSC"], "90 - 100");
    EXPECT_EQ(first["TravelSpeedText"], "26");
    EXPECT_EQ(first["DepRateSCText"], "1.09-1.21  lbs/hr");
    EXPECT_EQ(first["DepRateSPText"], "n/a");
    EXPECT_EQ(first["Combo1"]["text"], "Steel");
    // The materials of the table's list of sections (the tables' tests pin them).
    EXPECT_EQ(first["Combo1"]["items"],
              Json(std::vector<std::string>(parameterTable().materials.begin(),
                                            parameterTable().materials.end())));
    EXPECT_EQ(first["Combo4"]["items"], Json::array({".030", ".035", ".045", ".063"}));
    EXPECT_EQ(first["Unit"], 1);
    EXPECT_EQ(first["SolidWireChecked"], true);
    EXPECT_EQ(first["FluxCoreChecked"], false);
    EXPECT_EQ(first["Reason"], "") << "a choice with settings needs no reason";

    EXPECT_EQ(shows[1]["Unit"], 3);
    // 26 * 2.54 / 6 is 11.0067, rounded to two decimals. The script runs only tick1 between the
    // change of unit and this snapshot, so that tick alone is enough to rewrite the travel text.
    EXPECT_EQ(shows[1]["TravelSpeedText"], "11.01");
    // No tick has run since "wire 2", so this snapshot separates what changes at once, the wire
    // type and its two check marks, from what waits for a tick.
    EXPECT_EQ(shows[2]["WireType"], fluxCoredWire);
    EXPECT_EQ(shows[2]["SolidWireChecked"], false);
    EXPECT_EQ(shows[2]["FluxCoreChecked"], true);
    EXPECT_EQ(shows[2]["VoltsSC"], "16 - 17") << "the lists and outputs follow at the next tick";

    // Back to solid wire with the flux-cored lists installed and no material:
    // no settings, the flux-cored lists kept.
    const Json& back = shows[3];
    EXPECT_EQ(back["comb2flux"], listsInstalled);
    EXPECT_EQ(back["Combo1"]["text"], "Please Specify");
    EXPECT_EQ(back["Combo1"]["items"], Json::array({"Steel"}));
    for (const char* field : {"VoltsSC", "AmpsSC", "WireFeedSC", "VoltsSP", "AmpsSP", "WireFeedSP",
                              "DepRateSCText", "DepRateSPText"}) {
        EXPECT_EQ(back[field], "n/a") << field;
    }
    // A speed of 0 stands for no recommendation, so the number reads 0 while its text reads "n/a".
    // The 4956 checked below comes from the first lookup, since a choice that matches no row
    // doesn't clear that value.
    EXPECT_EQ(back["TravelSpeed"], 0);
    EXPECT_EQ(back["TravelSpeedText"], "n/a");
    EXPECT_EQ(back["DepRateCon"], 4956) << "the stored live values stay";
}

// The card is the lookup's own; the driver prints it with an empty line after
// it, between what other commands print.
TEST(Drive, CardPrintsTheSettingsCardAndAnEmptyLine) {
    // The first card has both short-circuit and spray settings, the second only short circuit, so
    // both shapes of card are printed in one run. The change of wire between them needs its own
    // tick before the new boxes are set.
    const DriverRun run = drive(
        "set 1 Steel\ntick\nset 2 1/8\nset 3 AR 98% / CO2 2%\nset 4 .035\ntick\n"
        "card\nwire 2\ntick\nset 2 3/8\nset 3 CO2\nset 4 .094\nunit 2\ntick\ntick\ncard\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole output is compared, so the blanks that line up the columns count too. On the
    // second card 340 in/min times 0.0254 is 8.636, shown as 8.6 m/min, and 31.63 lbs/hr times
    // 0.4536 is 14.35 kg/h. The unit is 2, so 36 inches appear as 91.44.
    EXPECT_EQ(run.out, std::string(test::dualRowCard) + std::string(test::solidWirePolarityLine) +
                           "\n"
                           "Flux Core, 3/8, CO2, .094\n"
                           "                       Short circuit  Spray\n"
                           "Volts                  29 - 30        n/a\n"
                           "Amps                   340 - 360      n/a\n"
                           "W.F.S. (in/min)        340 - 360      n/a\n"
                           "W.F.S. (m/min)         8.6 - 9.1      n/a\n"
                           "Deposition (lbs/hr)    31.63-33.49    n/a\n"
                           "Deposition (kg/h)      14.35-15.19    n/a\n"
                           "Travel speed (CM / M)  91.44\n"
                           "Polarity: DCEP (electrode positive) for most gas-shielded wire; "
                           "check the wire's label\n"
                           "\n");

    const DriverRun bad = drive("card me\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "quorvane-drive: line 1: \"card\" takes no argument\n");
}

// The driver is a machine interface: its figures are written with "." and
// its texts in English whatever the locale it runs in.
TEST(Drive, WritesTheSameInEveryLocale) {
    // Unit 3 gives the travel speed decimals as well, so both show and card have figures in which
    // a locale's decimal comma would be seen.
    const std::string script =
        "set 1 Steel\ntick\nset 2 1/8\nset 3 AR 98% / CO2 2%\nset 4 .035\nunit 3\ntick\n"
        "show\ncard\n";
    const DriverRun english = drive(script);
    ASSERT_EQ(english.status, 0) << english.err;
    // Three variables are set because they act at different points: LC_ALL overrides LANG and the
    // single categories, and LANGUAGE picks the message catalogue. Setting one alone could leave
    // the formatting or the wording untested.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8"}) {
        const test::ProcessResult run = test::runProgram(
            QUORVANE_DRIVE_PATH,
            {.environment = {{"LANGUAGE", locale}, {"LC_ALL", locale}, {"LANG", locale}},
             .input = script});
        EXPECT_EQ(run.status, 0) << locale;
        EXPECT_EQ(run.out, english.out) << locale;
    }
    // Equal outputs alone would also hold if every run wrote the figures wrongly in the same way,
    // so the reference run is checked for a decimal point.
    EXPECT_NE(english.out.find("4.81-5.13"), std::string::npos) << english.out;
}

// `view metric` prints the card in the metric view and chooses CM / M, as
// the window's Metric Units does; `set` still takes the keys, `show` still
// shows them, and `view inch` gives the card as before.
TEST(Drive, ViewChangesTheCardAndNotTheKeys) {
    const std::string choice =
        "set 1 Steel\ntick\nset 2 1/8\nset 3 AR 98% / CO2 2%\nset 4 .035\ntick\n";
    const DriverRun shown = drive(choice + "show\nview metric\ntick\nshow\n");
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto shows = shown.shows();
    ASSERT_EQ(shows.size(), 2U);
    EXPECT_EQ(shows.at(1)["Unit"], 2);
    EXPECT_EQ(shows.at(1)["TravelSpeedText"], "66.04");
    // Takes a copy of the first snapshot and changes just the two values that the metric view may
    // alter. Comparing whole objects then proves that every other key, the box texts and lists
    // included, stayed the same.
    auto inch = shows.at(0);
    inch["Unit"] = 2;
    inch["TravelSpeedText"] = "66.04";
    EXPECT_EQ(shows.at(1), inch) << "the keys and the outputs are the tables' texts";
    // There is no tick between "view inch" and the second card, so the view must take effect on
    // the card at once. The unit's text, in contrast, gets its tick after "view metric".
    const DriverRun run = drive(choice + "view metric\ntick\ncard\nview inch\ncard\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Each size is converted and then rounded: 1/8 inch is 3.175 mm and reads 3.2, .035 is 0.889
    // and reads 0.9. A feed of 280 in/min is 7.112 m/min and reads 7.1, and 4.81 lbs/hr is 2.18
    // kg/h. The metric rows stand above the inch rows, the reverse of the inch view.
    const std::string metricCard =
        "Solid Wire, Steel, 3.2 mm, AR 98% / CO2 2% (M12), 0.9 mm\n"
        "                       Short circuit  Spray\n"
        "Volts                  21 - 22        23 - 24\n"
        "Amps                   160 - 170      160 - 170\n"
        "W.F.S. (m/min)         7.1 - 7.6      8.1 - 8.6\n"
        "W.F.S. (in/min)        280 - 300      320 - 340\n"
        "Deposition (kg/h)      2.18-2.33      2.48-2.63\n"
        "Deposition (lbs/hr)    4.81-5.13      5.46-5.79\n"
        "Travel speed (CM / M)  66.04\n" +
        std::string(test::solidWirePolarityLine) + "\n";
    // Cuts out a piece as long as the expected card, since the inch card follows it in the output.
    // If the heading is missing, find returns npos and substr throws, which fails the test.
    EXPECT_EQ(run.out.substr(run.out.find("Solid Wire, Steel, 3.2 mm"), metricCard.size()),
              metricCard);
    EXPECT_NE(run.out.find("Solid Wire, Steel, 1/8, AR 98% / CO2 2%, .035\n"), std::string::npos);

    // The metric texts are no keys: a set of one matches nothing.
    const DriverRun typed = drive(choice + "view metric\nset 2 3.2 mm\ntick\nshow\n");
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.shows().at(0)["VoltsSC"], "n/a");

    // The word must match exactly: a missing view, a blank after it, a capital letter and an
    // unknown name are all refused with the same message and status 2.
    for (const char* bad : {"view", "view metric ", "view Metric", "view mm"}) {
        const DriverRun refused = drive(std::string(bad) + "\n");
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.err, "quorvane-drive: line 1: \"view\" needs a view, metric or inch\n")
            << bad;
    }
}

// Scripts written for the mix's former wording keep working: the card shows
// the text as set, with the same settings.
TEST(Drive, TheFormerWordingOfTheMixGivesTheSameSettings) {
    // Builds two scripts that differ only in the gas text and the last command, so any difference
    // in the results comes from the wording of the mix.
    const auto script = [](const char* gas, const char* last) {
        return std::string("set 1 Steel\ntick\nset 2 1/8\nset 3 ") + gas + "\nset 4 .035\ntick\n" +
               last + "\n";
    };
    const DriverRun offered = drive(script("AR 98% / CO2 2%", "show"));
    const DriverRun former = drive(script("AR 2% / CO2 98%", "show"));
    ASSERT_EQ(offered.status, 0) << offered.err;
    ASSERT_EQ(former.status, 0) << former.err;
    auto shown = former.shows().at(0);
    EXPECT_EQ(shown["Combo3"]["text"], "AR 2% / CO2 98%");
    // The text of the box is the one permitted difference. With it made equal, the comparison of
    // the whole objects covers all settings, the stored values and the empty reason.
    shown["Combo3"]["text"] = "AR 98% / CO2 2%";
    EXPECT_EQ(shown, offered.shows().at(0));

    const DriverRun card = drive(script("AR 2% / CO2 98%", "card"));
    ASSERT_EQ(card.status, 0) << card.err;
    std::string expected =
        std::string(test::dualRowCard) + std::string(test::solidWirePolarityLine);
    // 15 is the length of "AR 98% / CO2 2%", so the whole text is replaced and nothing around it.
    // It is the first occurrence, in the heading of the card, that has to show the text as it was
    // set.
    expected.replace(expected.find("AR 98% / CO2 2%"), 15, "AR 2% / CO2 98%");
    EXPECT_EQ(card.out, expected + "\n");
}

// `show` says why the choice has no recommendation, as the window's message
// line does, and nothing while it has one; `card` ends with the same words.
TEST(Drive, ShowsWhyAChoiceHasNoRecommendation) {
    // A script that sets up a choice and the reason that must follow from it. An empty reason
    // stands for a choice that has settings.
    struct Case {
        const char* script;
        const char* reason;
    };
    // The cases go from nothing chosen to a complete choice without a row. Texts are matched
    // exactly, so "steel" and "0.035" are not accepted but lead to a suggestion. The last case
    // sets its boxes without a tick after them and still expects the electrode to be asked for, so
    // the reason follows the boxes as they stand and not as they were at the last tick.
    const std::vector<Case> cases{
        {"", "Choose the material type."},
        {"set 1 steel\ntick\n",
         R"(Material Type: "steel" is not in the list. Did you mean "Steel"?)"},
        {"set 1 Steel\ntick\nset 1 Steel\ntick\n", "Choose the material thickness."},
        {"set 1 Steel\ntick\nset 1 Steel\nset 2 22 ga\nset 3 CO2\nset 4 0.035\ntick\n",
         R"(Electrode size: "0.035" is not in the list. Did you mean ".035"?)"},
        {"set 1 Aluminum\ntick\nset 2 1/4\nset 4 .035\ntick\n",
         "No settings for 1/4 aluminum with .035 wire. This thickness has settings for .052 and "
         ".063."},
        {"set 1 Aluminum\ntick\nset 2 1/4\nset 4 .052\ntick\n", ""},
        {"wire 2\ntick\nset 2 3/32\nset 3 None\n", "Choose the electrode size."},
    };
    for (const Case& c : cases) {
        const DriverRun run = drive(std::string(c.script) + "show\ncard\n");
        ASSERT_EQ(run.status, 0) << run.err;
        // The JSON is a single line, because line feeds within texts are escaped. The first line
        // feed therefore ends the show, and everything after it is the card.
        const std::string show = run.out.substr(0, run.out.find('\n'));
        EXPECT_EQ(Json::parse(show)["Reason"], c.reason) << c.script;
        const std::string card = run.out.substr(show.size() + 1);
        if (std::string(c.reason).empty()) {
            EXPECT_EQ(card.find("No settings"), std::string::npos) << card;
        } else {
            // The reason has to be the last line of the card, followed only by the empty line that
            // the driver adds, hence the two line feeds.
            EXPECT_TRUE(card.ends_with(std::string(c.reason) + "\n\n")) << card;
        }
    }
}

TEST(Drive, StartsWithStartUpDone) {
    // Tells the two ticks apart. The boxes and the settings are filled in before any command runs,
    // but the travel text is still empty. It stays empty through tick2 and turns to "n/a" only
    // with tick1, so that is the tick that writes it.
    const DriverRun run = drive("show\ntick2\nshow\ntick1\nshow\n");
    ASSERT_EQ(run.status, 0);
    const auto shows = run.shows();
    ASSERT_EQ(shows.size(), 3U);
    EXPECT_EQ(shows[0]["Combo2"]["text"], "Please Specify");
    EXPECT_EQ(shows[0]["VoltsSC"], "n/a");
    EXPECT_EQ(shows[0]["TravelSpeedText"], "");
    EXPECT_EQ(shows[1]["TravelSpeedText"], "");
    EXPECT_EQ(shows[2]["TravelSpeedText"], "n/a");
}

// Each section, opened through the driver, shows its list flag set: exactly
// one of the flags that show prints is 1, and a different one for each
// section, so a section whose flag show leaves out fails here.
TEST(Drive, ShowsTheListFlagOfEverySection) {
    std::vector<std::string> flags;
    for (const Section* section : parameterTable().sections) {
        flags.emplace_back(section->flagName);
    }
    std::vector<std::string> set;
    for (const Section* section : parameterTable().sections) {
        // Opens the section the way a user would: flux-cored wire by its wire type alone, solid
        // wire by its material. Each section gets a process of its own, because flags set for an
        // earlier section would otherwise be counted too.
        const std::string open = section->fluxCored()
                                     ? std::string("wire 2\n")
                                     : "wire 1\nset 1 " + std::string(section->material) + "\n";
        const DriverRun run = drive(open + "tick\nshow\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const Json shown = run.shows().at(0);
        std::vector<std::string> installed;
        for (const std::string& flag : flags) {
            // The check must come before the lookup below, since the [] operator of a const JSON
            // object is undefined for a key that is not there.
            ASSERT_TRUE(shown.contains(flag)) << flag;
            if (shown[flag] == listsInstalled) {
                installed.push_back(flag);
            }
        }
        ASSERT_EQ(installed.size(), 1U) << section->name;
        set.push_back(installed.front());
    }
    // Sorting puts equal names side by side, which is the only place where adjacent_find sees
    // them. Two sections that set the same flag would end up as neighbours and fail the test.
    std::sort(set.begin(), set.end());
    EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end());
}

// Exactly one blank after the box number separates it from the text, and all that follows is kept.
// So "set 2   two" begins with two blanks, and "set 2" with or without a trailing blank empties
// the box. Quotes, backslashes, tabs and control characters must also come back unchanged through
// the JSON escapes.
TEST(Drive, SetKeepsTheTextExactly) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"set 2 22 ga", "22 ga"},
        {"set 2   two  blanks  ", "  two  blanks  "},
        {"set 2", ""},
        {"set 2 ", ""},
        {"set 2 \xc3\xa9\xe2\x80\x94\xf0\x9f\x94\xa5", "\xc3\xa9\xe2\x80\x94\xf0\x9f\x94\xa5"},
        {"set 2 \"quoted\" \\ back\tslash", "\"quoted\" \\ back\tslash"},
        {"set 2 # not a comment", "# not a comment"},
        {"set 2 22\rga", "22\rga"},
        {"set 2 \x1b[2J", "\x1b[2J"},
    };
    // The scripts have no tick between set and show, so the text of a box must be visible as soon
    // as it is set.
    for (const auto& c : cases) {
        const DriverRun run = drive(std::string(c.line) + "\nshow\n");
        ASSERT_EQ(run.status, 0) << c.line << ": " << run.err;
        EXPECT_EQ(run.shows().at(0)["Combo2"]["text"], c.text) << c.line;
    }
}

// A line of up to 1 MiB is read whole; the byte past that ends the run with
// one message naming the line, without reading the rest.
TEST(Drive, LinesUpToTheLimit) {
    const std::string limitMessage = "longer than the limit of 1 MiB (1048576 bytes)";
    // "set 1 " takes 6 bytes, so this text makes a line of exactly the limit. The line feed is not
    // counted, as the first run below shows by succeeding.
    const std::string text(lineLimit - 6, 'x');
    const DriverRun good = drive("set 1 " + text + "\ntick\nshow\n");
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.shows().at(0)["Combo1"]["text"], text);

    const DriverRun lastLine = drive("tick\nset 1 " + text);
    EXPECT_EQ(lastLine.status, 0) << "a last line without a line feed: " << lastLine.err;

    // A line at the limit is still read whole and judged as a command, so the error is the unknown
    // word and not the length.
    const DriverRun word = drive(std::string(lineLimit, 'x') + "\n");
    EXPECT_EQ(word.status, 2);
    EXPECT_LT(word.err.size(), 200U) << "the message quotes a long word shortened";
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix. The shortened word after it is left open.
    EXPECT_EQ(word.err.rfind("quorvane-drive: line 1: unknown command", 0), 0U) << word.err;

    // Each script has one line past the limit, at a different number, so the message must count
    // the lines before it. The carriage return case adds a single byte to a line that would just
    // fit.
    const struct {
        const char* what;
        std::string script;
        const char* line;
    } tooLong[] = {
        {"one byte over", "set 1 " + text + "x\nshow\n", "1"},
        {"over, with no line feed", "show\n" + std::string(lineLimit + 1, 'x'), "2"},
        {"a carriage return counts", "tick\ntick\nset 1 " + text + "\r\n", "3"},
        {"50 MB of NUL bytes", "show\n" + std::string(std::size_t{50} << 20, '\0'), "2"},
    };
    for (const auto& c : tooLong) {
        const DriverRun run = drive(c.script);
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.err,
                  "quorvane-drive: line " + std::string(c.line) + ": " + limitMessage + "\n")
            << c.what;
        // The line must not be cut to the limit and used all the same: no output may show the
        // first box filled with the long text.
        EXPECT_EQ(run.out.find("\"Combo1\":{\"text\":\"xx"), std::string::npos) << c.what;
    }
}

// Each case is a line and the message it must give after the program name and the line number.
// Some lines have more than one fault, and these fix which is reported: invalid UTF-8 comes before
// the carriage return in a set text, and it is found even inside a comment. The hint about CRLF is
// added only if the line ends in a carriage return.
TEST(Drive, BadInputStopsWithStatusTwoAndNamesTheLine) {
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"frobnicate", "unknown command \"frobnicate\""},
        {"Tick", "unknown command \"Tick\""},
        {"tick 2", "\"tick\" takes no argument"},
        {"tick ", "\"tick\" takes no argument"},
        {"show me", "\"show\" takes no argument"},
        {"wire", "\"wire\" needs a wire type, 1 or 2"},
        {"wire 3", "\"wire\" needs a wire type, 1 or 2"},
        {"wire 0", "\"wire\" needs a wire type, 1 or 2"},
        {"wire 1 2", "\"wire\" needs a wire type, 1 or 2"},
        {"wire -1", "\"wire\" needs a wire type, 1 or 2"},
        {"unit 0", "\"unit\" needs a unit, 1 (I / M), 2 (CM / M) or 3 (MM / S)"},
        {"unit 4", "\"unit\" needs a unit, 1 (I / M), 2 (CM / M) or 3 (MM / S)"},
        {"unit", "\"unit\" needs a unit, 1 (I / M), 2 (CM / M) or 3 (MM / S)"},
        {"set 5 x", "\"set\" needs a box number, 1 to 4"},
        {"set 0 x", "\"set\" needs a box number, 1 to 4"},
        {"set", "\"set\" needs a box number, 1 to 4"},
        {"set x", "\"set\" needs a box number, 1 to 4"},
        {"set 12 x", "\"set\" needs a box number, 1 to 4"},
        {"set 1 \xff", "not valid UTF-8"},
        // A command starts the line.
        {" tick", "blanks before the command"},
        {"\tshow", "blanks before the command"},
        {"  # a comment", "blanks before the command"},
        {" ", "a line of blanks only"},
        {" \t ", "a line of blanks only"},
        {" tick\r", "blanks before the command (CRLF line ends?)"},
        // No text ends in a carriage return; in the middle it is kept.
        {"set 1 Steel\r", "\"set\" text ends in a carriage return (CRLF line ends?)"},
        {"set 2 \r", "\"set\" text ends in a carriage return (CRLF line ends?)"},
        {"set 2 a\r\r", "\"set\" text ends in a carriage return (CRLF line ends?)"},
        {"set 2\r", "\"set\" needs a box number, 1 to 4 (CRLF line ends?)"},
        {"\xc0\xaf", "not valid UTF-8"},
        {"# a comment \xed\xa0\x80", "not valid UTF-8"},
        // What cannot be printed is shown escaped; a carriage return at the
        // end of the line also gets a hint.
        {"tick\r", R"(unknown command "tick\r" (CRLF line ends?))"},
        {"\r", R"(unknown command "\r" (CRLF line ends?))"},
        {"wire 3\r", "\"wire\" needs a wire type, 1 or 2 (CRLF line ends?)"},
        {"set 1 \xff\r", "not valid UTF-8 (CRLF line ends?)"},
        {"ti\rck", R"(unknown command "ti\rck")"},
        {"frob\x1b[2J\x1b]0;title\x07", R"(unknown command "frob\x1b[2J\x1b]0;title\x07")"},
        {"\x7f\x01\tx", R"(unknown command "\x7f\x01\tx")"},
        {"\xc2\x9b"
         "2J",
         R"(unknown command "\u009b2J")"},
        {"back\\slash\"quote", R"(unknown command "back\\slash\"quote")"},
        {"\xc3\xa9t\xc3\xa9", "unknown command \"\xc3\xa9t\xc3\xa9\""},
        // A long word is cut at a character, never inside one.
        {std::string(39, 'x') + "\xc3\xa9" + "tail",
         "unknown command \"" + std::string(39, 'x') + "...\""},
        {std::string(40, '\x1b') + "more", "unknown command \"" +
                                               [] {
                                                   // The word is cut after 40 bytes of input, counted
                                                   // before escaping. Forty ESC bytes are thus all
                                                   // shown, as 160 characters, and only "more" is
                                                   // dropped. In the case above this one, the two-byte
                                                   // letter would take bytes 40 and 41, so the cut
                                                   // falls back to 39.
                                                   std::string escapes;
                                                   for (int i = 0; i < 40; ++i) {
                                                       escapes += "\\x1b";
                                                   }
                                                   return escapes;
                                               }() +
                                               "...\""},
    };
    for (const auto& c : cases) {
        // Two good lines first, one of which prints; the bad one is line 3.
        const DriverRun run = drive("tick\nshow\n" + c.line + "\nshow\n");
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, "quorvane-drive: line 3: " + c.message + "\n") << c.line;
        // One show stands before the bad line and one after it. A count of one means that the
        // output of the first was not lost with the error and that the script went no further.
        EXPECT_EQ(run.shows().size(), 1U) << "what came before is flushed, nothing after";
    }
}

// A run of the driver with its input and output set up, the status it must
// end with and the one message it must print.
struct ProcessCase {
    const char* what;
    test::ProcessSetup setup;
    int status;
    // The entire error output, so an empty string means that the run must print no message at all.
    const char* message;
};

// A read or write that fails is a failure: one line naming it, status 1.
TEST(Drive, InputAndOutputErrorsAreReported) {
    // A directory can be opened but not read, and /dev/full refuses every write, which gives each
    // failure without special rights. When an output error and a bad line meet, the output error
    // decides the status, because the earlier show is written before the bad line is reported. A
    // run that prints nothing succeeds even with its output closed.
    const ProcessCase cases[] = {
        {"a directory as input",
         {.inputPath = "/"},
         1,
         "quorvane-drive: cannot read standard input: Is a directory\n"},
        {"a full device as output",
         {.input = "tick\nshow\n", .outputPath = "/dev/full"},
         1,
         "quorvane-drive: cannot write to standard output: No space left on device\n"},
        {"output closed",
         {.input = "tick\nshow\n", .closeOutput = true},
         1,
         "quorvane-drive: cannot write to standard output: Bad file descriptor\n"},
        {"the write error first, before a bad line",
         {.input = "show\nfrob\n", .outputPath = "/dev/full"},
         1,
         "quorvane-drive: cannot write to standard output: No space left on device\n"},
        {"nothing to write, output closed", {.input = "tick\n", .closeOutput = true}, 0, ""},
        {"nothing to write, a full device", {.input = "tick\n", .outputPath = "/dev/full"}, 0, ""},
    };
    for (const auto& c : cases) {
        const test::ProcessResult run = test::runProgram(QUORVANE_DRIVE_PATH, c.setup);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_EQ(run.err, c.message) << c.what;
    }
}

// A script written with CRLF line ends stops at its first line, with the
// hint, instead of running with every text unmatched.
TEST(Drive, ACrlfScriptStopsAtItsFirstLine) {
    // If the carriage return were taken as part of the text, "Steel\r" would match no material and
    // the script would run to its end with "n/a" everywhere.
    const DriverRun run = drive("set 1 Steel\r\ntick\r\nset 2 22 ga\r\nshow\r\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "quorvane-drive: line 1: \"set\" text ends in a carriage return (CRLF line "
              "ends?)\n");
    EXPECT_EQ(run.out, "");
}

// A script file in a directory of its own, removed with it.
class ScriptFile {
public:
    // If the directory can't be made, both paths stay empty and a test that uses the file fails on
    // the driver's result. The file is opened in binary mode so that its bytes are those of the
    // script.
    explicit ScriptFile(const std::string& script) {
        // A writable array and not a pointer to a literal, because mkdtemp puts the real name in
        // place of the six X characters.
        char directory[] = "/tmp/quorvane-drive-test-XXXXXX";
        if (mkdtemp(directory) != nullptr) {
            m_directory = directory;
            // The blank in the name makes sure that a path with a blank is taken as one argument
            // and quoted whole in messages.
            m_path = m_directory + "/weld script.txt";
            // The stream is a temporary that closes at the end of the statement, so the script is
            // on disk before the driver is started.
            std::ofstream(m_path, std::ios::binary) << script;
        }
    }
    ~ScriptFile() {
        // The file goes first, because rmdir removes only an empty directory.
        std::remove(m_path.c_str());
        rmdir(m_directory.c_str());
    }
    // The object owns its directory. A copy would delete it a second time, or while the other
    // object was still in use.
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_directory;
    std::string m_path;
};

// The arguments: a script file or "-" for standard input, --help, --version;
// anything else is refused with a usage line.
TEST(Drive, ArgumentsAndTheScriptFile) {
    const std::string script = "set 1 Steel\ntick\nset 2 1/8\nset 3 CO2\nset 4 .035\ntick\nshow\n";
    const ScriptFile file(script);
    const ScriptFile badFile("tick\nshow\nfrob\n");
    const ScriptFile emptyFile("");
    // The output of the script from standard input is the reference: the same script given as "-"
    // or as a file must produce the same bytes.
    const std::string fromInput = drive(script).out;
    ASSERT_NE(fromInput, "");
    const std::string usage(usageLine());
    const std::string version = "quorvane-drive " QUORVANE_FULL_VERSION "\n";
    const std::string quotedFile = "\"" + file.path() + "\"";
    const std::string badFileOut = drive("tick\nshow\n").out;

    // Arguments are taken from left to right. "--help" after a script still prints the help, but
    // after a second script, as in "a b --help", the error at "b" comes first. Where a file is
    // named, the input "frob" would give status 2 if it were read, so success shows that it was
    // left alone. Errors in the arguments or the script give 2, files that can't be opened or read
    // give 1.
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, script, 0, fromInput, ""},
        {{"-"}, script, 0, fromInput, ""},
        {{"--", "-"}, script, 0, fromInput, ""},
        {{file.path()}, "frob\n", 0, fromInput, ""},
        {{"--", file.path()}, "", 0, fromInput, ""},
        {{emptyFile.path()}, script, 0, "", ""},
        // The script's own errors keep their status and message.
        {{badFile.path()}, "", 2, badFileOut, "quorvane-drive: line 3: unknown command \"frob\"\n"},
        {{"--help"}, "", 0, std::string(helpText()), ""},
        {{"-h"}, "", 0, std::string(helpText()), ""},
        {{file.path(), "--help"}, "", 0, std::string(helpText()), ""},
        {{"--version"}, "", 0, version, ""},
        {{"-v"}, "", 0, version, ""},
        {{"/nonexistent/weld.txt"},
         "",
         1,
         "",
         "quorvane-drive: cannot open \"/nonexistent/weld.txt\": No such file or directory\n"},
        {{"/"}, "", 1, "", "quorvane-drive: cannot read \"/\": Is a directory\n"},
        {{"/tmp\x1b[2J\xff/x"},
         "",
         1,
         "",
         "quorvane-drive: cannot open \"/tmp\\x1b[2J\\xff/x\": No such file or directory\n"},
        {{"--frob"}, script, 2, "", "quorvane-drive: unknown option \"--frob\"\n" + usage},
        {{"-x", file.path()}, "", 2, "", "quorvane-drive: unknown option \"-x\"\n" + usage},
        {{"--help=yes"}, "", 2, "", "quorvane-drive: unknown option \"--help=yes\"\n" + usage},
        {{file.path(), "extra"},
         "",
         2,
         "",
         "quorvane-drive: unexpected argument \"extra\" after the script " + quotedFile + "\n" +
             usage},
        {{"-", "-"},
         script,
         2,
         "",
         "quorvane-drive: unexpected argument \"-\" after the script \"-\"\n" + usage},
        {{"a", "b", "--help"},
         "",
         2,
         "",
         "quorvane-drive: unexpected argument \"b\" after the script \"a\"\n" + usage},
    };
    for (const auto& c : cases) {
        // Joins the arguments into a label for failures, since the cases have no names.
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += " " + argument;
        }
        const test::ProcessResult run =
            test::runProgram(QUORVANE_DRIVE_PATH, {.arguments = c.arguments, .input = c.input});
        EXPECT_EQ(run.status, c.status) << shown << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << shown;
        EXPECT_EQ(run.err, c.err) << shown;
    }
}

// Under a limit on its address space the driver reads an endless line to
// its limit and no further, and memory that runs out all the same ends the
// run with one message, never an abort.
TEST(Drive, EndlessInputAndMemoryExhaustionUnderAMemoryLimit) {
    // Four texts of 1 MiB of control characters: a "show" of them makes
    // 24 MiB of JSON, where the run up to it needs far less than 32 MiB.
    std::string hugeShow;
    for (const char* box : {"1", "2", "3", "4"}) {
        // The command and its blanks take 6 bytes, so each line is exactly at the limit. JSON
        // writes each of these control characters as a six-character escape, which is what makes
        // the show so much larger than the stored texts.
        hugeShow += "set " + std::string(box) + " " + std::string(lineLimit - 6, '\x01') + "\n";
    }
    // Copied before the show is added. This shorter script must succeed under the same limit,
    // which proves that the failure of the longer one comes from printing and not from storing the
    // texts.
    const std::string setsOnly = hugeShow;
    hugeShow += "show\n";
    const ProcessCase cases[] = {
        {"endless NUL bytes",
         {.inputPath = "/dev/zero"},
         2,
         "quorvane-drive: line 1: longer than the limit of 1 MiB (1048576 bytes)\n"},
        {"four texts at the limit", {.input = setsOnly}, 0, ""},
        {"JSON beyond the limit", {.input = hugeShow}, 1, "quorvane-drive: out of memory\n"},
    };
    for (const auto& c : cases) {
#if QUORVANE_ADDRESS_SPACE_LIMITED
        test::ProcessSetup setup = c.setup;
        // 32 << 20 is 33554432 bytes. The "--" ends the options of prlimit, so what follows is the
        // program to run under the limit; its input and output are still those of the case.
        setup.arguments = {"--as=" + std::to_string(32 << 20), "--", QUORVANE_DRIVE_PATH};
        const test::ProcessResult run = test::runProgram(QUORVANE_PRLIMIT_PATH, setup);
#else
        // The sanitizers reserve more address space than any limit leaves:
        // the run goes without one, where memory does not run out.
        if (c.status == 1) {
            // Status 1 is expected only where memory runs out, so this skips just that case and
            // keeps the endless line and the four long texts.
            continue;
        }
        const test::ProcessResult run = test::runProgram(QUORVANE_DRIVE_PATH, c.setup);
#endif
        // An allocation failure that nobody caught would end the process by a signal, and the
        // status alone might not tell that apart from an ordinary error.
        EXPECT_FALSE(run.signalled) << c.what << ": signal " << run.signal;
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_EQ(run.err, c.message) << c.what;
    }
}

// More output than any buffer holds, all of it, in order.
TEST(Drive, WritesLongOutputWhole) {
    std::string script = "set 1 Steel\ntick\n";
    for (int i = 0; i < 2000; ++i) {
        script += "show\n";
    }
    const DriverRun run = drive(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto shows = run.shows();
    ASSERT_EQ(shows.size(), 2000U);
    // Checks that the script really makes enough output for the test to mean something: 2000 lines
    // pass 1 MiB once each is longer than 524 bytes.
    EXPECT_GT(run.out.size(), std::size_t{1} << 20);
    // Nothing changes between the shows, so the last must equal the first. A difference would mean
    // lost or mixed output, or a show that alters the state it prints.
    EXPECT_EQ(shows.front(), shows.back());
}

TEST(Utf8, AcceptsWellFormedAndRejectsEverythingElse) {
    // The valid cases include the highest code point and the invalid ones its successor, so the
    // upper bound is tested on both sides. The bytes are C strings, so a NUL byte can't be part of
    // a case here.
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"\xc3\xa9", true},           // é
        {"\xe2\x80\x94", true},       // em dash
        {"\xf0\x9f\x94\xa5", true},   // U+1F525
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
        {"\xc3", false},              // cut short
        {"\xc0\x80", false},          // overlong NUL
        {"\xe0\x80\xaf", false},      // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\x80", false},  // lone continuation
        {"a\xe2\x80", false},
        {"\xff", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

// An independent reading of the display rules, to hold the driver's output
// against: printf's correctly rounded decimal forms with trailing zeros cut.
std::string plain(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // Zeros are cut only behind a decimal point; without this check a value printed with no
    // decimals would go from "100" to "1".
    if (text.find('.') != std::string::npos) {
        // With two decimals 26 is printed as "26.00" and becomes "26." here, and the point is
        // removed next. "66.0400000000" becomes "66.04" and keeps its inner zero.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative value rounds to "-0.00" and is left as "-0" after the cut, so it is given as
    // plain zero.
    return text == "-0" ? "0" : text;
}

std::string expectedDeposition(FeedPair feed, std::int16_t wirePerPound, double rateAdd) {
    // The feed is in inches per minute, so 60 makes it inches per hour, and the division by inches
    // per pound gives pounds per hour. The row's addition is applied before rounding: it must not
    // be added to the rounded figure. The two blanks before the unit belong to the text.
    return plain(60.0 * feed.low / wirePerPound + rateAdd, 2) + "-" +
           plain(60.0 * feed.high / wirePerPound + rateAdd, 2) + "  lbs/hr";
}

// The rows of every section of the table's list (the tables' tests pin the
// 308).
std::size_t rowCount() {
    std::size_t rows = 0;
    for (const Section* section : parameterTable().sections) {
        rows += section->rows.size();
    }
    return rows;
}

// Every key of every section, chosen through the driver, in all three units.
TEST(Drive, EveryKeyInEveryUnit) {
    // Remembers which row each group of shows belongs to. It holds pointers into the table and no
    // copies, so the expectations are read from the same rows that the script was written from.
    struct Entry {
        const Section* section;
        const ParameterRow* row;
    };
    std::vector<Entry> entries;
    std::ostringstream script;
    const ParameterTable& table = parameterTable();
    // One long script covers the whole table in a single process. Each choice therefore starts
    // from the outputs of the one before it, and a value that isn't replaced shows up as a
    // mismatch in the next row.
    for (const Section* section : table.sections) {
        const bool flux = section->fluxCored();
        script << (flux ? "wire 2\n" : "wire 1\nset 1 " + std::string(section->material) + "\n");
        script << "tick\n";
        for (const ParameterRow& row : section->rows) {
            // Where the section's key has no gas, the box gets a fixed text, since the gas takes
            // no part in the match.
            script << "set 2 " << row.thickness << "\nset 3 "
                   << (section->keyHasGas ? row.gas : "ARGON") << "\nset 4 " << row.electrode
                   << "\n";
            // Every row makes three shows in the order of the units, so row i has them at 3 * i, 3
            // * i + 1 and 3 * i + 2. The checks below rely on this layout.
            for (const char* unit : {"1", "2", "3"}) {
                script << "unit " << unit << "\ntick2\ntick1\nshow\n";
            }
            entries.push_back({section, &row});
        }
    }
    const DriverRun run = drive(script.str());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto shows = run.shows();
    ASSERT_EQ(entries.size(), rowCount());
    // Must hold before the loop indexes the shows; a single missing line would also shift all
    // later rows against their entries.
    ASSERT_EQ(shows.size(), 3 * entries.size());

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ParameterRow& row = *entries[i].row;
        const std::string key = std::string(entries[i].section->name) + " " +
                                std::string(row.thickness) + " / " + std::string(row.gas) + " / " +
                                std::string(row.electrode);
        const Json& show = shows[3 * i];
        EXPECT_EQ(show["VoltsSC"], row.voltsSC) << key;
        EXPECT_EQ(show["AmpsSC"], row.ampsSC) << key;
        EXPECT_EQ(show["WireFeedSC"], row.wireFeedSC) << key;
        EXPECT_EQ(show["VoltsSP"], row.voltsSP) << key;
        EXPECT_EQ(show["AmpsSP"], row.ampsSP) << key;
        EXPECT_EQ(show["WireFeedSP"], row.wireFeedSP) << key;
        // The kind of the row decides between a computed range and "n/a". A feed stored in a row
        // without that mode is not used.
        EXPECT_EQ(show["DepRateSCText"],
                  hasShortCircuit(row.kind)
                      ? expectedDeposition(row.feedSC, row.wirePerPound, row.rateAdd)
                      : "n/a")
            << key;
        EXPECT_EQ(show["DepRateSPText"],
                  hasSpray(row.kind) ? expectedDeposition(row.feedSP, row.wirePerPound, row.rateAdd)
                                     : "n/a")
            << key;
        EXPECT_EQ(show["TravelSpeed"], row.travel) << key;
        // No welder travels at 0: such a row reads "n/a" in every unit.
        const auto travelText = [&row](const std::string& text) {
            // Applied to all three units, because 0 converted would otherwise give "0".
            return row.travel == 0 ? std::string("n/a") : text;
        };
        EXPECT_EQ(shows[3 * i]["TravelSpeedText"], travelText(std::to_string(row.travel))) << key;
        // A whole number times 2.54 has at most two decimals, so ten decimals round away the noise
        // of binary arithmetic without hiding an error in the second place. For 26 the result is
        // 66.04.
        EXPECT_EQ(shows[3 * i + 1]["TravelSpeedText"], travelText(plain(row.travel * 2.54, 10)))
            << key;
        EXPECT_EQ(shows[3 * i + 2]["TravelSpeedText"],
                  travelText(plain(row.travel * 2.54 * 0.166666669, 2)))
            << key;
        // The unit changes nothing but the travel speed.
        for (const char* field : {"VoltsSC", "DepRateSCText", "DepRateSPText", "DepRateCon"}) {
            // Compares the third show of the row with its first, so a change of unit that
            // disturbed the settings would be seen here.
            EXPECT_EQ(shows[3 * i + 2][field], show[field]) << key;
        }
    }
}

}  // namespace
}  // namespace quorvane::drive
