/*
 * Checks how the program explains a choice that has no settings, from the reason as data to the
 * places where a user meets it. Direct calls to choiceReason and reasonSentence cover the wording,
 * the order in which boxes are judged, the suggestions, translation and the cutting of long texts.
 * ReasonDesk then runs the lookup over an in-memory window, because what is shown depends on the
 * ticks that have passed since a text was typed. On that desk the tests follow the same sentence
 * into the settings card, the printed page and the announcer. Translation is the one setting
 * changed outside a test's own objects, and it is put back at once.
 */
#include "core/choice_reason.h"
#include "core/phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/announcement.h"
#include "core/lookup.h"
#include "core/lookup_state.h"
#include "core/phrase.h"
#include "core/printed_page.h"
#include "core/settings_card.h"
#include "core/user_steps.h"
#include "tables/sections.h"

namespace quorvane {
namespace {

// One choice of the four box texts under a wire type, and what is said of it.
struct ReasonCase {
    const char* name;
    int wireType;
    const char* material;
    const char* thickness;
    const char* gas;
    const char* electrode;
    // Empty where the choice has settings.
    const char* sentence;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter, so a
// failure names the case rather than dumping its bytes.
void PrintTo(const ReasonCase& c, std::ostream* out) {
    *out << c.name;
}

// An empty result means that the choice has settings. The braces follow the box order: material,
// thickness, gas, electrode.
std::optional<ChoiceReason> reasonOf(const ReasonCase& c) {
    return choiceReason(parameterTable(), static_cast<std::int16_t>(c.wireType),
                        {c.material, c.thickness, c.gas, c.electrode});
}

class Reasons : public ::testing::TestWithParam<ReasonCase> {};

// Suggestions can be traced by edits: ".45" becomes ".045" with one insertion and is suggested,
// while ".0" needs two to reach ".030" and gets no hint. Differences of case or of surrounding
// blanks do not prevent a hint, however many characters they touch.
TEST_P(Reasons, NameTheFirstReasonInBoxOrder) {
    const ReasonCase& c = GetParam();
    const std::optional<ChoiceReason> reason = reasonOf(c);
    if (std::string(c.sentence).empty()) {
        // The message is evaluated only when the expectation fails, which is when a reason exists,
        // so the optional is not dereferenced while empty.
        EXPECT_FALSE(reason.has_value()) << reasonSentence(*reason);
        return;
    }
    // ASSERT rather than EXPECT, since the next line dereferences the reason and must not run
    // without one.
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reasonSentence(*reason), c.sentence);
}

// The text of a box where nothing has been chosen yet. It leads to a "Choose the …" sentence, not
// to "is not in the list", and an empty box is treated the same way.
constexpr const char* ps = "Please Specify";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Choices, Reasons, ::testing::Values(
    // A text that is none of the box's items, with the near misses.
    ReasonCase{"LowerCase", 1, "steel", ps, ps, ps, "Material Type: \"steel\" is not in the list. Did you mean \"Steel\"?"},
    ReasonCase{"TrailingBlank", 1, "Steel ", ps, ps, ps, "Material Type: \"Steel \" is not in the list. Did you mean \"Steel\"?"},
    ReasonCase{"SurroundingBlanksAndCase", 1, "  STAINLESS ", ps, ps, ps, "Material Type: \"  STAINLESS \" is not in the list. Did you mean \"Stainless\"?"},
    ReasonCase{"NothingNear", 1, "Brass", ps, ps, ps, "Material Type: \"Brass\" is not in the list."},
    ReasonCase{"LeadingZero", 1, "Steel", "22 ga", "CO2", "0.035", "Electrode size: \"0.035\" is not in the list. Did you mean \".035\"?"},
    ReasonCase{"OneEditAway", 1, "Steel", "22 ga", "CO2", ".45", "Electrode size: \".45\" is not in the list. Did you mean \".045\"?"},
    ReasonCase{"SeveralNearMissesInListOrder", 1, "Steel", "1/", "CO2", ".030", "Material Thickness: \"1/\" is not in the list. Did you mean \"1/8\" or \"1/4\"?"},
    ReasonCase{"TooFarForAHint", 1, "Steel", "22 ga", "CO2", ".0", "Electrode size: \".0\" is not in the list."},
    ReasonCase{"GasCase", 1, "Steel", "22 ga", "co2", ".030", "Gas Type: \"co2\" is not in the list. Did you mean \"CO2\"?"},
    ReasonCase{"AKeyNoListOffers", 1, "Aluminum", "7/16", "ARGON", ".030", "Electrode size: \".030\" is not in the list. Did you mean \".035\"?"},
    // The first box in order with a reason: a later mistyped box waits.
    ReasonCase{"FirstBoxFirst", 1, "Steel", ps, "C02", ".45", "Choose the material thickness."},
    ReasonCase{"MistypedBeforeUnchosen", 1, "Steel", "22 g", ps, ps, "Material Thickness: \"22 g\" is not in the list. Did you mean \"22 ga\"?"},
    // Boxes still at "Please Specify", or empty.
    ReasonCase{"AtStart", 1, ps, ps, ps, ps, "Choose the material type."},
    ReasonCase{"Thickness", 1, "Stainless", ps, ps, ps, "Choose the material thickness."},
    ReasonCase{"Gas", 1, "Steel", "22 ga", ps, ".030", "Choose the gas type."},
    ReasonCase{"Electrode", 1, "Steel", "22 ga", "CO2", ps, "Choose the electrode size."},
    ReasonCase{"EmptyBox", 1, "Steel", "22 ga", "", ".030", "Choose the gas type."},
    // Boxes the section does not read: the gas for aluminum, the material
    // for flux-cored wire.
    ReasonCase{"AluminumGasNotRead", 1, "Aluminum", "1/8", ps, ".035", ""},
    ReasonCase{"FluxMaterialNotRead", 2, "Brass", "3/32", "None", ".045", ""},
    ReasonCase{"FluxThickness", 2, ps, ps, "None", ".045", "Choose the material thickness."},
    ReasonCase{"FluxNotInList", 2, ps, "3/32", "none", ".045", "Gas Type: \"none\" is not in the list. Did you mean \"None\"?"},
    // Every box holds an item, and the tables have nothing for it: the
    // electrodes that have settings, else the thicknesses, else nothing.
    ReasonCase{"AluminumOtherElectrodes", 1, "Aluminum", "1/4", ps, ".035", "No settings for 1/4 aluminum with .035 wire. This thickness has settings for .052 and .063."},
    ReasonCase{"OneOtherElectrode", 1, "Aluminum", "1/2 up", "ARGON", ".035", "No settings for 1/2 up aluminum with .035 wire. This thickness has settings for .063."},
    ReasonCase{"SteelWithGas", 1, "Steel", "22 ga", "AR 98% / CO2 2%", ".063", "No settings for 22 ga steel with .063 wire, gas AR 98% / CO2 2%. This thickness and gas have settings for .030 and .035."},
    ReasonCase{"FormerGasWording", 1, "Steel", "22 ga", "AR 2% / CO2 98%", ".063", "No settings for 22 ga steel with .063 wire, gas AR 98% / CO2 2%. This thickness and gas have settings for .030 and .035."},
    ReasonCase{"OtherThicknesses", 1, "Stainless", "18 ga", "AR 98% / CO2 2%", ".035", "No settings for 18 ga stainless with .035 wire, gas AR 98% / CO2 2%. This wire and gas have settings for 3/16 and 1/4."},
    ReasonCase{"NothingElse", 1, "Stainless", "18 ga", "AR 98% / CO2 2%", ".030", "No settings for 18 ga stainless with .030 wire, gas AR 98% / CO2 2%."},
    ReasonCase{"NotApplicableRowWithTravelSpeed", 1, "Steel", "22 ga", "AR 75% / CO2 25%", ".045", "No settings for 22 ga steel with .045 wire, gas AR 75% / CO2 25%. This thickness and gas have settings for .030 and .035."},
    ReasonCase{"FluxCored", 2, ps, "3/32", "None", ".094", "No settings for 3/32 with .094 flux-cored wire, gas None. This thickness and gas have settings for .045."},
    // Choices with settings have no reason; matching stays exact.
    ReasonCase{"SteelRow", 1, "Steel", "22 ga", "CO2", ".030", ""},
    ReasonCase{"FluxRow", 2, "Steel", "3/32", "None", ".045", ""}
));
// clang-format on

TEST(Reason, KeepsTheTextsAsData) {
    const std::optional<ChoiceReason> mistyped =
        choiceReason(parameterTable(), solidWire, {"Steel", "1/", "CO2", ".030"});
    ASSERT_TRUE(mistyped.has_value());
    EXPECT_EQ(mistyped->kind, ReasonKind::NotInList);
    EXPECT_EQ(mistyped->box, Box::Thickness);
    EXPECT_EQ(mistyped->text, "1/");
    // The order is that of the box's list, not of closeness: both items are one insertion away
    // from "1/".
    EXPECT_EQ(mistyped->suggestions, (std::vector<std::string>{"1/8", "1/4"}));

    // The call passes "ARGON", yet the reason must leave the gas out, since aluminum settings do
    // not depend on it.
    const std::optional<ChoiceReason> none =
        choiceReason(parameterTable(), solidWire, {"Aluminum", "1/4", "ARGON", ".035"});
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->kind, ReasonKind::NoSettings);
    EXPECT_EQ(none->material, "Aluminum");
    EXPECT_EQ(none->thickness, "1/4");
    EXPECT_FALSE(none->gas.has_value()) << "the aluminum key has no gas";
    EXPECT_EQ(none->electrode, ".035");
    // This says what the alternatives below are: electrodes for the same thickness, or thicknesses
    // for the same wire. The sentence needs it to choose its second half.
    EXPECT_EQ(none->others, OtherChoices::Electrodes);
    EXPECT_EQ(none->alternatives, (std::vector<std::string>{".052", ".063"}));
}

// A language that writes its materials with a capital, as German does: the
// sentence takes the material as the translation gives it, where English
// writes it in small letters.
std::string capitalMaterials(std::string_view context, std::string_view text) {
    // Context and text must both match, so the same word used elsewhere keeps its own translation.
    if (context == "Material in a sentence" && text == "aluminum") {
        return "Aluminium";
    }
    if (context == "Reasons" &&
        text == "No settings for {thickness} {material} with {electrode} wire.") {
        // The placeholders are filled in by name, so a translation may change their order; here
        // the material comes before the thickness.
        return "Keine Einstellungen f\u00fcr {material} {thickness} mit Draht {electrode}.";
    }
    // A phrase without a translation comes back unchanged. The second sentence, about other
    // electrodes, therefore stays English, and the test checks only how the result starts.
    return std::string(text);
}

TEST(Reason, NamesTheMaterialAsTheLanguageWritesIt) {
    const std::optional<ChoiceReason> none =
        choiceReason(parameterTable(), solidWire, {"Aluminum", "1/4", "ARGON", ".035"});
    ASSERT_TRUE(none.has_value());
    // The first 45 characters are the first sentence with its closing blank; what follows lists
    // the alternatives and does not matter here.
    EXPECT_EQ(reasonSentence(*none).substr(0, 45), "No settings for 1/4 aluminum with .035 wire. ");
    // The sentence has to be built between these two calls, as the translation is applied while
    // the wording is put together. Passing nullptr restores the English that the other tests
    // expect.
    useTranslation(&capitalMaterials);
    const std::string translatedSentence = reasonSentence(*none);
    useTranslation(nullptr);
    EXPECT_TRUE(translatedSentence.starts_with(
        "Keine Einstellungen f\u00fcr Aluminium 1/4 mit Draht .035."))
        << translatedSentence;
}

TEST(Reason, QuotesALongTextByItsBeginning) {
    // Far beyond the forty characters that a sentence quotes; the sentence must show forty and an
    // ellipsis, while the reason itself stays uncut.
    const std::string pasted(200, 'x');
    const std::optional<ChoiceReason> reason =
        choiceReason(parameterTable(), solidWire, {pasted, "Please Specify", "", ""});
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reason->text, pasted) << "the data keeps the whole text";
    EXPECT_EQ(reasonSentence(*reason),
              "Material Type: \"" + std::string(40, 'x') + "\u2026\" is not in the list.");
    // Characters, not bytes: a cut never splits one.
    const std::string accents =
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    // Exactly at the limit: forty characters, though eighty bytes in UTF-8, are quoted whole and
    // without an ellipsis. A limit counted in bytes would already cut here.
    const std::optional<ChoiceReason> forty =
        choiceReason(parameterTable(), solidWire, {accents, "", "", ""});
    ASSERT_TRUE(forty.has_value());
    EXPECT_EQ(reasonSentence(*forty), "Material Type: \"" + accents + "\" is not in the list.");
    // One character over the limit: the first forty are kept and the ellipsis stands for the last.
    const std::optional<ChoiceReason> fortyOne =
        choiceReason(parameterTable(), solidWire, {accents + "\u00e9", "", "", ""});
    ASSERT_TRUE(fortyOne.has_value());
    EXPECT_EQ(reasonSentence(*fortyOne),
              "Material Type: \"" + accents + "\u2026\" is not in the list.");
}

TEST(Reason, NamesEachBoxByItsCaption) {
    // These captions also open the "is not in the list" sentences, so a changed caption changes
    // those as well.
    EXPECT_EQ(boxCaption(Box::Material), "Material Type");
    EXPECT_EQ(boxCaption(Box::Thickness), "Material Thickness");
    EXPECT_EQ(boxCaption(Box::Gas), "Gas Type");
    EXPECT_EQ(boxCaption(Box::Electrode), "Electrode size");
}

// The lookup over the in-memory window, with the choice typed and settled.
class ReasonDesk {
public:
    // Settles once so that a new desk already shows the outcome of its starting texts.
    ReasonDesk() { settle(); }
    void choose(const char* material, const char* thickness, const char* gas,
                const char* electrode) {
        // The material goes first and is settled alone, because changing it rebuilds the other
        // boxes and clears them. Typed together with it, the other three texts could be lost.
        m_desk.type(Box::Material, material);
        settle();
        m_desk.type(Box::Thickness, thickness);
        m_desk.type(Box::Gas, gas);
        m_desk.type(Box::Electrode, electrode);
        settle();
    }
    // Lets the lookup take up what was typed. Until this runs, the outputs still belong to the
    // previous choice.
    void settle() {
        m_desk.ticks();
        m_desk.ticks();
    }
    // The wire type comes from the lookup's own state, so the reason is judged under the same wire
    // type as the outputs in the window.
    [[nodiscard]] std::string reason() const {
        return noRecommendationReason(m_desk.window(), parameterTable(),
                                      m_desk.lookup().state().WireType);
    }
    // Gives tests direct access, so they can type without settling and look at the moment in
    // between.
    MemoryDesk& desk() { return m_desk; }

private:
    MemoryDesk m_desk{parameterTable()};
};

TEST(Reason, IsGivenOnlyWhileTheWindowShowsNoRecommendation) {
    ReasonDesk desk;
    EXPECT_EQ(desk.reason(), "Choose the material type.");
    desk.choose("Steel", "22 ga", "CO2", ".030");
    // "No reason" is an empty string at this level, where choiceReason gives an empty optional.
    EXPECT_EQ(desk.reason(), "");
    // Typed, not yet ticked: the settings of the last choice still show.
    desk.desk().type(Box::Electrode, ".45");
    EXPECT_EQ(desk.reason(), "");
    desk.settle();
    EXPECT_EQ(desk.reason(), "Electrode size: \".45\" is not in the list. Did you mean \".045\"?");
    // The suggestion is a hint: nothing is applied, every setting is n/a.
    EXPECT_EQ(desk.desk().window().output(OutputField::VoltsSC), notApplicable);
    EXPECT_EQ(desk.desk().window().box(Box::Electrode).text(), ".45");
}

TEST(Reason, TheCardAndThePrintedPageGiveIt) {
    ReasonDesk desk;
    desk.choose("Aluminum", "1/4", "ARGON", ".035");
    const std::string reason = desk.reason();
    ASSERT_EQ(reason,
              "No settings for 1/4 aluminum with .035 wire. This thickness has settings for .052 "
              "and .063.");
    const std::string card = settingsCard(desk.desk().window(), solidWire, reason);
    EXPECT_TRUE(card.ends_with("\n" + reason + "\n")) << card;
    // The reason is only added at the end: the rest of the card must be identical to a card made
    // without one.
    EXPECT_EQ(card, settingsCard(desk.desk().window(), solidWire) + reason + "\n");
    const PrintedPage page =
        settingsPage(desk.desk().window(), solidWire, "Quorvane", "today", reason);
    // The order counts: first that there is no recommendation, then why, and last the note that is
    // printed in either case.
    EXPECT_EQ(page.notes,
              (std::vector<std::string>{std::string(phrases::noRecommendationLine.text), reason,
                                        std::string(phrases::startingPointNote.text)}));

    // With a recommendation, neither says anything of a reason.
    desk.choose("Aluminum", "1/4", "ARGON", ".052");
    // A leftover reason is passed on purpose. Whether it appears is decided by what the window
    // shows, not by whether the caller supplied one.
    EXPECT_EQ(settingsCard(desk.desk().window(), solidWire, "stale"),
              settingsCard(desk.desk().window(), solidWire));
    EXPECT_EQ(settingsPage(desk.desk().window(), solidWire, "Quorvane", "today", "stale").notes,
              std::vector<std::string>{std::string(phrases::startingPointNote.text)});
}

// What the announcer says of reasons: the reason in place of "no settings",
// and a new reason for the same "n/a" outputs.
TEST(Reason, IsAnnouncedWhenItChanges) {
    ReasonDesk desk;
    // These lambdas read the desk afresh on each call, so the announcer gets the window as it is
    // at that moment.
    const auto outputs = [&desk] { return outputTextsOf(desk.desk().window()); };
    const auto boxes = [&desk] { return boxTextsOf(desk.desk().window()); };
    // The starting texts are handed over as already said, which is why the first settle below
    // stays silent.
    ResultsAnnouncer announcer(outputs(), boxes(), desk.reason());
    // Each call compares with what was last said and then remembers the new state, so the calls in
    // this test build on each other and cannot be reordered.
    const auto settle = [&] {
        return announcer.settle(outputs(), boxes(), TravelUnit::InchesPerMinute, desk.reason());
    };
    EXPECT_EQ(settle(), std::nullopt) << "what the window starts with counts as said";

    desk.desk().type(Box::Material, "steel");
    desk.settle();
    EXPECT_EQ(settle(), "Material Type: \"steel\" is not in the list. Did you mean \"Steel\"?");
    EXPECT_EQ(settle(), std::nullopt) << "said once";

    desk.choose("Steel", "22 ga", "CO2", ".030");
    // The wording for found settings is not checked here, but the call is needed: it moves the
    // announcer on to these results before the gas is mistyped.
    ASSERT_TRUE(settle().has_value());
    // "C" is two insertions away from "CO2" and gets no hint; "CO" below is one away and does. The
    // outputs are n/a both times, so only the changed reason makes the second one spoken.
    desk.desk().type(Box::Gas, "C");
    desk.settle();
    EXPECT_EQ(settle(), "Gas Type: \"C\" is not in the list.");
    desk.desk().type(Box::Gas, "CO");
    desk.settle();
    EXPECT_EQ(settle(), "Gas Type: \"CO\" is not in the list. Did you mean \"CO2\"?");

    // An n/a row with a travel speed: the reason, then the travel speed.
    desk.desk().type(Box::Gas, "AR 75% / CO2 25%");
    desk.desk().type(Box::Electrode, ".045");
    desk.settle();
    EXPECT_EQ(settle(),
              "No settings for 22 ga steel with .045 wire, gas AR 75% / CO2 25%. This thickness "
              "and gas have settings for .030 and .035. Travel speed 26 inches per minute.");

    // Boxes cleared by a rebuild, then the reason.
    desk.desk().type(Box::Material, "Stainless");
    desk.settle();
    EXPECT_EQ(settle(), "Thickness, gas and electrode cleared. Choose the material thickness.");
}

}  // namespace
}  // namespace quorvane
