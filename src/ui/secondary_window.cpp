/*
 * Builds the text labels and the Close button of a secondary window from design records in twips,
 * converted to the window's pixels. The window becomes the parent of each widget and so owns it;
 * the pointers returned are for further setup.
 */
#include "ui/secondary_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/legibility.h"
#include "ui/twips.h"
#include "ui/window_keys.h"

namespace quorvane::ui {

QLabel* addTextLabel(QWidget& window, const ControlDesign& design) {
    return addTextLabel(window, design, QString::fromUtf8(design.text));
}

// The text given replaces design.text; all else comes from the design.
QLabel* addTextLabel(QWidget& window, const ControlDesign& design, const QString& text) {
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(design.name));
    // Otherwise QLabel would guess the format and could take text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(layoutFont(design.points, design.bold, design.underline));
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    if (design.selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Comes after the flags, because QLabel sets a focus policy of its own when they change.
        label->setFocusPolicy(Qt::StrongFocus);
    } else {
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setFocusPolicy(Qt::NoFocus);
    }
    // Zero means that the design names no colour.
    if (design.colour != 0) {
        // Only the text colour is the label's own; the rest follows the window.
        setDesignedColour(*label, QPalette::WindowText, QColor(design.colour));
    }
    label->setGeometry(twipsToPixels(window, design.rect.left, design.rect.top, design.rect.width,
                                     design.rect.height));
    return label;
}

QPushButton* addCloseButton(QWidget& window, const TwipsRect& twips) {
    auto* close = new QPushButton(QStringLiteral("&Close"), &window);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twipsToPixels(window, twips.left, twips.top, twips.width, twips.height));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    // Escape and Ctrl+W do what the button does.
    addCloseKeys(window, true);
    return close;
}

}  // namespace quorvane::ui
