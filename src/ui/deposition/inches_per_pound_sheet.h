#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace quorvane::ui {

// The reference sheet of the deposition rate window: inches of wire per pound
// (and, under each, metres of wire per kilogram) for five materials and six
// wire diameters, a fixed grid of 12 rows and 7 columns (A to G) of display
// texts.

inline constexpr int sheetRowCount = 12;
inline constexpr int sheetColumnCount = 7;

// Column widths, A to G, and the height of every row, in twips.
inline constexpr std::array<int, sheetColumnCount> sheetColumnWidthsTwips{1110, 1305, 1290, 1440,
                                                                          1470, 1335, 1440};
inline constexpr int sheetRowHeightTwips = 255;

// Horizontal alignment of a cell's text; every text sits at the bottom of its cell.
enum class CellAlignment { Left, Centre, Right };

enum class CellWeight { Regular, Bold };

// The thin black edges drawn around a cell, as a set of flags.
enum CellEdge : unsigned {
    NoEdges = 0U,
    LeftEdge = 1U << 0U,
    TopEdge = 1U << 1U,
    RightEdge = 1U << 2U,
    BottomEdge = 1U << 3U,
};
using CellEdges = unsigned;

struct SheetCell {
    std::string_view text;  // UTF-8; empty shows nothing
    CellAlignment alignment;
    CellWeight weight;
    CellEdges edges;
    // How many columns, from this one rightwards, the text is laid out over.
    // The cells it covers are empty and have no edges.
    int columnSpan;
};

using SheetRow = std::array<SheetCell, sheetColumnCount>;
using Sheet = std::array<SheetRow, sheetRowCount>;

// The whole sheet, row 1 first. Every cell is written in Arial 10 pt, black
// on white, with no grid lines besides the edges.
[[nodiscard]] const Sheet& inchesPerPoundSheet();

// A cell's text in the language on screen: the words are translated, the
// figures and units stay as they are.
[[nodiscard]] QString shownSheetText(std::string_view text);

}  // namespace quorvane::ui
