#pragma once

#include <QRgb>
#include <Qt>
#include <cstdint>

#include "core/window_port.h"

namespace quorvane::ui {

// A rectangle in twips: left, top, width and height.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What a control is, as its window builds it.
enum class ControlKind : std::uint8_t {
    Label,   // a text; a caption names the control it describes in `labels`
    Box,     // one of the main window's choice boxes
    Output,  // one of the main window's output labels
    Unit,    // one of the main window's travel unit buttons
    Button,  // a push button
    Line,    // a bar drawn in the window's colour for it
    Sheet,   // the inches-per-pound sheet
};

// One control of a window, one row of the window's constant table of its
// controls. Every member has a default, so that a row, written with
// designated initialisers, names only what it sets.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    // The design name, the control's object name; the members of a control
    // array share it and carry their number in `index`.
    const char* name = "";
    int index = -1;  // -1: no array
    // The caption or text, UTF-8; null for a text the window fills in.
    const char* text = "";
    TwipsRect rect{};
    // The main window's captions that name a unit: the text in the metric
    // view; null for a caption that names none.
    const char* metricText = nullptr;
    // The font, in the window's layout face.
    double points = 9.75;
    bool bold = true;
    bool underline = false;
    // The designed text colour (or, for a line, its colour), shown as it is or
    // as its nearest legible variant on the window's background; 0: the
    // window's own.
    QRgb colour = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    // Whether its text can be selected and copied, and takes the focus.
    bool selectable = false;

    // What assistive technology is told: a caption's control, by design name,
    // takes the caption as its name and the caption as its buddy.
    const char* labels = nullptr;
    const char* accessibleDescription = nullptr;

    // The main window's unit buttons: the unit.
    TravelUnit unit = TravelUnit::InchesPerMinute;
};

}  // namespace quorvane::ui
