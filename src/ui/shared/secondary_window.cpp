#include "ui/shared/secondary_window.h"
#include "ui/shared/zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/shared/fonts.h"
#include "ui/shared/legibility.h"
#include "ui/shared/translation.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_keys.h"

namespace quorvane::ui {

namespace {

// A label that frames its text while it has the focus, as the style frames
// a focused control: a selectable text takes the focus, and shows it
// otherwise only by a thin caret.
class TextLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = fontMetrics().boundingRect(contentsRect(), flags, this->text());
        constexpr int across = 3;
        constexpr int down = 2;
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = text.adjusted(-across, -down, across, down).intersected(rect());
        frame.backgroundColor = palette().color(QPalette::Window);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
};

// The property that marks a window presented as a dialog.
constexpr const char* dialogProperty = "quorvaneDialog";

QAccessibleInterface* dialogFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() || !widget->property(dialogProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Dialog);
}

}  // namespace

void presentAsDialog(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(dialogFactory);
        return true;
    }();
    (void)installed;
    window.setProperty(dialogProperty, true);
}

void describeWindow(QWidget& window, const QLabel& firstText) {
    describeWindow(window, firstText.text());
}

void describeWindow(QWidget& window, const QString& description) {
    window.setAccessibleDescription(fullVariant(description));
}

QLabel* addTextLabel(QWidget& content, const ControlDesign& design, const QString& text) {
    auto* label = new TextLabel(&content);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A text with shorter forms is painted in the one that fits; it is
    // read whole.
    if (text != fullVariant(text)) {
        label->setAccessibleName(fullVariant(text));
    }
    setZoomedFont(*label, layoutFont(design.points, design.bold, design.underline));
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    if (design.selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
    } else {
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setFocusPolicy(Qt::NoFocus);
    }
    if (design.colour != 0) {
        // Only the text colour is the label's own; the rest follows the window.
        setDesignedColour(*label, QPalette::WindowText, QColor(design.colour));
    }
    placeInTwips(*label,
                 QRect(design.rect.left, design.rect.top, design.rect.width, design.rect.height));
    return label;
}

QPushButton* addCloseButton(QWidget& content, const TwipsRect& twips) {
    auto* close = new QPushButton(
        QCoreApplication::translate("quorvane::ui::SecondaryWindow", "&Close"), &content);
    close->setObjectName(QStringLiteral("Command1"));
    placeInTwips(*close, QRect(twips.left, twips.top, twips.width, twips.height));
    QWidget& window = *content.window();
    addZoomKeys(window);
    zoomWindowFont(window);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    // Escape and Ctrl+W do what the button does.
    addCloseKeys(window, true);
    return close;
}

}  // namespace quorvane::ui
