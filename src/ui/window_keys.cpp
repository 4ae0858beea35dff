/*
 * Gives a window its keys through QShortcut objects that the window owns, so they last as long as
 * it does and are deleted with it.
 */
#include "ui/window_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace quorvane::ui {

void addCloseKeys(QWidget& window, bool closesOnEscape) {
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window);
    close->setObjectName(QStringLiteral("closeKey"));
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
    if (closesOnEscape) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        escape->setObjectName(QStringLiteral("escapeKey"));
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
    }
}

void addMenuBarKey(QMenuBar& bar) {
    // The bar must already sit in its final window: window() is read once, here.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    key->setObjectName(QStringLiteral("menuBarKey"));
    key->setContext(Qt::WindowShortcut);
    // With the bar as context object, the connection ends when the bar is destroyed, so the
    // captured reference is not used after that.
    QObject::connect(key, &QShortcut::activated, &bar, [&bar] {
        const QList<QAction*> menus = bar.actions();
        if (menus.isEmpty()) {
            return;
        }
        // Opened with its first item current, as the arrow keys open the
        // other menus.
        bar.setActiveAction(menus.first());
        // A first entry with no menu, or with an empty one, has no item to make current.
        if (QMenu* menu = menus.first()->menu(); menu != nullptr && !menu->actions().isEmpty()) {
            menu->setActiveAction(menu->actions().first());
        }
    });
}

}  // namespace quorvane::ui
