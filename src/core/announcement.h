#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "window_port.h"

namespace quorvane {

// What a screen reader says of the results: the output panel in words, in
// reading order, with each unit spelt out. Ranges are read "17 to 18", "n/a"
// as "not recommended". Every sentence is a phrase of src/core/phrases.h in
// the language on screen.

// The nine output texts as shown, in the order of OutputField.
using OutputTexts = std::array<std::string, outputFieldCount>;
// The four box texts, material to electrode.
using BoxTexts = std::array<std::string, allBoxes.size()>;

// The outputs of the window, read from its port.
[[nodiscard]] OutputTexts outputTextsOf(const MainWindowPort& window);
// The box texts of the window, read from its port.
[[nodiscard]] BoxTexts boxTextsOf(const MainWindowPort& window);

// A travel speed unit in words: "inches per minute", "centimetres per
// minute", "millimetres per second".
[[nodiscard]] std::string spokenUnit(TravelUnit unit);

// One output read with its row, column and unit:
// "Volts, short circuit, 17 to 18", "Wire feed, spray, 320 to 340 inches per
// minute", "Travel speed, 26 inches per minute".
[[nodiscard]] std::string spokenOutput(OutputField field, std::string_view written,
                                       TravelUnit unit);

// All results as one message: each transfer's volts, amps and wire feed, the
// travel speed, then the deposition rates that apply:
// "Short circuit: 17 to 18 volts, 120 to 130 amps, wire feed 240 to 260
// inches per minute. Spray: not recommended. Travel speed 26 inches per
// minute. Deposition rate: short circuit 1.09 to 1.21 pounds per hour."
// Every output "n/a" reads `reason`, why the choice has no recommendation
// (see noRecommendationReason), or "No settings for this choice" where none
// is given; a
// choice whose only setting is its travel speed reads the reason, where one
// is given, then the travel speed.
[[nodiscard]] std::string resultsMessage(const OutputTexts& written, TravelUnit unit,
                                         std::string_view reason = {});

// Decides what to announce once input has settled: nothing while the results
// and boxes stand as last announced; otherwise the boxes that went back to
// "Please Specify" ("Thickness, gas and electrode cleared"), then the results
// if they changed (only the travel speed when nothing else did), or, while
// the choice has no recommendation, if the reason for that changed.
class ResultsAnnouncer {
public:
    // Starts from what the window shows, which counts as announced.
    ResultsAnnouncer(OutputTexts outputs, BoxTexts boxes, std::string reason = {});

    // `reason` is why the choice on screen has no recommendation, empty
    // while it has one (see noRecommendationReason).
    [[nodiscard]] std::optional<std::string> settle(const OutputTexts& outputs,
                                                    const BoxTexts& boxes, TravelUnit unit,
                                                    std::string_view reason = {});

private:
    OutputTexts m_outputs;
    BoxTexts m_boxes;
    std::string m_reason;
};

}  // namespace quorvane
