#include "ui/scrolling.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace quorvane::ui {

namespace {

// The room kept around a control scrolled into view, so that its focus
// frame shows whole.
constexpr int marginAroundFocus = 4;

// The scroll area of a window's content. When it is first shown, with the
// window's other parts (a menu bar) laid out as the style draws them, the
// window grows by whatever the area lacks of the content's size, as far as the
// window's maximum size allows: a window made for its content shows it whole,
// without scroll bars, wherever it can.
class ContentScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        if (m_shown || widget() == nullptr) {
            return;
        }
        m_shown = true;
        const QSize lack = (widget()->size() - maximumViewportSize()).expandedTo(QSize(0, 0));
        if (lack.width() > 0 || lack.height() > 0) {
            QWidget* owner = window();
            owner->resize((owner->size() + lack).boundedTo(owner->maximumSize()));
        }
    }

private:
    bool m_shown = false;
};

}  // namespace

QScrollArea* makeScrollArea(QWidget& content, QSize designSize) {
    auto* area = new ContentScrollArea;
    area->setObjectName(QString::fromLatin1(scrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(false);
    content.setObjectName(QString::fromLatin1(contentName));
    content.resize(designSize);
    // The content fills itself with the window's colour, as the window
    // behind it did.
    area->setWidget(&content);
    // Whichever control of the content takes the focus comes into view.
    const QPointer<QWidget> watched(&content);
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area, watched](QWidget* /*old*/, QWidget* now) {
                         if (now != nullptr && watched != nullptr && watched->isAncestorOf(now)) {
                             area->ensureWidgetVisible(now, marginAroundFocus, marginAroundFocus);
                         }
                     });
    return area;
}

QWidget& addScrolledContent(QWidget& window, QSize designSize) {
    auto* content = new QWidget;
    QScrollArea* area = makeScrollArea(*content, designSize);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area);
    return *content;
}

}  // namespace quorvane::ui
