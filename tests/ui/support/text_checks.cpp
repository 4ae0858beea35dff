/*
 * Checks by measurement, without painting, that the labels and buttons of a window show their
 * texts in full and, if asked, in legible palette colours. The two public functions differ only in
 * whether contrast is included; both go through problemsOf(), which gathers the messages about
 * labels first and then those about buttons. Sizes are taken as they stand at the call, so the
 * window's layout must have been applied before.
 */
#include "support/text_checks.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <utility>
#include <vector>

#include "support/legibility.h"

namespace quorvane::ui::test {

namespace {

QString describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// Compares the colours the palette gives for the widget's roles, so a colour chosen elsewhere
// during painting doesn't show up here.
void checkContrast(const QWidget& widget, QStringList& problems) {
    const double ratio = contrastRatio(textColour(widget), backgroundColour(widget));
    if (ratio < minimumContrast) {
        problems << QStringLiteral("%1: contrast %2 : 1 (text %3 on %4)")
                        .arg(describe(widget))
                        .arg(ratio, 0, 'f', 2)
                        .arg(textColour(widget).name(), backgroundColour(widget).name());
    }
}

// The rectangle a label's text takes in its box: of a text with length
// variants, the first that fits is painted, else the last.
QRect paintedText(const QLabel& label) {
    const QRect box = label.contentsRect();
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics(label.font());
    QRect text;
    // The variants are separated by U+009C and tried in their order. A text without that character
    // is a single variant.
    for (const QString& variant : label.text().split(QChar(u'\x9c'))) {
        text = metrics.boundingRect(box, flags, variant);
        // If none fits, the loop ends with the last variant's rectangle, which the caller then
        // finds to lie outside the box.
        if (box.contains(text)) {
            break;
        }
    }
    return text;
}

void labelProblems(const QWidget& window, bool withContrast, QStringList& problems) {
    std::vector<std::pair<const QLabel*, QRect>> texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would appear if the window were shown, so the check
        // also works on a window that isn't on screen.
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        if (withContrast) {
            checkContrast(*label, problems);
        }
        const QRect box = label->contentsRect();
        const QRect text = paintedText(*label);
        if (!box.contains(text)) {
            problems << QStringLiteral("%1: text needs %2 x %3 at (%4, %5) in a %6 x %7 box")
                            .arg(describe(*label))
                            .arg(text.width())
                            .arg(text.height())
                            .arg(text.x())
                            .arg(text.y())
                            .arg(box.width())
                            .arg(box.height());
        }
        // The text's rectangle is in the label's coordinates. A text can fit its label and still
        // leave the window if the label itself sticks out, so this is tested separately.
        const QRect inWindow(label->mapTo(&window, text.topLeft()), text.size());
        if (!window.rect().contains(inWindow)) {
            problems << QStringLiteral("%1: text runs out of the window").arg(describe(*label));
        }
        texts.emplace_back(label, inWindow);
    }
    // Each pair is compared once. The rectangles are those of the texts and not of the labels, so
    // labels may overlap where they are blank. Texts that only touch pass: columns 0 to 49 and 50
    // to 99 share no pixel.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].second.intersects(texts[j].second)) {
                problems << QStringLiteral("%1 and %2: texts overlap")
                                .arg(describe(*texts[i].first), describe(*texts[j].first));
            }
        }
    }
}

// Where a button paints its caption: a push button inside its contents,
// the other buttons beside their mark, within the style's margin.
QRect captionRoom(const QAbstractButton& button) {
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        // The option is filled by hand because the button's own initStyleOption() is protected.
        // initFrom() supplies the rectangle, state and font metrics, but not the caption or the
        // features.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        // A style may keep space for the frame of a default button, which leaves less for the
        // caption.
        option.features =
            push->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    }
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    // The margin comes off left and right only: with a margin of 4, a button 100 wide leaves 92 at
    // full height.
    return button.rect().adjusted(margin, 0, -margin, 0);
}

void buttonProblems(const QWidget& window, bool withContrast, QStringList& problems) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()) {
            continue;
        }
        if (withContrast) {
            checkContrast(*button, problems);
        }
        const QFontMetrics metrics(button->font());
        const QRect room = captionRoom(*button);
        // Of a caption with length variants, any that fits.
        bool fits = false;
        for (QString variant : button->text().split(QChar(u'\x9c'))) {
            // The access key's mark takes no width when painted, so it must not be measured.
            variant.remove(QLatin1Char('&'));
            fits = fits || (metrics.horizontalAdvance(variant) <= room.width() &&
                            metrics.height() <= room.height());
        }
        if (!fits) {
            // A copy, since remove() edits the string in place: the message quotes the caption
            // with its "&" first, then the width is measured without it.
            QString caption = button->text();
            problems << QStringLiteral("%1: caption \"%2\" needs %3 x %4 of %5 x %6")
                            .arg(describe(*button), caption)
                            .arg(metrics.horizontalAdvance(caption.remove(QLatin1Char('&'))))
                            .arg(metrics.height())
                            .arg(room.width())
                            .arg(room.height());
        }
    }
}

QStringList problemsOf(const QWidget& window, bool withContrast) {
    QStringList problems;
    labelProblems(window, withContrast, problems);
    buttonProblems(window, withContrast, problems);
    return problems;
}

}  // namespace

QStringList textProblems(const QWidget& window) {
    return problemsOf(window, true);
}

// For windows whose colours aren't under test: a poor ratio is not reported, while clipped,
// overlapping and overrunning texts are.
QStringList textFitProblems(const QWidget& window) {
    return problemsOf(window, false);
}

}  // namespace quorvane::ui::test
