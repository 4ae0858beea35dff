#include "ui/main/message_line.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

#include "core/lookup_state.h"
#include "core/polarity.h"
#include "ui/shared/tick_source.h"

namespace quorvane::ui {

namespace {

QLabel* makeLineLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    // Box texts are the user's: shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

}  // namespace

MessageLine::MessageLine(QWidget& window, TickSource& ticks)
    : QStatusBar(&window),
      m_reason(makeLineLabel("reason")),
      m_wireType(makeLineLabel("wireType")),
      m_ticks(ticks) {
    setObjectName(QStringLiteral("messageLine"));
    m_reason->setWordWrap(true);
    m_reason->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addWidget(m_reason, 1);
    m_wireType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addPermanentWidget(m_wireType);
    connect(&m_ticks, &TickSource::messageElapsed, this, &QStatusBar::clearMessage);
}

int MessageLine::heightIn(int width) const {
    // As the main window's layout gives it: its height for the width, at
    // least its minimum.
    const int forWidth = hasHeightForWidth() ? heightForWidth(width) : -1;
    return forWidth > 0 ? std::max(forWidth, minimumSizeHint().height()) : sizeHint().height();
}

void MessageLine::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    // The bar keeps the least height it worked out for its texts at the old
    // font until its next layout request, which comes after the window has
    // taken its size for the new one: at a zoom step the window would stay
    // as high as the old font needed. Its texts have their new font by now.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        reformat();
    }
}

void MessageLine::setReason(const QString& reason) {
    if (reason == m_reason->text()) {
        return;
    }
    QWidget* owner = window();
    const int before = heightIn(owner->width());
    m_reason->setText(reason);
    // The bar's inner layout keeps the height it last worked out for the
    // label until it is laid out again: lay it out now, to measure the new
    // text.
    reformat();
    const int after = heightIn(owner->width());
    if (after != before) {
        owner->resize(owner->width(),
                      std::clamp(owner->height() + after - before, 0, owner->maximumHeight()));
    }
}

QString MessageLine::reason() const {
    return m_reason->text();
}

void MessageLine::setWireType(std::int16_t wireType, const QString& polarity) {
    const QString text = wireType == fluxCoredWire ? tr("Flux-cored wire") : tr("Solid wire");
    if (text != m_wireType->text()) {
        m_wireType->setText(text);
        // As for a new reason: the bar lays itself out now, so that the
        // indicator has its new width at once (in some languages the two
        // wire types' texts differ in length the other way round).
        reformat();
    }
    const QString line = QString::fromStdString(polarityLine(polarity.toStdString()));
    m_wireType->setToolTip(polarity.isEmpty() ? QString() : line);
    m_wireType->setAccessibleDescription(polarity.isEmpty() ? QString() : line);
}

QString MessageLine::wireTypeText() const {
    return m_wireType->text();
}

void MessageLine::showPassing(const QString& message, std::chrono::milliseconds length) {
    showMessage(message);
    m_ticks.startMessageTime(length);
}

}  // namespace quorvane::ui
