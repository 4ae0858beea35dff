#include "ui/deposition/inches_per_pound_sheet.h"

#include <QCoreApplication>
#include <string>

namespace quorvane::ui {

namespace {

constexpr auto L = CellAlignment::Left;
constexpr auto C = CellAlignment::Centre;
constexpr auto R = CellAlignment::Right;
constexpr auto n = CellWeight::Regular;
constexpr auto b = CellWeight::Bold;

// Edges: "box" has all four; each material is one closed box per column over
// its two rows, "upper" for its first row and "lower" for its second; "a1" is the
// corner cell's right and bottom; "none" has none.
constexpr CellEdges box = LeftEdge | TopEdge | RightEdge | BottomEdge;
constexpr CellEdges upper = LeftEdge | TopEdge | RightEdge;
constexpr CellEdges lower = LeftEdge | RightEdge | BottomEdge;
constexpr CellEdges a1 = RightEdge | BottomEdge;
constexpr CellEdges none = NoEdges;

// Under each figure in inches per pound, the same length in metres of wire
// per kilogram, most worked with a kilogram taken as 2.2 lb and rounded to a
// tenth: each is within 0.4 % of inches × 0.0254 ÷ 0.4536. Aluminum .030 is
// 14412 inches per pound (805.3 m/kg, and the figure of the published tables).
//
// Kept as the sheet has them, on purpose: "Sillicon" (A11) and the "_" that
// marks a diameter without a figure.

// clang-format off
constexpr Sheet sheet{{
    //          A                                  B                                  C                                 D                                  E                                  F                                  G
    /*  1 */ {{{"", L, n, a1, 1},                 {QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Wire Diameter"), L, b, none, 6},  {"", L, n, none, 1},              {"", L, n, none, 1},               {"", L, n, none, 1},               {"", L, n, none, 1},               {"", L, n, none, 1}}},
    /*  2 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Material"), L, b, box, 1},        {".030 (.76 mm)", C, n, box, 1},   {".035 (.89 mm)", C, n, box, 1},  {".045 (1.14 mm)", C, n, box, 1},  {"3/64 (1.18 mm)", C, n, box, 1},  {"1/16 (1.58 mm)", C, n, box, 1},  {"3/32 (2.38 mm)", C, n, box, 1}}},
    /*  3 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Mild Steel"), R, n, upper, 1},    {"4956 in", C, n, upper, 1},       {"3648 in", C, n, upper, 1},      {"2196 in", C, n, upper, 1},       {"_", C, n, upper, 1},             {"1152 in", C, n, upper, 1},       {"516 in", C, n, upper, 1}}},
    /*  4 */ {{{"", R, n, lower, 1},              {"276.9 m/kg", C, n, lower, 1},      {"203.9 m/kg", C, n, lower, 1},     {"122.7 m/kg", C, n, lower, 1},      {"", C, n, lower, 1},              {"64.4 m/kg", C, n, lower, 1},       {"28.8 m/kg", C, n, lower, 1}}},
    /*  5 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Stainless"), R, n, upper, 1},     {"4872 in", C, n, upper, 1},       {"3588 in", C, n, upper, 1},      {"2196 in", C, n, upper, 1},       {"_", C, n, upper, 1},             {"1140 in", C, n, upper, 1},       {"504 in", C, n, upper, 1}}},
    /*  6 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "(3xx Series)"), R, n, lower, 1},  {"272.2 m/kg", C, n, lower, 1},      {"200.9 m/kg", C, n, lower, 1},     {"122.7 m/kg", C, n, lower, 1},      {"", C, n, lower, 1},              {"63.7 m/kg", C, n, lower, 1},       {"28.2 m/kg", C, n, lower, 1}}},
    /*  7 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Aluminum"), R, n, upper, 1},      {"14412 in", C, n, upper, 1},      {"10596 in", C, n, upper, 1},     {"_", C, n, upper, 1},             {"6408 in", C, n, upper, 1},       {"3372 in", C, n, upper, 1},       {"1500 in", C, n, upper, 1}}},
    /*  8 */ {{{"", R, n, lower, 1},              {"805.3 m/kg", C, n, lower, 1},      {"592.1 m/kg", C, n, lower, 1},     {"", C, n, lower, 1},              {"358.1 m/kg", C, n, lower, 1},      {"188.4 m/kg", C, n, lower, 1},      {"83.8 m/kg", C, n, lower, 1}}},
    /*  9 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Copper"), R, n, upper, 1},        {"4356 in", C, n, upper, 1},       {"3192 in", C, n, upper, 1},      {"1932 in", C, n, upper, 1},       {"_", C, n, upper, 1},             {"1020 in", C, n, upper, 1},       {"432 in", C, n, upper, 1}}},
    /* 10 */ {{{"", R, n, lower, 1},              {"243.4 m/kg", C, n, lower, 1},      {"178.4 m/kg", C, n, lower, 1},     {"108 m/kg", C, n, lower, 1},        {"", C, n, lower, 1},              {"57 m/kg", C, n, lower, 1},         {"24.1 m/kg", C, n, lower, 1}}},
    /* 11 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Sillicon"), R, n, upper, 1},      {"4596 in", C, n, upper, 1},       {"3372 in", C, n, upper, 1},      {"2040 in", C, n, upper, 1},       {"_", C, n, upper, 1},             {"1068 in", C, n, upper, 1},       {"480 in", C, n, upper, 1}}},
    /* 12 */ {{{QT_TRANSLATE_NOOP("InchesPerPoundSheet", "Bronze"), R, n, lower, 1},        {"256.8 m/kg", C, n, lower, 1},      {"188.4 m/kg", C, n, lower, 1},     {"114 m/kg", C, n, lower, 1},        {"", C, n, lower, 1},              {"59.7 m/kg", C, n, lower, 1},       {"26.8 m/kg", C, n, lower, 1}}},
}};
// clang-format on

}  // namespace

const Sheet& inchesPerPoundSheet() {
    return sheet;
}

QString shownSheetText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The figures and their units are not marked, and come back as they are.
    const std::string source(text);
    return QCoreApplication::translate("InchesPerPoundSheet", source.c_str());
}

}  // namespace quorvane::ui
