#include "support/text_checks.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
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

void checkContrast(const QWidget& widget, QStringList& problems) {
    const double ratio = contrastRatio(textColour(widget), backgroundColour(widget));
    if (ratio < minimumContrast) {
        problems << QStringLiteral("%1: contrast %2 : 1 (text %3 on %4)")
                        .arg(describe(widget))
                        .arg(ratio, 0, 'f', 2)
                        .arg(textColour(widget).name(), backgroundColour(widget).name());
    }
}

}  // namespace

QStringList textProblems(const QWidget& window) {
    QStringList problems;
    std::vector<std::pair<const QLabel*, QRect>> texts;

    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) {
            continue;
        }
        checkContrast(*label, problems);
        const QRect box = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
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
        const QRect inWindow(label->mapTo(&window, text.topLeft()), text.size());
        if (!window.rect().contains(inWindow)) {
            problems << QStringLiteral("%1: text runs out of the window").arg(describe(*label));
        }
        texts.emplace_back(label, inWindow);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].second.intersects(texts[j].second)) {
                problems << QStringLiteral("%1 and %2: texts overlap")
                                .arg(describe(*texts[i].first), describe(*texts[j].first));
            }
        }
    }

    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window)) {
            continue;
        }
        checkContrast(*button, problems);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const QFontMetrics metrics(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (metrics.horizontalAdvance(text) + 2 * margin > button->width() ||
            metrics.height() > button->height()) {
            problems << QStringLiteral("%1: caption does not fit").arg(describe(*button));
        }
    }
    return problems;
}

}  // namespace quorvane::ui::test
