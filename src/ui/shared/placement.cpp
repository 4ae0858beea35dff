#include "ui/shared/placement.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/shared/scrolling.h"

namespace quorvane::ui {

namespace {

// One axis of keptInside: the frame's start, so that a frame of this length
// lies within [areaStart, areaStart + areaLength), or starts at areaStart
// where it is longer.
int keptWithin(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

const QString screenSizeLimitName = QStringLiteral("quorvaneScreenSizeLimit");

const QScreen* screenOf(const QWidget& window) {
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

// The room that the window system's frame (title bar and borders) takes
// around a window, as far as it is known (see outerSizeOf).
QSize frameExtent(const QWidget& window) {
    return (outerSizeOf(window) - window.size()).expandedTo(QSize(0, 0));
}

// A window whose content scrolls and lacks room grows by what it lacks, as
// far as its maximum size allows.
void growToContent(QWidget& window) {
    const auto* area = window.findChild<QAbstractScrollArea*>(QString::fromLatin1(scrollAreaName));
    const auto* scrolled = qobject_cast<const QScrollArea*>(area);
    if (scrolled == nullptr || scrolled->widget() == nullptr) {
        return;
    }
    const QSize lack =
        (scrolled->widget()->size() - scrolled->maximumViewportSize()).expandedTo(QSize(0, 0));
    if (lack.width() > 0 || lack.height() > 0) {
        const QSize wanted = (window.size() + lack).boundedTo(window.maximumSize());
        if (wanted != window.size()) {
            window.resize(wanted);
        }
    }
}

// Keeps a window's maximum size at the available size of its screen less
// its frame, so that the window, frame included, fits the available area: a
// window as large as the window system allows would hold a backing store of
// that size for nothing, and one as large as the area would leave its frame
// beyond it. Follows the window to another screen, the screen's available
// area as it changes (a panel added, the resolution or the scale changed),
// and the frame once the window system has framed the window; a window whose
// room grew that way takes what its content lacked of it.
class ScreenSizeLimit final : public QObject {
public:
    explicit ScreenSizeLimit(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(screenSizeLimitName);
        window.installEventFilter(this);
        follow(screenOf(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
            case QEvent::Show:
                // The native window exists from the first show on: from then
                // on it reports the moves between screens.
                if (!m_windowWatched && m_window.windowHandle() != nullptr) {
                    m_windowWatched = true;
                    connect(m_window.windowHandle(), &QWindow::screenChanged, this,
                            [this](QScreen* screen) { follow(screen); });
                    follow(screenOf(m_window));
                } else {
                    limit();
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // The window system tells the frame as it frames the window.
                if (m_window.isVisible() && frameExtent(m_window) != m_frame) {
                    limit();
                }
                // A window that grew past the area's edge comes back inside.
                if (event->type() == QEvent::Resize && m_window.isVisible()) {
                    keepOnScreen(m_window);
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(const QScreen* screen) {
        if (m_screen != screen) {
            disconnect(m_areaChanged);
            m_screen = screen;
            if (screen != nullptr) {
                m_areaChanged =
                    connect(screen, &QScreen::availableGeometryChanged, this, [this] { limit(); });
            }
        }
        limit();
    }

    void limit() {
        if (m_screen == nullptr || m_limiting) {
            return;
        }
        m_limiting = true;
        m_frame = frameExtent(m_window);
        const QSize before = m_window.maximumSize();
        m_window.setMaximumSize((m_screen->availableSize() - m_frame).expandedTo(QSize(1, 1)));
        if (m_window.isVisible() && m_window.maximumSize() != before) {
            growToContent(m_window);
            keepOnScreen(m_window);
        }
        m_limiting = false;
    }

    QWidget& m_window;
    QPointer<const QScreen> m_screen;
    QMetaObject::Connection m_areaChanged;
    QSize m_frame;
    bool m_windowWatched = false;
    bool m_limiting = false;
};

// A window whose content scrolls (see makeScrollArea) and that its screen
// cuts in one direction takes, across the other, the room of the scroll bar
// it now shows, as far as its maximum size allows, so that it scrolls one
// way only where it can.
void makeRoomForScrollBar(QWidget& window, QSize designed) {
    if (window.findChild<QAbstractScrollArea*>(QString::fromLatin1(scrollAreaName)) == nullptr) {
        return;
    }
    const QSize now = window.size();
    const int extent = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    QSize wanted = now;
    if (now.height() < designed.height()) {
        wanted.setWidth(std::max(now.width(), designed.width() + extent));
    }
    if (now.width() < designed.width()) {
        wanted.setHeight(std::max(now.height(), designed.height() + extent));
    }
    if (wanted != now) {
        window.resize(wanted.boundedTo(window.maximumSize()));
    }
}

}  // namespace

QPoint placementFor(QSize outerSize, const QRect& screenArea) {
    const int left = (screenArea.width() - outerSize.width()) / 2;
    const int top = (screenArea.height() - outerSize.height()) / 4;
    return screenArea.topLeft() + QPoint(left, top);
}

QPoint keptInside(const QRect& frame, const QRect& screenArea) {
    return {keptWithin(frame.left(), frame.width(), screenArea.left(), screenArea.width()),
            keptWithin(frame.top(), frame.height(), screenArea.top(), screenArea.height())};
}

QSize outerSizeOf(const QWidget& window) {
    const QSize framed = window.frameGeometry().size();
    if (window.testAttribute(Qt::WA_WState_Created) && framed != window.size()) {
        return framed;
    }
    // Until the window manager has framed the window, the frame is only
    // known by the style's figures for a title bar and a border.
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return window.size() + QSize(2 * border, title + border);
}

void placeWindow(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QSize designed = window.size();
    if (window.findChild<QObject*>(screenSizeLimitName, Qt::FindDirectChildrenOnly) == nullptr) {
        new ScreenSizeLimit(window);
    }
    makeRoomForScrollBar(window, designed);
    const QRect area = screen->availableGeometry();
    const QSize outer = outerSizeOf(window);
    window.move(keptInside(QRect(placementFor(outer, area), outer), area));
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect frame(window.frameGeometry().topLeft(), outerSizeOf(window));
    const QPoint inside = keptInside(frame, screen->availableGeometry());
    if (inside != frame.topLeft()) {
        window.move(inside);
    }
}

}  // namespace quorvane::ui
