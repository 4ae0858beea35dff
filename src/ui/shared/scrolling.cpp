#include "ui/shared/scrolling.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace quorvane::ui {

namespace {

// The room kept around a control scrolled into view, so that its focus
// frame shows whole.
constexpr int marginAroundFocus = 4;

// The scroll area of a window's content. When it is first shown, with the
// window's other parts (a menu bar) laid out as the style draws them, the
// window grows by whatever the area lacks of the content's size, as far as the
// window's maximum size allows: a window made for its content shows it whole,
// without scroll bars, wherever it can. Whichever control of the content has
// the focus is kept in view: as it takes the focus, and as the area changes
// its size.
class ContentScrollArea final : public QScrollArea {
public:
    ContentScrollArea() {
        m_focusFollowed = connect(qApp, &QApplication::focusChanged, this,
                                  [this](QWidget* /*old*/, QWidget* now) { showControl(now); });
    }
    // The connection goes before the area does: the base classes delete the
    // content, and a box of it whose list is open moves the focus as it goes,
    // when this object is no longer a ContentScrollArea.
    ~ContentScrollArea() override { disconnect(m_focusFollowed); }
    ContentScrollArea(const ContentScrollArea&) = delete;
    ContentScrollArea& operator=(const ContentScrollArea&) = delete;
    ContentScrollArea(ContentScrollArea&&) = delete;
    ContentScrollArea& operator=(ContentScrollArea&&) = delete;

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

    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        showControl(QApplication::focusWidget());
    }

private:
    // Scrolls the whole of a focused control into view, with a margin, or as
    // much of it from its top left corner as the area has room for. (The
    // area's own ensureWidgetVisible shows only a text field's caret, and
    // nothing of a table without a current cell.) A box whose text field has
    // the focus is shown whole.
    void showControl(QWidget* focused) {
        QWidget* content = widget();
        if (focused == nullptr || content == nullptr || !content->isAncestorOf(focused)) {
            return;
        }
        QWidget* control = focused;
        for (QWidget* parent = control->parentWidget(); parent != content;
             parent = control->parentWidget()) {
            if (parent->focusProxy() != control && control->focusProxy() != parent) {
                break;
            }
            control = parent;
        }
        const QRect place(control->mapTo(content, QPoint(0, 0)), control->size());
        const QRect shown(-content->pos(), viewport()->size());
        bringIntoView(*horizontalScrollBar(), place.left(), place.right(), shown.left(),
                      shown.width());
        bringIntoView(*verticalScrollBar(), place.top(), place.bottom(), shown.top(),
                      shown.height());
    }

    // One direction of showControl: the span from `first` to `last`, with the
    // margin where there is room for it, into the `length` pixels that show
    // from `start` on; a span longer than that from its first pixel.
    static void bringIntoView(QScrollBar& bar, int first, int last, int start, int length) {
        if (last - first + 1 > length) {
            bar.setValue(first);
            return;
        }
        const int end = start + length - 1;
        if (first >= start && last <= end) {
            return;
        }
        const int margin = std::min(marginAroundFocus, (length - (last - first + 1)) / 2);
        if (first < start) {
            bar.setValue(first - margin);
        } else {
            bar.setValue(last + margin - length + 1);
        }
    }

    bool m_shown = false;
    QMetaObject::Connection m_focusFollowed;
};

// The content of a laid-out window (see addLaidOutContent). A scroll area
// that resizes its content gives it, at a width, at least the height that
// the content reports for that width; a widget whose layout holds wrapping
// labels reports the height its layout would like, which would keep every
// other control of it at its preferred height too. This one reports the
// least height its layout needs at that width.
class LaidOutContent final : public QWidget {
public:
    [[nodiscard]] int heightForWidth(int width) const override {
        const QLayout* own = layout();
        if (own == nullptr || !own->hasHeightForWidth()) {
            return QWidget::heightForWidth(width);
        }
        return std::max(own->totalMinimumHeightForWidth(width), minimumHeight());
    }
};

// The scroll area of either kind of content, before it takes the content.
QScrollArea* makeArea(QWidget& content) {
    auto* area = new ContentScrollArea;
    area->setObjectName(QString::fromLatin1(scrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window made larger than its content shows it in the middle.
    area->setAlignment(Qt::AlignCenter);
    content.setObjectName(QString::fromLatin1(contentName));
    return area;
}

// Puts a scroll area into a window without a layout of its own, filling it.
void fillWindow(QWidget& window, QScrollArea& area) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&area);
}

}  // namespace

QScrollArea* makeScrollArea(QWidget& content, QSize designSize) {
    QScrollArea* area = makeArea(content);
    area->setWidgetResizable(false);
    content.resize(designSize);
    // The content fills itself with the window's colour, as the window
    // behind it did.
    area->setWidget(&content);
    return area;
}

QWidget& addScrolledContent(QWidget& window, QSize designSize) {
    auto* content = new QWidget;
    fillWindow(window, *makeScrollArea(*content, designSize));
    return *content;
}

QWidget& addLaidOutContent(QWidget& window, QLayout& layout) {
    auto* content = new LaidOutContent;
    // The margins of the window's own layout, which the content's now is.
    const QStyle* style = window.style();
    layout.setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &window),
                              style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &window),
                              style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &window),
                              style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &window));
    content->setLayout(&layout);
    QScrollArea* area = makeArea(*content);
    area->setWidgetResizable(true);
    area->setWidget(content);
    fillWindow(window, *area);
    return *content;
}

}  // namespace quorvane::ui
