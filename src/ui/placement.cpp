#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace quorvane::ui {

QPoint placementFor(QSize outerSize, const QRect& screenArea) {
    const int left = (screenArea.width() - outerSize.width()) / 2;
    const int top = (screenArea.height() - outerSize.height()) / 4;
    return screenArea.topLeft() + QPoint(left, top);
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
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    window.move(placementFor(outerSizeOf(window), screen->availableGeometry()));
}

}  // namespace quorvane::ui
