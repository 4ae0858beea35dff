#include "ui/secondary_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/twips.h"

namespace quorvane::ui {

QPalette secondaryWindowPalette() {
    const QColor face(240, 240, 240);
    QPalette palette(face, face);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? QColor(109, 109, 109) : QColor(Qt::black);
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, face);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, QColor(0, 90, 180));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::PlaceholderText, QColor(109, 109, 109));
        palette.setColor(group, QPalette::Link, QColor(0, 0, 192));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return palette;
}

QLabel* addTextLabel(QWidget& window, const TextLabelDesign& design) {
    auto* label = new QLabel(&window);
    label->setObjectName(design.name);
    label->setTextFormat(Qt::PlainText);
    label->setText(design.text);
    label->setFont(design.font);
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    if (design.colour.has_value()) {
        // Only the text colour is the label's own; the rest follows the window.
        QPalette palette;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, *design.colour);
        }
        label->setPalette(palette);
    }
    label->setGeometry(twipsToPixels(window, design.twips.x(), design.twips.y(),
                                     design.twips.width(), design.twips.height()));
    return label;
}

QPushButton* addCloseButton(QWidget& window, const QRect& twips) {
    auto* close = new QPushButton(QStringLiteral("&Close"), &window);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twipsToPixels(window, twips.x(), twips.y(), twips.width(), twips.height()));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    return close;
}

}  // namespace quorvane::ui
