#include "ui/shared/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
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

namespace {

// Names a menu, and the menus within it, after its title without the access
// key mark, so that assistive technology names the open menu too.
void nameMenu(QMenu& menu) {
    menu.setWindowTitle(menu.menuAction()->iconText());
    for (QAction* item : menu.actions()) {
        if (QMenu* submenu = item->menu(); submenu != nullptr) {
            nameMenu(*submenu);
        }
    }
}

}  // namespace

void addMenuBarKey(QMenuBar& bar) {
    for (QAction* title : bar.actions()) {
        if (QMenu* menu = title->menu(); menu != nullptr) {
            nameMenu(*menu);
        }
    }

    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    key->setObjectName(QStringLiteral("menuBarKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &bar, [&bar] {
        const QList<QAction*> menus = bar.actions();
        if (menus.isEmpty()) {
            return;
        }
        // First into the menu bar as Alt pressed and released alone goes,
        // where the style has that: the menu bar takes the focus for as long
        // as the menus are used, so that assistive technology follows the
        // menus and not the box that had the focus, and leaving the menus
        // gives the focus back to that box. Qt has no call for it: the Alt
        // key is handed to the focused widget as a key press hands it.
        if (bar.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &bar) != 0) {
            QWidget* focused = QApplication::focusWidget();
            QWidget* target = focused != nullptr ? focused : bar.window();
            QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(target, &override);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &release);
            if (bar.hasFocus()) {
                // The first menu opens with no item current: a screen reader
                // speaks its title, which it passes over when an item's focus
                // follows at once, and Down then reaches the first item.
                bar.setActiveAction(menus.first());
                return;
            }
        }
        // Opened with its first item current, as the arrow keys open the
        // other menus.
        bar.setActiveAction(menus.first());
        if (QMenu* menu = menus.first()->menu(); menu != nullptr && !menu->actions().isEmpty()) {
            menu->setActiveAction(menu->actions().first());
        }
    });
}

}  // namespace quorvane::ui
