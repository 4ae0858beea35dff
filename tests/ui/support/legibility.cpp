/*
 * Builds fixed dark, grey and high-contrast palettes for tests, and reads back which colours a
 * widget's palette gives its text and background. The palettes fill the same roles in all three
 * colour groups, so a result doesn't depend on whether a widget is active, inactive or disabled.
 * The grey palette starts as the dark one and overrides part of it, so a change to the dark one
 * can reach both. The two colour readers look only at palettes and roles; nothing is painted here.
 */
#include "support/legibility.h"

#include <QWidget>

namespace quorvane::ui::test {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(235, 235, 235);
    // A role left out here, such as LinkVisited, keeps the value of a default-constructed
    // QPalette.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(120, 170, 255));
        palette.setColor(group, QPalette::Light, QColor(90, 90, 95));
        palette.setColor(group, QPalette::Midlight, QColor(70, 70, 75));
        palette.setColor(group, QPalette::Mid, QColor(60, 60, 64));
        palette.setColor(group, QPalette::Dark, QColor(20, 20, 22));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    return palette;
}

QPalette greyPalette() {
    // Tooltip text, placeholder, highlight, link and shadow colours aren't set again below, so
    // they stay those of darkPalette(): tooltips show its 235 grey on #242424.
    QPalette palette = darkPalette();
    const QColor window(0x32, 0x32, 0x32);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xdc, 0xdc, 0xdc);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Light, QColor(0x48, 0x48, 0x48));
        palette.setColor(group, QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c));
        // 0x2a is 42, darker than the window's 50, whereas darkPalette() has Mid at 60, lighter
        // than its window of 45.
        palette.setColor(group, QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(group, QPalette::Dark, QColor(0x1e, 0x1e, 0x1e));
    }
    return palette;
}

QPalette highContrastPalette() {
    QPalette palette;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, black);
        palette.setColor(group, QPalette::WindowText, white);
        palette.setColor(group, QPalette::Base, black);
        palette.setColor(group, QPalette::AlternateBase, black);
        palette.setColor(group, QPalette::Text, white);
        palette.setColor(group, QPalette::Button, black);
        palette.setColor(group, QPalette::ButtonText, white);
        palette.setColor(group, QPalette::ToolTipBase, black);
        palette.setColor(group, QPalette::ToolTipText, white);
        palette.setColor(group, QPalette::PlaceholderText, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
        // The highlight is a light colour, so its text is black, unlike the white text on the
        // black surfaces.
        palette.setColor(group, QPalette::HighlightedText, black);
        palette.setColor(group, QPalette::Link, QColor(0xff, 0xff, 0x00));
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Mid, QColor(128, 128, 128));
        // Dark is lighter than Mid here, 192 against 128, and Shadow is white: bevel edges in the
        // usual dark shades would vanish on black.
        palette.setColor(group, QPalette::Dark, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Shadow, white);
    }
    return palette;
}

// palette() has its current group set from the widget's state, so a disabled widget gives its
// Disabled colour.
QColor textColour(const QWidget& widget) {
    return widget.palette().color(widget.foregroundRole());
}

// A widget with no background role of its own takes its parent's role, which is then looked up in
// this widget's palette.
QColor backgroundColour(const QWidget& widget) {
    return widget.palette().color(widget.backgroundRole());
}

}  // namespace quorvane::ui::test
