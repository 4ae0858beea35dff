// The main window's menus to assistive technology, in-process: the items
// with a shortcut key report it as the accelerator of Orca's three key
// binding fields, the item that opens a submenu is expandable, the titles and
// the other items stay Qt's with their path from the bar intact; Right and
// Left open the neighbouring menu with no item current, and closing a submenu
// reports its item focused again.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/main/form1.h"

using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

// The focus events raised while it lives, each by the name of what it
// names at that moment.
class FocusLog {
public:
    FocusLog() {
        s_log = this;
        QAccessible::installUpdateHandler(&FocusLog::handle);
    }
    ~FocusLog() {
        QAccessible::installUpdateHandler(nullptr);
        s_log = nullptr;
    }
    FocusLog(const FocusLog&) = delete;
    FocusLog& operator=(const FocusLog&) = delete;

    [[nodiscard]] const QStringList& names() const { return m_names; }
    void clear() { m_names.clear(); }

private:
    static void handle(QAccessibleEvent* event) {
        if (s_log == nullptr || event->type() != QAccessible::Focus) {
            return;
        }
        QAccessibleInterface* face = event->accessibleInterface();
        s_log->m_names << (face != nullptr ? face->text(QAccessible::Name) : QString());
    }

    static inline FocusLog* s_log = nullptr;
    QStringList m_names;
};

QMenu* menu(const Form1& form, const char* name) {
    return form.findChild<QMenu*>(QLatin1String(name));
}

QAccessibleInterface* faceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QStringList keyBindingsOf(QAccessibleInterface& face) {
    QAccessibleActionInterface* actions = face.actionInterface();
    if (actions == nullptr || actions->actionNames().isEmpty()) {
        return {};
    }
    return actions->keyBindingsForAction(actions->actionNames().constFirst());
}

QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void press(int key) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

}  // namespace

class MenuAccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    // Every item, as the tree from the menu bar reaches it: its name, its
    // key bindings and whether it is expandable. Only the item with a
    // shortcut key has bindings of its own; the others give none, and Qt's
    // bridge falls back to their access key.
    void eachItemAsTheTreeReachesIt_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("bindings");
        QTest::addColumn<bool>("expandable");
        QTest::addColumn<QString>("accelerator");
        QTest::newRow("File > Print: Ctrl+P as the accelerator")
            << "mnufile" << 0 << "Print" << QStringList{"", "", "Ctrl+P"} << false << "Ctrl+P";
        QTest::newRow("File > Exit: no shortcut")
            << "mnufile" << 1 << "Exit" << QStringList{} << false << "Alt+E";
        QTest::newRow("Options > Wire Type: opens a submenu")
            << "mnuoptions" << 0 << "Wire Type" << QStringList{} << true << "Alt+W";
        QTest::newRow("Options > Metric Units: a check item")
            << "mnuoptions" << 1 << "Metric Units" << QStringList{} << false << "Alt+M";
        QTest::newRow("Options > Deposition Rate")
            << "mnuoptions" << 2 << "Deposition Rate" << QStringList{} << false << "Alt+D";
        QTest::newRow("Wire Type > Solid Wire: a check item")
            << "mnuweldtype" << 0 << "Solid Wire" << QStringList{} << false << "Alt+S";
        QTest::newRow("Help > About")
            << "mnuhelp" << 0 << "About" << QStringList{} << false << "Alt+A";
    }
    void eachItemAsTheTreeReachesIt() {
        QFETCH(QString, menu);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QStringList, bindings);
        QFETCH(bool, expandable);
        QFETCH(QString, accelerator);
        const auto form = shownForm();
        QVERIFY(form);
        auto* owner = form->findChild<QMenu*>(menu);
        QVERIFY(owner != nullptr);
        QAccessibleInterface* menuFace = faceOf(owner);
        QAccessibleInterface* item = menuFace->child(index);
        QVERIFY(item != nullptr);
        QCOMPARE(item->object(), owner->actions().at(index));
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), name);
        QCOMPARE(item->text(QAccessible::Accelerator), accelerator);
        QCOMPARE(keyBindingsOf(*item), bindings);
        QCOMPARE(item->state().expandable, expandable);
        QCOMPARE(item->parent(), menuFace);
        QCOMPARE(menuFace->indexOfChild(item), index);
        QVERIFY(item->isValid());
        const QRect area = owner->actionGeometry(owner->actions().at(index));
        QCOMPARE(item->rect().size(), area.size());
        QCOMPARE(item->state().checked, owner->actions().at(index)->isChecked());
    }

    // The titles stay Qt's: the path from the bar through a title to its menu
    // and back holds, and a title reports no bindings of its own.
    void theTitlesKeepTheirPath() {
        const auto form = shownForm();
        QVERIFY(form);
        QAccessibleInterface* bar = faceOf(form->menuBar());
        QCOMPARE(bar->childCount(), 3);
        const QStringList titles{"File", "Options", "Help"};
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* title = bar->child(i);
            QCOMPARE(title->text(QAccessible::Name), titles[i]);
            QCOMPARE(title->state().expandable, false);
            QCOMPARE(title->parent(), bar);
            QCOMPARE(bar->indexOfChild(title), i);
            QAccessibleInterface* opened = title->child(0);
            QVERIFY(opened != nullptr);
            QCOMPARE(opened->role(), QAccessible::PopupMenu);
            QCOMPARE(opened->parent(), title);
            QCOMPARE(keyBindingsOf(*title), QStringList());
        }
    }

    // Wire Type is collapsed while its submenu is closed and expanded while
    // it is open; its child is the submenu, whose parent it is.
    void wireTypeIsCollapsedOrExpanded() {
        const auto form = shownForm();
        QVERIFY(form);
        QMenu* options = menu(*form, "mnuoptions");
        QMenu* wireType = menu(*form, "mnuweldtype");
        QAccessibleInterface* item = faceOf(options)->child(0);
        QCOMPARE(item->childCount(), 1);
        QCOMPARE(item->child(0), faceOf(wireType));
        QCOMPARE(faceOf(wireType)->parent(), item);
        QVERIFY(item->state().collapsed);
        QVERIFY(!item->state().expanded);

        QTest::keyClick(form->menuBar(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(openMenu(), options);
        QCOMPARE(options->activeAction(), wireType->menuAction());
        press(Qt::Key_Right);
        QTRY_COMPARE(openMenu(), wireType);
        QVERIFY(item->state().expanded);
        QVERIFY(!item->state().collapsed);
        QVERIFY(item->state().focused);
        press(Qt::Key_Escape);
        QTRY_COMPARE(openMenu(), options);
        QVERIFY(item->state().collapsed);
    }

    // Right and Left open the neighbouring menu with no item current, round
    // the bar; each title is reported focused, then Down the first item.
    // Right on an item with a submenu opens the submenu.
    void rightAndLeftSpeakTheTitles_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("focused");
        QTest::newRow("Right, Right, Left, Down")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down} << "mnuoptions"
            << QStringList{"File", "Options", "Help", "Options", "Wire Type"};
        QTest::newRow("Left round to Help, Right round to File")
            << QList<int>{Qt::Key_Left, Qt::Key_Right} << "mnufile"
            << QStringList{"File", "Help", "File"};
        QTest::newRow("Down, then Right from an item to the next title")
            << QList<int>{Qt::Key_Down, Qt::Key_Right} << "mnuoptions"
            << QStringList{"File", "Print", "Options"};
        QTest::newRow("Right on Wire Type opens its submenu")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right} << "mnuweldtype"
            << QStringList{"File", "Options", "Wire Type", "Solid Wire"};
        QTest::newRow("Right from within the submenu to the next title")
            << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << "mnuhelp"
            << QStringList{"File", "Options", "Wire Type", "Solid Wire", "Help"};
    }
    void rightAndLeftSpeakTheTitles() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, open);
        QFETCH(QStringList, focused);
        const auto form = shownForm();
        QVERIFY(form);
        FocusLog log;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(openMenu() != nullptr);
        for (const int key : keys) {
            press(key);
        }
        auto* expected = form->findChild<QMenu*>(open);
        QTRY_COMPARE(openMenu(), expected);
        QStringList names = log.names();
        // Qt reports a menu's focus once for the menu and once for its
        // current item where it has one; the same name twice in a row is
        // one thing heard.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        QCOMPARE(names, focused);
        if (keys.constLast() != Qt::Key_Down && open != u"mnuweldtype") {
            QCOMPARE(expected->activeAction(), nullptr);
            QCOMPARE(form->menuBar()->activeAction(), expected->menuAction());
        }
    }

    // Left or Escape in the submenu closes it and reports its item in the
    // menu below focused again; Down then goes on from there.
    void closingTheSubmenuSpeaksItsItem_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closingTheSubmenuSpeaksItsItem() {
        QFETCH(int, key);
        const auto form = shownForm();
        QVERIFY(form);
        QMenu* options = menu(*form, "mnuoptions");
        QMenu* wireType = menu(*form, "mnuweldtype");
        QTest::keyClick(form->menuBar(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(openMenu(), options);
        press(Qt::Key_Right);
        QTRY_COMPARE(openMenu(), wireType);
        FocusLog log;
        press(key);
        QTRY_COMPARE(openMenu(), options);
        QCOMPARE(options->activeAction(), wireType->menuAction());
        QCOMPARE(log.names(), QStringList{"Wire Type"});
        press(Qt::Key_Down);
        QCOMPARE(options->activeAction()->objectName(), QStringLiteral("mnumetric"));
        press(Qt::Key_Escape);
        QTRY_COMPARE(openMenu(), nullptr);
    }

    // The context menu's items have shortcut keys too, and report them.
    void theContextMenuSaysItsKeys() {
        const auto form = shownForm();
        QVERIFY(form);
        QAction* copy = action(*form, QStringLiteral("copySettings"));
        QVERIFY(copy != nullptr);
        QMenu context;
        context.addAction(copy);
        context.popup(form->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(context.isVisible());
        QAccessibleInterface* item = faceOf(&context)->child(0);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Copy Settings"));
        QCOMPARE(keyBindingsOf(*item), (QStringList{"", "", "Ctrl+Shift+C"}));
        QCOMPARE(item->parent(), faceOf(&context));
        context.close();
    }
};

QTEST_MAIN(MenuAccessibilityTest)
#include "menu_accessibility_test.moc"
