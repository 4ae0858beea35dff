#pragma once

#include <array>

#include "phrase.h"

// Every sentence, heading and word that the core itself puts together for a
// welder to read, hear or print: the announcements, the settings card and
// its printed page, the settings chart and its page, and why a choice has no
// settings. Each is a whole phrase; the texts put into it stand at named
// placeholders, so that a translation words and orders it as a whole. The
// texts that stay as they are in every language (units, gas formulas,
// sizes, "n/a", numbers, the program's name) are never phrases: see
// translations/kept-as-is.txt.
namespace quorvane::phrases {

// ---- Lists, in every context that lists: "a", "a and b", "a, b and c".
inline constexpr Phrase listNext = QUORVANE_PHRASE("Lists", "{list}, {item}");
inline constexpr Phrase listLastAnd = QUORVANE_PHRASE("Lists", "{list} and {item}");
inline constexpr Phrase listLastOr = QUORVANE_PHRASE("Lists", "{list} or {item}");
// A text quoted as typed.
inline constexpr Phrase quoted = QUORVANE_PHRASE("Lists", "\"{text}\"");

// ---- What a screen reader hears of the results.
inline constexpr Phrase noSettings = QUORVANE_PHRASE("Announcement", "No settings for this choice");
inline constexpr Phrase notRecommended = QUORVANE_PHRASE("Announcement", "not recommended");
inline constexpr Phrase inchesPerMinute = QUORVANE_PHRASE("Announcement", "inches per minute");
inline constexpr Phrase centimetresPerMinute =
    QUORVANE_PHRASE("Announcement", "centimetres per minute");
inline constexpr Phrase millimetresPerSecond =
    QUORVANE_PHRASE("Announcement", "millimetres per second");
// "17 - 18" read aloud.
inline constexpr Phrase spokenRange = QUORVANE_PHRASE("Announcement", "{low} to {high}");
inline constexpr Phrase valueInUnit = QUORVANE_PHRASE("Announcement", "{value} {unit}");
inline constexpr Phrase depositionSpoken =
    QUORVANE_PHRASE("Announcement", "{rate} pounds per hour");
inline constexpr Phrase shortCircuit = QUORVANE_PHRASE("Announcement", "short circuit");
inline constexpr Phrase spray = QUORVANE_PHRASE("Announcement", "spray");
inline constexpr Phrase shortCircuitHeading = QUORVANE_PHRASE("Announcement", "Short circuit");
inline constexpr Phrase sprayHeading = QUORVANE_PHRASE("Announcement", "Spray");
// One output read with its row, column and unit.
inline constexpr Phrase spokenTravelNotGiven =
    QUORVANE_PHRASE("Announcement", "Travel speed, not given");
inline constexpr Phrase spokenTravel = QUORVANE_PHRASE("Announcement", "Travel speed, {value}");
inline constexpr Phrase spokenVolts = QUORVANE_PHRASE("Announcement", "Volts, {transfer}, {value}");
inline constexpr Phrase spokenAmps = QUORVANE_PHRASE("Announcement", "Amps, {transfer}, {value}");
inline constexpr Phrase spokenWireFeed =
    QUORVANE_PHRASE("Announcement", "Wire feed, {transfer}, {value}");
inline constexpr Phrase spokenDeposition =
    QUORVANE_PHRASE("Announcement", "Deposition rate, {transfer}, {value}");
// All results as one message.
inline constexpr Phrase noTravelSpeed = QUORVANE_PHRASE("Announcement", "No travel speed.");
inline constexpr Phrase travelSentence =
    QUORVANE_PHRASE("Announcement", "Travel speed {speed} {unit}.");
// One sentence after another.
inline constexpr Phrase sentenceNext = QUORVANE_PHRASE("Announcement", "{said} {next}");
inline constexpr Phrase transferNotRecommended =
    QUORVANE_PHRASE("Announcement", "{transfer}: not recommended.");
inline constexpr Phrase transferSettings =
    QUORVANE_PHRASE("Announcement", "{transfer}: {volts}, {amps}, wire feed {wireFeed}.");
inline constexpr Phrase voltsNotRecommended =
    QUORVANE_PHRASE("Announcement", "volts not recommended");
inline constexpr Phrase voltsValue = QUORVANE_PHRASE("Announcement", "{value} volts");
inline constexpr Phrase ampsNotRecommended =
    QUORVANE_PHRASE("Announcement", "amps not recommended");
inline constexpr Phrase ampsValue = QUORVANE_PHRASE("Announcement", "{value} amps");
inline constexpr Phrase transferRate = QUORVANE_PHRASE("Announcement", "{transfer} {rate}");
inline constexpr Phrase depositionRates =
    QUORVANE_PHRASE("Announcement", "{results} Deposition rate: {rates}.");
inline constexpr Phrase ratesNext = QUORVANE_PHRASE("Announcement", "{rates}, {rate}");
// What went back to "Please Specify", and the parts of one announcement.
inline constexpr Phrase materialWord = QUORVANE_PHRASE("Announcement", "material");
inline constexpr Phrase thicknessWord = QUORVANE_PHRASE("Announcement", "thickness");
inline constexpr Phrase gasWord = QUORVANE_PHRASE("Announcement", "gas");
inline constexpr Phrase electrodeWord = QUORVANE_PHRASE("Announcement", "electrode");
inline constexpr Phrase cleared = QUORVANE_PHRASE("Announcement", "{boxes} cleared");
inline constexpr Phrase announcementNext = QUORVANE_PHRASE("Announcement", "{said}. {next}");

// ---- The settings card and its printed page.
inline constexpr Phrase solidWire = QUORVANE_PHRASE("Settings card", "Solid Wire");
inline constexpr Phrase fluxCore = QUORVANE_PHRASE("Settings card", "Flux Core");
inline constexpr Phrase cardShortCircuit = QUORVANE_PHRASE("Settings card", "Short circuit");
inline constexpr Phrase cardSpray = QUORVANE_PHRASE("Settings card", "Spray");
inline constexpr Phrase cardVolts = QUORVANE_PHRASE("Settings card", "Volts");
inline constexpr Phrase cardAmps = QUORVANE_PHRASE("Settings card", "Amps");
inline constexpr Phrase cardWireFeedInches = QUORVANE_PHRASE("Settings card", "W.F.S. (in/min)");
inline constexpr Phrase cardWireFeedMetres = QUORVANE_PHRASE("Settings card", "W.F.S. (m/min)");
inline constexpr Phrase cardDepositionPounds =
    QUORVANE_PHRASE("Settings card", "Deposition (lbs/hr)");
inline constexpr Phrase cardDepositionKilograms =
    QUORVANE_PHRASE("Settings card", "Deposition (kg/h)");
inline constexpr Phrase cardTravelSpeed = QUORVANE_PHRASE("Settings card", "Travel speed ({unit})");
inline constexpr Phrase settingsPageTitle = QUORVANE_PHRASE("Printed page", "{program}, settings");
inline constexpr Phrase chartPageTitle =
    QUORVANE_PHRASE("Printed page", "{program}, settings chart");
inline constexpr Phrase thicknessHeader = QUORVANE_PHRASE("Printed page", "Thickness");
// Which sheet of a document of several this is: "Page 2 of 3".
inline constexpr Phrase pageOfPages = QUORVANE_PHRASE("Printed page", "Page {page} of {pages}");
inline constexpr Phrase startingPointNote = QUORVANE_PHRASE(
    "Printed page",
    "Note: these settings are a starting point. Try them on scrap of the same metal and adjust "
    "them to the machine and the work.");
// The weld record's lines, left blank to fill in by hand.
inline constexpr Phrase recordJob = QUORVANE_PHRASE("Printed page", "Job");
inline constexpr Phrase recordWelder = QUORVANE_PHRASE("Printed page", "Welder");
inline constexpr Phrase recordMachine = QUORVANE_PHRASE("Printed page", "Machine");
inline constexpr Phrase recordWireClassification =
    QUORVANE_PHRASE("Printed page", "Wire classification");
inline constexpr Phrase recordGasFlow = QUORVANE_PHRASE("Printed page", "Gas flow");
inline constexpr Phrase recordNotes = QUORVANE_PHRASE("Printed page", "Notes");
inline constexpr Phrase recordDateChecked = QUORVANE_PHRASE("Printed page", "Date checked");
inline constexpr Phrase noRecommendationLine =
    QUORVANE_PHRASE("Printed page", "The choice on screen has no recommendation.");

// ---- The polarity to set (the polarities themselves are the sections' data).
inline constexpr Phrase polarityLine = QUORVANE_PHRASE("Polarity", "Polarity: {polarity}");
// Two polarities that the choice could still come to.
inline constexpr Phrase polarityOr = QUORVANE_PHRASE("Polarity", "{polarity}. Or: {other}");
inline constexpr Phrase polaritySentence = QUORVANE_PHRASE("Polarity", "Polarity: {polarity}.");

// ---- The suggested names of printed files.
inline constexpr Phrase fileNameFlux = QUORVANE_PHRASE("File name", "Flux");
inline constexpr Phrase fileNameChart = QUORVANE_PHRASE("File name", "Chart {choice}");
// A box still at "Please Specify": "gas not chosen".
inline constexpr Phrase fileNameNotChosen = QUORVANE_PHRASE("File name", "{box} not chosen");

// ---- The settings chart.
inline constexpr Phrase chartLegend = QUORVANE_PHRASE(
    "Settings chart",
    "Each line: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. "
    "Amps and travel speed are in the main window.");
// The legend on paper, which has no window beside it.
inline constexpr Phrase chartPaperLegend = QUORVANE_PHRASE(
    "Settings chart",
    "Each cell: volts / wire feed speed (in/min), for short circuit (S.C.) and spray. Amps, "
    "travel speed and deposition rates are on the settings page that Quorvane prints for one "
    "choice (File, Print).");
// The same in the metric view.
inline constexpr Phrase chartLegendMetric = QUORVANE_PHRASE(
    "Settings chart",
    "Each line: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. "
    "Amps and travel speed are in the main window.");
inline constexpr Phrase chartPaperLegendMetric = QUORVANE_PHRASE(
    "Settings chart",
    "Each cell: volts / wire feed speed (m/min), for short circuit (S.C.) and spray. Amps, "
    "travel speed and deposition rates are on the settings page that Quorvane prints for one "
    "choice (File, Print).");
inline constexpr Phrase chartAnyGas = QUORVANE_PHRASE("Settings chart", "{section}, any gas");
inline constexpr Phrase chartGas = QUORVANE_PHRASE("Settings chart", "{section}, gas {gas}");
inline constexpr Phrase chartShortCircuitLine =
    QUORVANE_PHRASE("Settings chart", "S.C. {volts} / {wireFeed}");
inline constexpr Phrase chartSprayLine =
    QUORVANE_PHRASE("Settings chart", "Spray {volts} / {wireFeed}");
inline constexpr Phrase chartNoRecommendation =
    QUORVANE_PHRASE("Settings chart", "no recommendation");
inline constexpr Phrase chartSpokenShortCircuit = QUORVANE_PHRASE(
    "Settings chart", "short circuit {volts} volts, wire feed {wireFeed} inches per minute");
inline constexpr Phrase chartSpokenSpray = QUORVANE_PHRASE(
    "Settings chart", "spray {volts} volts, wire feed {wireFeed} inches per minute");
inline constexpr Phrase chartSpokenShortCircuitMetric = QUORVANE_PHRASE(
    "Settings chart", "short circuit {volts} volts, wire feed {wireFeed} metres per minute");
inline constexpr Phrase chartSpokenSprayMetric = QUORVANE_PHRASE(
    "Settings chart", "spray {volts} volts, wire feed {wireFeed} metres per minute");
inline constexpr Phrase chartSpokenNext = QUORVANE_PHRASE("Settings chart", "{said}; {next}");

// ---- Why a choice has no settings.
inline constexpr Phrase materialCaption = QUORVANE_PHRASE("Reasons", "Material Type");
inline constexpr Phrase thicknessCaption = QUORVANE_PHRASE("Reasons", "Material Thickness");
inline constexpr Phrase gasCaption = QUORVANE_PHRASE("Reasons", "Gas Type");
inline constexpr Phrase electrodeCaption = QUORVANE_PHRASE("Reasons", "Electrode size");
inline constexpr Phrase notInList = QUORVANE_PHRASE("Reasons", "{box}: {text} is not in the list.");
inline constexpr Phrase notInListDidYouMean =
    QUORVANE_PHRASE("Reasons", "{box}: {text} is not in the list. Did you mean {suggestions}?");
inline constexpr Phrase chooseMaterial = QUORVANE_PHRASE("Reasons", "Choose the material type.");
inline constexpr Phrase chooseThickness =
    QUORVANE_PHRASE("Reasons", "Choose the material thickness.");
inline constexpr Phrase chooseGas = QUORVANE_PHRASE("Reasons", "Choose the gas type.");
inline constexpr Phrase chooseElectrode = QUORVANE_PHRASE("Reasons", "Choose the electrode size.");
inline constexpr Phrase noSettingsFlux = QUORVANE_PHRASE(
    "Reasons", "No settings for {thickness} with {electrode} flux-cored wire, gas {gas}.");
inline constexpr Phrase noSettingsWithGas = QUORVANE_PHRASE(
    "Reasons", "No settings for {thickness} {material} with {electrode} wire, gas {gas}.");
inline constexpr Phrase noSettingsSolid =
    QUORVANE_PHRASE("Reasons", "No settings for {thickness} {material} with {electrode} wire.");
inline constexpr Phrase thicknessAndGasHave =
    QUORVANE_PHRASE("Reasons", "{sentence} This thickness and gas have settings for {others}.");
inline constexpr Phrase thicknessHas =
    QUORVANE_PHRASE("Reasons", "{sentence} This thickness has settings for {others}.");
inline constexpr Phrase wireAndGasHave =
    QUORVANE_PHRASE("Reasons", "{sentence} This wire and gas have settings for {others}.");
inline constexpr Phrase wireHas =
    QUORVANE_PHRASE("Reasons", "{sentence} This wire has settings for {others}.");
// The materials as a sentence names them ("No settings for 1/4 aluminum
// ..."): in English in small letters, in another language as it writes them
// there (German keeps its capitals).
inline constexpr std::array<Phrase, 3> materialsInSentence{
    QUORVANE_PHRASE("Material in a sentence", "steel"),
    QUORVANE_PHRASE("Material in a sentence", "stainless"),
    QUORVANE_PHRASE("Material in a sentence", "aluminum"),
};

// ---- The metric equivalents: a thickness and everything thicker ("1/2 up"
// is "12.7 mm and up").
inline constexpr Phrase andUp = QUORVANE_PHRASE("Metric", "{size} and up");
// The metric view's box items: "12.7 mm up", "1.5 mm (16 ga)", "CO2 (C1)".
inline constexpr Phrase metricSizeUp = QUORVANE_PHRASE("Metric", "{size} up");
inline constexpr Phrase metricGauge = QUORVANE_PHRASE("Metric", "{size} ({gauge})");
inline constexpr Phrase gasDesignation = QUORVANE_PHRASE("Metric", "{gas} ({designation})");
// An item named with the thickness it stands for: "3.2 mm (1/8)".
inline constexpr Phrase itemWithKey = QUORVANE_PHRASE("Metric", "{shown} ({key})");
// A plate size typed in the metric view, and the thickness whose settings it
// takes, or the nearest thicknesses where it takes none.
inline constexpr Phrase plateSizeTakes = QUORVANE_PHRASE("Metric", "{typed}: settings for {item}");
inline constexpr Phrase plateSizeBetween = QUORVANE_PHRASE(
    "Metric",
    "{typed}: no thickness in the list stands for this size. The nearest are {below} "
    "and {above}.");
inline constexpr Phrase plateSizeNearest = QUORVANE_PHRASE(
    "Metric", "{typed}: no thickness in the list stands for this size. The nearest is {item}.");
// What a screen reader hears of the metric view's figures.
inline constexpr Phrase metresPerMinute = QUORVANE_PHRASE("Announcement", "metres per minute");
inline constexpr Phrase depositionSpokenKilograms =
    QUORVANE_PHRASE("Announcement", "{rate} kilograms per hour");

// ---- The texts of the tables that a window shows: box items and section
// names are keys of the lookup, translated only where they are shown.
inline constexpr std::string_view boxItemContext = "Box items";
inline constexpr std::string_view sectionContext = "Sections";

}  // namespace quorvane::phrases
