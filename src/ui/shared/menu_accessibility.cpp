#include "ui/shared/menu_accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEvent>
#include <QAccessibleInterface>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace quorvane::ui {

namespace {

// A menu text as spoken: without the access key mark ("&&" is one "&").
QString withoutAccessKeyMark(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            ++i;
            if (i == text.size()) {
                break;
            }
        }
        plain.append(text.at(i));
    }
    return plain;
}

// The access key of a menu text as Qt reports it, "Alt+P"; empty without one.
QString accessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&') {
            continue;
        }
        if (text.at(i + 1) != u'&') {
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text.at(i + 1);
        }
        ++i;
    }
    return {};
}

bool isMenuOrBar(const QObject* object) {
    return qobject_cast<const QMenu*>(object) != nullptr ||
           qobject_cast<const QMenuBar*>(object) != nullptr;
}

// The menu or menu bar an item sits in: the shown one, where it sits in
// several (an action of the window's context menu also sits in a menu made
// for the moment), else the first.
QWidget* ownerOf(const QAction& action) {
    QWidget* first = nullptr;
    for (QObject* object : action.associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || !isMenuOrBar(widget) || widget == action.menu()) {
            continue;
        }
        if (widget->isVisible()) {
            return widget;
        }
        if (first == nullptr) {
            first = widget;
        }
    }
    return first;
}

// A menu item as Qt presents one, for the items whose interface is the
// program's own; what differs is in the two kinds below.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemInterface(QAction& action) : m_action(&action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    [[nodiscard]] bool isValid() const override {
        return !m_action.isNull() && ownerOf(*m_action) != nullptr;
    }
    [[nodiscard]] QObject* object() const override { return m_action; }
    [[nodiscard]] QWindow* window() const override {
        QWidget* owner = this->owner();
        if (owner == nullptr) {
            return nullptr;
        }
        if (QWindow* own = owner->windowHandle(); own != nullptr) {
            return own;
        }
        const QWidget* native = owner->nativeParentWidget();
        return native != nullptr ? native->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner());
    }
    [[nodiscard]] int childCount() const override { return submenu() != nullptr ? 1 : 0; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        QMenu* menu = submenu();
        return index == 0 && menu != nullptr ? QAccessible::queryAccessibleInterface(menu)
                                             : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && submenu() != nullptr && child->object() == submenu() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }
    [[nodiscard]] QRect rect() const override {
        QWidget* owner = this->owner();
        QRect area;
        if (auto* bar = qobject_cast<QMenuBar*>(owner); bar != nullptr) {
            area = bar->actionGeometry(m_action);
        } else if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr) {
            area = menu->actionGeometry(m_action);
        } else {
            return {};
        }
        return area.translated(owner->mapToGlobal(QPoint(0, 0)));
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::MenuItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (m_action.isNull()) {
            state.invalid = true;
            return state;
        }
        QWidget* owner = this->owner();
        if (owner != nullptr &&
            (!owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible())) {
            state.invisible = true;
        }
        if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr) {
            state.focused = menu->activeAction() == m_action;
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner); bar != nullptr) {
            state.focused = bar->activeAction() == m_action;
        }
        if (owner != nullptr &&
            owner->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner) != 0) {
            state.hotTracked = true;
        }
        state.disabled = !m_action->isEnabled();
        state.checked = m_action->isChecked();
        return state;
    }
    [[nodiscard]] QString text(QAccessible::Text which) const override {
        if (m_action.isNull()) {
            return {};
        }
        switch (which) {
            case QAccessible::Name:
                return withoutAccessKeyMark(m_action->text());
            case QAccessible::Accelerator:
                if (!m_action->shortcut().isEmpty()) {
                    return shortcutText();
                }
                return accessKeyOf(m_action->text());
            default:
                return {};
        }
    }
    void setText(QAccessible::Text /*which*/, const QString& /*text*/) override {}

    [[nodiscard]] QStringList actionNames() const override {
        if (m_action.isNull()) {
            return {};
        }
        return {submenu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (m_action.isNull() || !m_action->isEnabled()) {
            return;
        }
        if (name == pressAction() && submenu() == nullptr) {
            m_action->trigger();
            return;
        }
        if (name != showMenuAction() || submenu() == nullptr) {
            return;
        }
        if (submenu()->isVisible()) {
            submenu()->hide();
        } else if (auto* menu = qobject_cast<QMenu*>(owner()); menu != nullptr) {
            menu->setActiveAction(m_action);
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner()); bar != nullptr) {
            bar->setActiveAction(m_action);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
        return {};
    }

protected:
    [[nodiscard]] QAction* action() const { return m_action; }
    [[nodiscard]] QWidget* owner() const {
        return m_action.isNull() ? nullptr : ownerOf(*m_action);
    }
    [[nodiscard]] QMenu* submenu() const {
        return m_action.isNull() ? nullptr : m_action->menu<QMenu*>();
    }
    [[nodiscard]] QString shortcutText() const {
        return m_action->shortcut().toString(QKeySequence::NativeText);
    }

private:
    QPointer<QAction> m_action;
};

// An item with a shortcut key: the key is its accelerator, the last of the
// three fields "mnemonic;full path;accelerator", the only one that Orca
// speaks with the item.
class ShortcutItemInterface final : public MenuItemInterface {
public:
    using MenuItemInterface::MenuItemInterface;

    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override {
        if (action() == nullptr || name != pressAction() || action()->shortcut().isEmpty()) {
            return {};
        }
        return {QString(), QString(), shortcutText()};
    }
};

// An item of a menu that opens a submenu: expandable, and collapsed or
// expanded as its submenu is closed or open.
class SubmenuItemInterface final : public MenuItemInterface {
public:
    using MenuItemInterface::MenuItemInterface;

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = MenuItemInterface::state();
        if (QMenu* menu = submenu(); menu != nullptr) {
            state.expandable = true;
            state.expanded = menu->isVisible();
            state.collapsed = !menu->isVisible();
        }
        return state;
    }
};

QAccessibleInterface* menuItemInterface(const QString& className, QObject* object) {
    if (className != u"QAction") {
        return nullptr;
    }
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || action->isSeparator() || action->isCheckable()) {
        return nullptr;
    }
    if (action->menu() != nullptr) {
        // A title of the menu bar stays Qt's: its path from the bar to the
        // menu is Qt's to give.
        return qobject_cast<QMenu*>(ownerOf(*action)) != nullptr ? new SubmenuItemInterface(*action)
                                                                 : nullptr;
    }
    return action->shortcut().isEmpty() ? nullptr : new ShortcutItemInterface(*action);
}

// The keys of the open menus of one menu bar, on each of its menus and their
// submenus.
class MenuTitleKeys final : public QObject {
public:
    explicit MenuTitleKeys(QMenuBar& bar) : QObject(&bar), m_bar(&bar) {}

    void watch(QMenu& menu) {
        menu.installEventFilter(this);
        for (QAction* item : menu.actions()) {
            if (auto* submenu = item->menu<QMenu*>(); submenu != nullptr) {
                watch(*submenu);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (event->type() != QEvent::KeyPress || menu == nullptr || m_bar.isNull()) {
            return false;
        }
        const auto* press = static_cast<QKeyEvent*>(event);
        if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        const bool mirrored = menu->isRightToLeft();
        const int forward = mirrored ? Qt::Key_Left : Qt::Key_Right;
        const int backward = mirrored ? Qt::Key_Right : Qt::Key_Left;
        const int key = press->key();
        QAction* title = titleOf(*menu);
        if (title == nullptr) {
            return false;
        }
        const bool inSubmenu = title != menu->menuAction();
        if (key == forward) {
            QAction* current = menu->activeAction();
            if (current != nullptr && current->menu() != nullptr && current->isEnabled()) {
                return false;  // into the submenu, as Qt goes
            }
            return openNeighbour(*title, 1);
        }
        if (key == backward && !inSubmenu) {
            return openNeighbour(*title, -1);
        }
        if ((key == backward || key == Qt::Key_Escape) && inSubmenu) {
            // Qt closes the submenu and leaves its item current in the menu
            // below without saying so: handled here first, then said.
            QPointer<QMenu> closing = menu;
            QAction* item = menu->menuAction();
            static_cast<QObject*>(menu)->event(event);
            if (!closing.isNull() && !closing->isVisible()) {
                reportFocused(*item);
            }
            return true;
        }
        return false;
    }

private:
    // The title of the menu bar under which a menu sits; null for a menu
    // outside the bar.
    [[nodiscard]] QAction* titleOf(QMenu& menu) const {
        QAction* action = menu.menuAction();
        for (int depth = 0; action != nullptr && depth < maxDepth; ++depth) {
            if (m_bar->actions().contains(action)) {
                return action;
            }
            auto* below = qobject_cast<QMenu*>(ownerOf(*action));
            action = below != nullptr ? below->menuAction() : nullptr;
        }
        return nullptr;
    }

    // Opens the menu `step` titles on from `title`, round the bar, with no
    // item current; false where there is none to open.
    bool openNeighbour(QAction& title, int step) {
        QList<QAction*> titles;
        for (QAction* action : m_bar->actions()) {
            if (action == &title || (action->menu() != nullptr && action->isVisible() &&
                                     action->isEnabled() && !action->isSeparator())) {
                titles.append(action);
            }
        }
        const auto count = titles.size();
        const auto at = titles.indexOf(&title);
        if (at < 0 || count < 2) {
            return false;
        }
        QAction* next = titles.at((at + step + count) % count);
        m_bar->setActiveAction(next);
        return true;
    }

    // Reports the item current in the open menu that holds it as focused.
    static void reportFocused(QAction& item) {
        auto* below = qobject_cast<QMenu*>(ownerOf(item));
        if (below == nullptr || !below->isVisible() || below->activeAction() != &item) {
            return;
        }
        QAccessibleEvent focus(below, QAccessible::Focus);
        focus.setChild(static_cast<int>(below->actions().indexOf(&item)));
        QAccessible::updateAccessibility(&focus);
    }

    static constexpr int maxDepth = 16;
    QPointer<QMenuBar> m_bar;
};

}  // namespace

void installMenuInterfaces() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(menuItemInterface);
        installed = true;
    }
}

void addMenuTitleKeys(QMenuBar& bar) {
    auto* keys = new MenuTitleKeys(bar);
    for (QAction* title : bar.actions()) {
        if (auto* menu = title->menu<QMenu*>(); menu != nullptr) {
            keys->watch(*menu);
        }
    }
}

}  // namespace quorvane::ui
