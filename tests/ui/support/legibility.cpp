#include "support/legibility.h"

#include <QWidget>

namespace quorvane::ui::test {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(235, 235, 235);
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

QColor textColour(const QWidget& widget) {
    return widget.palette().color(widget.foregroundRole());
}

QColor backgroundColour(const QWidget& widget) {
    return widget.palette().color(widget.backgroundRole());
}

}  // namespace quorvane::ui::test
