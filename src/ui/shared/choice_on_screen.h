#pragma once

#include <QObject>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/parameter_table.h"
#include "core/window_port.h"

namespace quorvane::ui {

// A text to put into one of the boxes.
struct BoxText {
    Box box;
    std::string_view text;
};

// The choice on the main window's screen, as the other windows see it: the
// four boxes' texts, the wire type and the table they are looked up in; a
// window can put a choice into the boxes, and hears when the choice has
// settled.
class ChoiceOnScreen : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual std::string_view boxText(Box box) const = 0;
    // solidWire or fluxCoredWire.
    [[nodiscard]] virtual std::int16_t wireType() const = 0;
    [[nodiscard]] virtual const ParameterTable& table() const = 0;
    // Puts the texts into their boxes as if the user had typed them there,
    // settles the choice at once and brings the main window forward (the
    // desktop may refuse that; the boxes hold the choice either way).
    virtual void putChoice(std::span<const BoxText> texts) = 0;

signals:
    // The choice on screen and what it shows are settled: after the tick
    // pair of each input and after each Timer1 tick.
    void choiceSettled();

protected:
    ChoiceOnScreen() = default;
};

}  // namespace quorvane::ui
