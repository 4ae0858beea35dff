// The main window to assistive technology, in-process: the roles, names,
// descriptions and relations of its controls, the accessibility events that
// one pick, one list rebuild and the menu keys raise, and the announcement of
// the results, raised once per change after the quiet interval and never on
// a standing tick.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "support/form1_probe.h"
#include "support/window_test.h"
#include "ui/main/form1.h"
#include "ui/main/message_line.h"
#include "ui/main/spoken_results.h"
#include "ui/shared/combo_choice_box.h"
#include "ui/shared/tick_source.h"

using quorvane::ui::Form1;
using namespace quorvane::ui::test;

namespace {

// One accessibility event as it was raised, with the name of what it names
// at that moment.
struct Raised {
    QAccessible::Event type;
    // A guarded pointer, so an event kept after its object is destroyed holds null rather than a
    // dangling address. Such an event can no longer match a search for a given object.
    QPointer<QObject> object;
    // The index of the part the event is about, counted from 0, or -1 when it is about the object
    // itself. The results list reports its focused entry this way.
    int child;
    // Copied when the event arrives, because asking for the name later would give the current one.
    QString name;
};

// Records every accessibility event while it lives; assistive technology
// gets none meanwhile.
class EventLog {
public:
    // The log is set before the handler is installed, so the first event already finds somewhere
    // to go. There is a single handler and a single s_log, so two logs must not live at the same
    // time. With accessibility inactive Qt drops events before they reach the handler, and the log
    // stays empty.
    EventLog() {
        s_log = this;
        QAccessible::installUpdateHandler(&EventLog::handle);
    }
    // Undone in the opposite order: the handler goes first, so no event arrives once s_log is
    // null. A null handler hands later events back to the platform.
    ~EventLog() {
        QAccessible::installUpdateHandler(nullptr);
        s_log = nullptr;
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Forgets what was raised so far but goes on recording, so a test can count the effect of its
    // next step alone.
    void clear() { m_events.clear(); }
    [[nodiscard]] const std::vector<Raised>& events() const { return m_events; }
    // The events of a type on an object, or on anything when object is null.
    [[nodiscard]] std::vector<Raised> of(QAccessible::Event type,
                                         const QObject* object = nullptr) const {
        // Copies the matches in the order they were raised, so back() of the result is the latest
        // one. With a null object, events whose object has since been destroyed are found too.
        std::vector<Raised> found;
        for (const Raised& event : m_events) {
            if (event.type == type && (object == nullptr || event.object == object)) {
                found.push_back(event);
            }
        }
        return found;
    }
    [[nodiscard]] int count(QAccessible::Event type, const QObject* object = nullptr) const {
        return static_cast<int>(of(type, object).size());
    }
    // The events on the object or its children.
    [[nodiscard]] int countWithin(const QObject& object) const {
        // Climbs from the event's object through its parents. The break keeps it to one count per
        // event. For a combo box this takes in its line edit as well as the box itself.
        int count = 0;
        for (const Raised& event : m_events) {
            for (const QObject* at = event.object; at != nullptr; at = at->parent()) {
                if (at == &object) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }

private:
    // Static, because Qt takes a plain function pointer with no room for an instance; s_log leads
    // back to the live log.
    static void handle(QAccessibleEvent* event) {
        if (s_log == nullptr) {
            return;
        }
        // An object without an accessible interface gives null here, and its event is recorded
        // with an empty name.
        QAccessibleInterface* face = event->accessibleInterface();
        s_log->m_events.push_back({event->type(), event->object(), event->child(),
                                   face != nullptr ? face->text(QAccessible::Name) : QString()});
    }

    static inline EventLog* s_log = nullptr;
    std::vector<Raised> m_events;
};

// The events that report changed text. Caret moves are not among them and are counted separately
// where they matter.
constexpr std::array<QAccessible::Event, 3> textChanges{
    QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated};

// A replacement raised as one TextUpdated counts as 1, while the same replacement raised as a
// removal and an insertion counts as 2. That difference is what the tests for a single text change
// rest on.
int textChangesOn(const EventLog& log, const QObject* object) {
    int count = 0;
    for (const QAccessible::Event type : textChanges) {
        count += log.count(type, object);
    }
    return count;
}

// Qt keeps one cached interface per object and owns it. The tests can therefore compare these
// pointers for identity, as they do with parent() and child(), and must not delete them.
QAccessibleInterface* faceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Looked up by object name, and null when there is none, which the first test checks before using
// it.
quorvane::ui::Announcement* announcementOf(const Form1& form) {
    return form.findChild<quorvane::ui::Announcement*>(QStringLiteral("announcement"));
}

// The form's stepped time source. Tests end the quiet interval or the message time through it by
// hand, so they neither sleep nor depend on the speed of the machine.
quorvane::ui::SteppedTicks& ticksOf(const Form1& form) {
    return quorvane::ui::steppedTicksOf(form);
}

// Fills boxes 1 to 4 in that order. The material has to come first, because a new material clears
// thickness, gas and electrode. An empty material leaves box 1 untouched, as the flux-cored case
// needs. The quiet interval is still running on return.
void choose(Form1& form, const QString& material, const QString& thickness, const QString& gas,
            const QString& electrode) {
    if (!material.isEmpty()) {
        typeInto(*combo(form, 1), material);
    }
    typeInto(*combo(form, 2), thickness);
    typeInto(*combo(form, 3), gas);
    typeInto(*combo(form, 4), electrode);
}

// The status bar that a screen reader reads on request, found as Orca finds
// it: from the window's last part back, the first status bar that shows, at
// any depth.
QAccessibleInterface* statusBarOf(QAccessibleInterface* face) {
    if (face->role() == QAccessible::StatusBar) {
        return face;
    }
    // Walks the children from last to first and goes down into those that are not status bars
    // themselves. A bar that is invisible does not end the walk, so one that shows nearer the
    // front can still be found.
    QAccessibleInterface* found = nullptr;
    for (int i = face->childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* child = face->child(i);
        // An interface may return null for a child, and the walk passes over it.
        if (child == nullptr) {
            continue;
        }
        found = child->role() == QAccessible::StatusBar ? child : statusBarOf(child);
        if (found != nullptr && !found->state().invisible) {
            break;
        }
    }
    return found;
}

// What a screen reader reads of a status bar: the names of its parts that
// show.
QStringList readOut(QAccessibleInterface* bar) {
    // Keeps the order of the bar's parts, so the expected lists also fix that order: the reason or
    // passing message first, then the wire type.
    QStringList words;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* part = bar->child(i);
        if (part != nullptr && !part->state().invisible &&
            !part->text(QAccessible::Name).isEmpty()) {
            words << part->text(QAccessible::Name);
        }
    }
    return words;
}

// Found by its type rather than by a name; null when the form has no message line.
quorvane::ui::MessageLine* messageLineOf(const Form1& form) {
    return form.findChild<quorvane::ui::MessageLine*>();
}

// The full announcement for 1/8 steel, AR 98% / CO2 2% and .035 wire, a choice with both
// short-circuit and spray figures. Several tests share it, so a change of wording is made here
// once.
const QString dualRowMessage = QStringLiteral(
    "Short circuit: 21 to 22 volts, 160 to 170 amps, wire feed 280 to 300 inches per minute. "
    "Spray: 23 to 24 volts, 160 to 170 amps, wire feed 320 to 340 inches per minute. Travel "
    "speed 26 inches per minute. Deposition rate: short circuit 4.81 to 5.13 pounds per hour, "
    "spray 5.46 to 5.79 pounds per hour. Polarity: DCEP (electrode positive).");

}  // namespace

// The window tests take their own form from shownForm(), so choices do not carry over from one
// test to the next. What they share is the process-wide accessibility switch, turned on in
// initTestCase(); a test that turns it off has to turn it on again.
class Form1AccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // This slot hides the base class's slot of the same name, so the base setup runs only
        // because it is called here.
        WindowTest::initTestCase();
        // What a screen reader's presence does: widgets raise their events.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        // Without this Qt raises no accessibility events, and the tests that expect a count of 0
        // would pass without testing anything.
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void theAnnouncementIsAQuietNotification() {
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::Announcement* announcement = announcementOf(*form);
        QVERIFY(announcement);
        QAccessibleInterface* face = faceOf(announcement);
        QCOMPARE(face->role(), QAccessible::Notification);
        // Hidden until there is something to say: showing it raises the ObjectShow event, which
        // the tests count as one announcement.
        QVERIFY(announcement->isHidden());
        QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
        QVERIFY(announcement->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!announcement->autoFillBackground());
        QVERIFY(announcement->width() <= 1 && announcement->height() <= 1);
        // In a status bar of its own, which draws nothing either.
        QAccessibleInterface* bar = face->parent();
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->parent(), faceOf(client(*form)));
        // The bar that holds the announcement must also refuse focus and let the mouse through, or
        // it could take clicks meant for the controls beneath it.
        QWidget* barWidget = announcement->parentWidget();
        QCOMPARE(barWidget->focusPolicy(), Qt::NoFocus);
        QVERIFY(barWidget->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!barWidget->autoFillBackground());

        // Once shown it is still never reached with Tab.
        EventLog log;
        form->speakSettings();
        // No interval is ended here: speakSettings() announces at once, and with nothing chosen
        // the message asks for the first missing choice.
        QVERIFY(announcement->isVisible());
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Choose the material type."));
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 1);
        for (int i = 0; i < 12; ++i) {
            // Each key goes to whichever widget has the focus at that moment, so the loop follows
            // the window's real tab order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != announcement);
        }
    }

    void resultsAreAnnouncedOnceAfterTheQuietInterval() {
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::Announcement* announcement = announcementOf(*form);
        EventLog log;
        choose(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        // Every key restarted the interval; nothing is said before it ends.
        QVERIFY(ticksOf(*form).quietRunning());
        // Four boxes have been filled, yet there is no announcement. Ending the interval then
        // gives one for the final state, not one for each box.
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 0);
        ticksOf(*form).endQuiet();
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 1);
        QCOMPARE(announcement->message(), dualRowMessage);

        // Standing ticks, and an input that changes nothing, say nothing.
        log.clear();
        fireTicks(*form, 5);
        // The ticks and the end of an interval leave the message as it was, so no event follows.
        ticksOf(*form).endQuiet();
        typeInto(*combo(*form, 4), ".035");
        // Typing the same size again does restart the interval. The silence that follows therefore
        // comes from comparing results, not from the input having been ignored.
        QVERIFY(ticksOf(*form).quietRunning());
        ticksOf(*form).endQuiet();
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 0);
        QCOMPARE(log.count(QAccessible::NameChanged, announcement), 0);

        // A change of unit says the travel speed alone.
        QTest::mouseClick(form->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
        // The choices stand, so the settings are not read out again; only the part that the unit
        // changes is.
        ticksOf(*form).endQuiet();
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 1);
        // The travel speed of 26 inches per minute times 2.54 is 66.04 centimetres per minute.
        QCOMPARE(announcement->message(),
                 QStringLiteral("Travel speed 66.04 centimetres per minute."));
    }

    void messages_data() {
        QTest::addColumn<bool>("fluxCored");
        // Material, thickness, gas and electrode, in the order choose() takes them.
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QString>("message");
        QTest::newRow("dual row") << false << QStringList{"Steel", "1/8", "AR 98% / CO2 2%", ".035"}
                                  << dualRowMessage;
        // Without spray figures the message says "not recommended" for spray once, and the
        // deposition rate names short circuit alone.
        QTest::newRow("short-circuit row")
            << false << QStringList{"Steel", "22 ga", "CO2", ".030"}
            << QStringLiteral(
                   "Short circuit: 16 to 17 volts, 40 to 50 amps, wire feed 90 to 100 "
                   "inches per minute. Spray: not recommended. Travel speed 26 inches "
                   "per minute. Deposition rate: short circuit 1.09 to 1.21 pounds per "
                   "hour. Polarity: DCEP (electrode positive).");
        // The sizes offered are those with settings for the chosen thickness and gas together, so
        // the message names both.
        QTest::newRow("n/a choice")
            << false << QStringList{"Steel", "22 ga", "AR 75% / CO2 25%", ".045"}
            << QStringLiteral(
                   "No settings for 22 ga steel with .045 wire, gas AR 75% / CO2 25%. This "
                   "thickness and gas have settings for .030 and .035. Travel speed 26 inches "
                   "per minute.");
        // The match is case-sensitive: "steel" is not taken as "Steel" but is offered it as a
        // suggestion. This reason comes before those for the boxes still at "Please Specify".
        QTest::newRow("mistyped material")
            << false << QStringList{"steel", "Please Specify", "Please Specify", "Please Specify"}
            << QStringLiteral(
                   R"(Material Type: "steel" is not in the list. Did you mean "Steel"?)");
        // A leading zero is enough to miss the list, although the number is the same.
        QTest::newRow("mistyped electrode")
            << false << QStringList{"Steel", "22 ga", "CO2", "0.035"}
            << QStringLiteral(
                   R"(Electrode size: "0.035" is not in the list. Did you mean ".035"?)");
        // Here the sizes offered go with the thickness alone, and neither the message nor its hint
        // names the gas.
        QTest::newRow("no settings")
            << false << QStringList{"Aluminum", "1/4", "ARGON", ".035"}
            << QStringLiteral(
                   "No settings for 1/4 aluminum with .035 wire. This thickness has "
                   "settings for .052 and .063.");
        // A single missing choice is asked for by name, even though the electrode after it is
        // already set.
        QTest::newRow("not chosen")
            << false << QStringList{"Steel", "1/8", "Please Specify", ".035"}
            << QStringLiteral("Choose the gas type.");
        // The empty material makes choose() skip box 1, which is not used with flux-cored wire.
        // "Material cleared." comes from the Steel that messages() chooses before it changes the
        // wire type.
        QTest::newRow("flux-cored wire")
            << true << QStringList{"", "3/32", "None", ".045"}
            << QStringLiteral(
                   "Material cleared. Short circuit: 20 to 22 volts, 110 to 125 amps, "
                   "wire feed 175 to 185 inches per minute. Spray: not recommended. "
                   "Travel speed 36 inches per minute. Deposition rate: short circuit "
                   "3.83 to 4.04 pounds per hour. Polarity: DCEN (electrode negative) for "
                   "most self-shielded wire; check the wire's label.");
    }
    void messages() {
        QFETCH(bool, fluxCored);
        QFETCH(QStringList, choice);
        QFETCH(QString, message);
        const auto form = shownForm();
        QVERIFY(form);
        if (fluxCored) {
            // The material box reads "Please Specify" already; the rebuild
            // leaves it so.
            typeInto(*combo(*form, 1), "Steel");
            // Ends the interval with Steel as the settled choice. The change of wire type and the
            // three choices after it then fall into one interval, and one message tells of both
            // the clearing and the results.
            ticksOf(*form).endQuiet();
            wireTypeItem(*form, 2)->trigger();
        }
        choose(*form, choice[0], choice[1], choice[2], choice[3]);
        ticksOf(*form).endQuiet();
        QCOMPARE(announcementOf(*form)->message(), message);
    }

    void reasonsAndClearedBoxesAreSaidOnceEach() {
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::Announcement* announcement = announcementOf(*form);
        choose(*form, "Steel", "22 ga", "CO2", ".030");
        ticksOf(*form).endQuiet();
        // Recording starts after the first results have been announced, so the counts below begin
        // at 0.
        EventLog log;
        typeInto(*combo(*form, 3), "C");
        ticksOf(*form).endQuiet();
        // "C" gets no suggestion, while "CO" below does.
        QCOMPARE(announcement->message(), QStringLiteral(R"(Gas Type: "C" is not in the list.)"));
        // A new reason for the same n/a is said; the same one is not.
        typeInto(*combo(*form, 3), "CO");
        ticksOf(*form).endQuiet();
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 2);
        QCOMPARE(announcement->message(),
                 QStringLiteral(R"(Gas Type: "CO" is not in the list. Did you mean "CO2"?)"));
        fireTicks(*form, 3);
        ticksOf(*form).endQuiet();
        // Still 2: ticks and a finished interval do not repeat a reason that has been said.
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 2);

        // Going back to CO2 restores the settings, which is the third announcement. It also gives
        // the change of material below a complete choice to clear.
        typeInto(*combo(*form, 3), "CO2");
        ticksOf(*form).endQuiet();
        QVERIFY(pickItem(*combo(*form, 1), "Stainless"));
        ticksOf(*form).endQuiet();
        // The three cleared boxes are named in one sentence, followed by the next choice to make,
        // instead of one announcement for each box.
        QCOMPARE(announcement->message(),
                 QStringLiteral("Thickness, gas and electrode cleared. Choose the material "
                                "thickness."));
        // "C", "CO", "CO2" and the new material make four.
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 4);
    }

    void aKeySpeaksTheResultsAgain() {
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::Announcement* announcement = announcementOf(*form);
        auto* speak = form->findChild<QAction*>(QStringLiteral("speakSettings"));
        QVERIFY(speak);
        QCOMPARE(speak->text(), QStringLiteral("Speak Settings"));
        QCOMPARE(speak->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // A shortcut works through a widget that holds its action, so the action has to be among
        // those of the client area.
        QVERIFY(client(*form)->actions().contains(speak));

        choose(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        ticksOf(*form).endQuiet();
        EventLog log;
        QTest::keyClick(combo(*form, 4), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The key speaks at once, without waiting for the end of an interval.
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 1);
        QCOMPARE(announcement->message(), dualRowMessage);
        QTest::keyClick(combo(*form, 4), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The message is the same as before, but a direct request is announced again. This is
        // unlike the automatic path, where an unchanged message stays silent.
        QCOMPARE(log.count(QAccessible::ObjectShow, announcement), 2);
    }

    void copySettingsIsConfirmed() {
        const auto form = shownForm();
        QVERIFY(form);
        EventLog log;
        // Nothing has been chosen yet, and the copy is confirmed all the same.
        QTest::keyClick(combo(*form, 1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(announcementOf(*form)->message(), QStringLiteral("Settings copied"));
        QCOMPARE(log.count(QAccessible::ObjectShow, announcementOf(*form)), 1);
        // Seen on the message line for two seconds of the tick source.
        auto* line = form->findChild<quorvane::ui::MessageLine*>();
        QVERIFY(line);
        QCOMPARE(line->passing(), QStringLiteral("Settings copied"));
        QCOMPARE(ticksOf(*form).messageTime(), std::chrono::milliseconds(2000));
        // Ends the time by hand, after which the passing text is empty again.
        ticksOf(*form).endMessageTime();
        QCOMPARE(line->passing(), QString());
    }

    void theMessageLineIsTheStatusBarAScreenReaderReads() {
        const auto form = shownForm();
        QVERIFY(form);
        quorvane::ui::MessageLine* line = messageLineOf(*form);
        QVERIFY(line);
        // The same object has to serve QMainWindow's statusBar() and the search through the
        // accessible tree below.
        QCOMPARE(form->statusBar(), line);
        QAccessibleInterface* bar = statusBarOf(faceOf(form.get()));
        QVERIFY(bar);
        QCOMPARE(bar->object(), line);
        QCOMPARE(readOut(bar), QStringList({QStringLiteral("Choose the material type."),
                                            QStringLiteral("Solid wire")}));
        // The announcement keeps its own status bar, which draws nothing and
        // is never the one read.
        form->speakSettings();
        QVERIFY(announcementOf(*form)->isVisible());
        // Checked with the announcement showing, because its bar is then visible too and could be
        // picked by mistake.
        QCOMPARE(statusBarOf(faceOf(form.get()))->object(), line);

        choose(*form, "Aluminum", "1/4", "ARGON", ".035");
        // The quiet interval has not been ended: the message line follows the choices directly,
        // while the spoken message waits.
        QCOMPARE(readOut(statusBarOf(faceOf(form.get()))),
                 QStringList({QStringLiteral("No settings for 1/4 aluminum with .035 wire. This "
                                             "thickness has settings for .052 and .063."),
                              QStringLiteral("Solid wire")}));
        wireTypeItem(*form, 2)->trigger();
        // With flux-cored wire the first choice asked for is the thickness, since the material is
        // not used.
        QCOMPARE(readOut(statusBarOf(faceOf(form.get()))),
                 QStringList({QStringLiteral("Choose the material thickness."),
                              QStringLiteral("Flux-cored wire")}));
    }

    // Under flux-cored wire the material box keeps its text and item, and
    // tells assistive technology that it is not used.
    void theMaterialBoxSaysWhenItIsNotUsed() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* material = combo(*form, 1);
        // Empty under solid wire; the last lines of the test check that it becomes empty again on
        // the way back.
        QCOMPARE(faceOf(material)->text(QAccessible::Description), QString());
        wireTypeItem(*form, 2)->trigger();
        QCOMPARE(faceOf(material)->text(QAccessible::Description),
                 QStringLiteral("Not used with flux-cored wire"));
        QCOMPARE(material->currentText(), QStringLiteral("Please Specify"));
        // The list holds Steel alone under flux-cored wire, but the box does not select it and
        // keeps its "Please Specify".
        QCOMPARE(items(*material), QStringList({QStringLiteral("Steel")}));
        QCOMPARE(messageLineOf(*form)->wireTypeText(), QStringLiteral("Flux-cored wire"));
        wireTypeItem(*form, 1)->trigger();
        QCOMPARE(faceOf(material)->text(QAccessible::Description), QString());
        QCOMPARE(messageLineOf(*form)->wireTypeText(), QStringLiteral("Solid wire"));
    }

    // "Copy Settings" from the context menu is seen once the menu has gone,
    // as Ctrl+Shift+C is.
    void copySettingsFromTheContextMenuIsSeen() {
        const auto form = shownForm();
        QVERIFY(form);
        choose(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        ticksOf(*form).endQuiet();
        QWidget* area = client(*form);
        // A point 30 to the right of the client area's lower left corner and 20 above it.
        const QPoint at = area->rect().bottomLeft() + QPoint(30, -20);
        // The window's context menu runs a loop of its own: the pick is made
        // from inside it.
        bool picked = false;
        // Queued before the event is sent, because sendEvent() does not return until the menu has
        // closed. The form as context drops the call if the form is destroyed first.
        QTimer::singleShot(0, form.get(), [&picked] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->objectName() == u"copySettings") {
                    // The action's rectangle is in the menu's own coordinates, which is what
                    // mouseClick() expects.
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
                    picked = true;
                }
            }
            // If the action was not found, the menu still has to close. Otherwise its loop would
            // go on waiting and the test would hang instead of failing at the check of picked.
            if (!picked) {
                menu->close();
            }
        });
        // Carries the point twice, relative to the area and on the screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
        QApplication::sendEvent(area, &click);
        QVERIFY(picked);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(messageLineOf(*form)->passing(), QStringLiteral("Settings copied"));
        QCOMPARE(announcementOf(*form)->message(), QStringLiteral("Settings copied"));
        QCOMPARE(ticksOf(*form).messageTime(), std::chrono::milliseconds(2000));
        // The reason line stands apart: with a recommendation it is empty.
        QCOMPARE(messageLineOf(*form)->reason(), QString());
        ticksOf(*form).endMessageTime();
        QCOMPARE(messageLineOf(*form)->passing(), QString());
    }

    // With no assistive technology listening, Ctrl+Shift+S says so where it
    // is seen.
    void speakingWithoutAScreenReaderSaysSo() {
        const auto form = shownForm();
        QVERIFY(form);
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        // This switch is for the whole process, not for this form.
        platform->setActive(false);
        QVERIFY(!QAccessible::isActive());
        QTest::keyClick(combo(*form, 1), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The text is copied and accessibility turned on again before it is compared. A failing
        // QCOMPARE returns from the test at once, and the tests after it would then run with no
        // events raised.
        const QString shown = messageLineOf(*form)->passing();
        platform->setActive(true);
        QCOMPARE(shown, QStringLiteral("No screen reader is running."));
        // The notice is for the eye alone; nothing is put into the announcement.
        QVERIFY(announcementOf(*form)->message().isEmpty());
        ticksOf(*form).endMessageTime();
        QCOMPARE(messageLineOf(*form)->passing(), QString());
        // With one, the results are said and the line shows nothing passing.
        QTest::keyClick(combo(*form, 1), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(announcementOf(*form)->message(), QStringLiteral("Choose the material type."));
        QCOMPARE(messageLineOf(*form)->passing(), QString());
    }

    void theResultsAreOneListOfEntries() {
        const auto form = shownForm();
        QVERIFY(form);
        choose(*form, "Steel", "1/8", "AR 98% / CO2 2%", ".035");
        QWidget* results = control(*form, "results");
        QVERIFY(results);
        QAccessibleInterface* list = faceOf(results);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Results"));
        // Short-circuit figures come first, then spray, then the travel speed and the two
        // deposition rates. The index of an entry here is also its child index, so 6 is the travel
        // speed.
        const QStringList names{"Volts, short circuit, 21 to 22",
                                "Amps, short circuit, 160 to 170",
                                "Wire feed, short circuit, 280 to 300 inches per minute",
                                "Volts, spray, 23 to 24",
                                "Amps, spray, 160 to 170",
                                "Wire feed, spray, 320 to 340 inches per minute",
                                "Travel speed, 26 inches per minute",
                                "Deposition rate, short circuit, 4.81 to 5.13 pounds per hour",
                                "Deposition rate, spray, 5.46 to 5.79 pounds per hour"};
        // The same figures in the other unit, empty where there is none. Wire feed of 280 to 300
        // inches per minute is 7.112 to 7.62 metres, shown as 7.1 - 7.6; 4.81 pounds are about
        // 2.18 kilograms.
        const QStringList descriptions{"",
                                       "",
                                       "7.1 - 7.6 m/min",
                                       "",
                                       "",
                                       "8.1 - 8.6 m/min",
                                       "66.04 cm/min",
                                       "2.18-2.33 kg/h",
                                       "2.48-2.63 kg/h"};
        // The label that shows each entry's figure, in the order of the entries and not of the
        // label numbers: Label5, the travel speed, is seventh.
        const QStringList labels{"Label2", "Label3", "Label4",  "Label6", "Label7",
                                 "Label8", "Label5", "Label15", "Label16"};
        QCOMPARE(list->childCount(), names.size());
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            QVERIFY(entry);
            QCOMPARE(entry->role(), QAccessible::ListItem);
            QCOMPARE(entry->text(QAccessible::Name), names[i]);
            QCOMPARE(entry->text(QAccessible::Description), descriptions[i]);
            // Going down to a child and back up has to lead to the same list and index, or
            // assistive technology loses its place.
            QCOMPARE(entry->parent(), list);
            QCOMPARE(list->indexOfChild(entry), i);
            // No place on the screen until it is the focused entry: a
            // reviewer of the screen reads the label's figure once.
            QLabel* shown = label(*form, labels[i]);
            QVERIFY(entry->rect().isEmpty());
            // Asked at the centre of the label, in screen coordinates.
            QCOMPARE(list->childAt(shown->mapToGlobal(shown->rect().center()).x(),
                                   shown->mapToGlobal(shown->rect().center()).y()),
                     nullptr);
            // The label says the same figure.
            QCOMPARE(faceOf(shown)->text(QAccessible::Description), descriptions[i]);
            // Not labelled by the output's caption: a screen reader would
            // read the caption in place of the entry's own words.
            QVERIFY(entry->relations(QAccessible::Label).isEmpty());
        }
        // The list does not have the focus yet, so no entry counts as focused.
        QCOMPARE(list->focusChild(), nullptr);
    }

    void theResultsAreOneTabStopWalkedWithTheArrows() {
        const auto form = shownForm();
        QVERIFY(form);
        // A choice with no spray figures. The list keeps its nine entries even so, and the spray
        // ones read "not recommended".
        choose(*form, "Steel", "22 ga", "CO2", ".030");
        QWidget* results = control(*form, "results");
        QAccessibleInterface* list = faceOf(results);
        EventLog log;
        QTest::keyClick(combo(*form, 4), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), results);
        // The entry is reported once the group's own focus event is out.
        QCoreApplication::processEvents();
        const auto focusedEntry = [&log, results] {
            const auto focus = log.of(QAccessible::Focus, results);
            // -2 means that no focus event was raised. It differs from -1, which Qt uses for an
            // event on the list itself, so a failure shows which of the two happened.
            return focus.empty() ? -2 : focus.back().child;
        };
        QCOMPARE(focusedEntry(), 0);
        QCOMPARE(log.of(QAccessible::Focus, results).back().name,
                 QStringLiteral("Volts, short circuit, 16 to 17"));
        QCOMPARE(list->focusChild(), list->child(0));
        QVERIFY(list->child(0)->state().focused);
        QVERIFY(!list->child(1)->state().focused);
        // The focused entry is where its label is on screen, and only it.
        const auto labelRect = [&form](const char* name) {
            const QLabel* shown = form->findChild<QLabel*>(QString::fromLatin1(name));
            // Accessible rectangles are in screen coordinates, so the label's corner is mapped to
            // the screen.
            return QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        };
        QCOMPARE(list->child(0)->rect(), labelRect("Label2"));
        QCOMPARE(
            list->childAt(list->child(0)->rect().center().x(), list->child(0)->rect().center().y()),
            list->child(0));
        QVERIFY(list->child(1)->rect().isEmpty());

        QTest::keyClick(results, Qt::Key_Down);
        // The arrow keys report the new entry directly, with no pass through the event loop such
        // as gaining the focus needed.
        QCOMPARE(focusedEntry(), 1);
        QVERIFY(list->child(1)->state().focused);
        QCOMPARE(list->child(1)->rect(), labelRect("Label3"));
        // The place on the screen moves with the focus, so the entry just left gives its own up.
        QVERIFY(list->child(0)->rect().isEmpty());
        QTest::keyClick(results, Qt::Key_End);
        // The last of nine entries, 0 to 8.
        QCOMPARE(focusedEntry(), 8);
        QCOMPARE(log.of(QAccessible::Focus, results).back().name,
                 QStringLiteral("Deposition rate, spray, not recommended"));
        // At the last entry Right neither wraps round nor reports the same entry again, so the
        // count stays as it is.
        const int before = log.count(QAccessible::Focus, results);
        QTest::keyClick(results, Qt::Key_Right);
        QCOMPARE(log.count(QAccessible::Focus, results), before);
        QTest::keyClick(results, Qt::Key_Up);
        QCOMPARE(focusedEntry(), 7);
        QTest::keyClick(results, Qt::Key_Home);
        QCOMPARE(focusedEntry(), 0);

        // One stop: Tab leaves for Close, Shift+Tab comes back.
        QTest::keyClick(results, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(*form, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), results);
        // The group gained the focus afresh, so its entry is again reported one step later.
        QCoreApplication::processEvents();
        QCOMPARE(focusedEntry(), 0);

        // The entry's words follow its output.
        log.clear();
        QTest::mouseClick(form->findChild<QRadioButton*>("Option3"), Qt::LeftButton);
        // 26 inches per minute times 25.4 and divided by 60 is about 11.01 millimetres per second.
        QCOMPARE(list->child(6)->text(QAccessible::Name),
                 QStringLiteral("Travel speed, 11.01 millimetres per second"));
        // Other entries may report new names as well; what counts is that the travel speed, child
        // 6, is among them.
        bool told = false;
        for (const Raised& event : log.of(QAccessible::NameChanged, results)) {
            told = told || event.child == 6;
        }
        QVERIFY(told);
    }

    void theResultsDrawNothingUntilFocused() {
        const auto form = shownForm();
        QVERIFY(form);
        QWidget* results = control(*form, "results");
        QVERIFY(results->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(results->focusPolicy(), Qt::TabFocus);
        // The local name hides the helper client(), hence the qualified call.
        QWidget* client = quorvane::ui::test::client(*form);
        // The same area is drawn with the unfocused group and then without it. Equal pictures show
        // that the group itself adds nothing.
        const QImage unfocused = client->grab().toImage();
        results->hide();
        const QImage without = client->grab().toImage();
        results->show();
        QCOMPARE(unfocused, without);
        results->setFocus(Qt::TabFocusReason);
        const QImage focused = client->grab().toImage();
        QVERIFY(focused != unfocused);
        // Over the outputs, only a frame around the first entry's label,
        // outside it, is drawn.
        QLabel* volts = label(*form, "Label2");
        // The label's rectangle grown by 3 on each side. A changed pixel has to lie inside this
        // one and outside the label's own, so the frame never covers the figure.
        const QRect frame = volts->geometry().adjusted(-3, -3, 3, 3);
        int drawn = 0;
        // Widget coordinates are used directly as pixels of the picture, which holds at a device
        // pixel ratio of 1.
        const QRect area = results->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    ++drawn;
                    QVERIFY2(frame.contains(x, y) && !volts->geometry().contains(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // Without this the loop would also pass if no pixel had changed.
        QVERIFY(drawn > 0);
    }

    void theUnitButtonsAreOneNamedGroup() {
        const auto form = shownForm();
        QVERIFY(form);
        QWidget* frame = control(*form, "unitFrame");
        QVERIFY(frame);
        QAccessibleInterface* group = faceOf(frame);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Travel speed unit"));
        QVERIFY(!frame->autoFillBackground());
        // Three children and no more: the buttons alone, without a separate part for the frame's
        // caption.
        QCOMPARE(group->childCount(), 3);
        // The captions stay abbreviated; the names spell the units out.
        const QStringList units{"inches per minute", "centimetres per minute",
                                "millimetres per second"};
        for (int i = 0; i < 3; ++i) {
            // The object names count from 1 and the group's children from 0.
            auto* button = form->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i + 1));
            QAccessibleInterface* face = faceOf(button);
            QCOMPARE(group->child(i), face);
            QCOMPARE(face->parent(), group);
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QCOMPARE(face->text(QAccessible::Name), units[i]);
        }
        QCOMPARE(group->parent(), faceOf(client(*form)));
    }

    // Qt's own clear() of an editable box empties its text when an item is
    // current, as it is after a pick: the boxes never use it.
    void clearEmptiesAnEditableBox() {
        // A plain Qt box, with none of the program's own setup, so this pins down the behaviour
        // that the program works around.
        QComboBox box;
        box.setEditable(true);
        box.addItems({"Steel", "Stainless"});
        box.setCurrentIndex(0);
        QCOMPARE(box.currentText(), QStringLiteral("Steel"));
        box.clear();
        QCOMPARE(box.currentText(), QString());
    }

    void aRebuildLeavesTheTextField_data() {
        // Each row is the list that replaces Steel, Stainless and Aluminum while Stainless, at
        // index 1, is current.
        QTest::addColumn<QStringList>("items");
        QTest::newRow("the same items") << QStringList{"Steel", "Stainless", "Aluminum"};
        // Index 1 no longer exists after the rebuild, and the text still has to stay.
        QTest::newRow("fewer items") << QStringList{"Steel"};
        // As long as the old list, but index 1 is now Steel; the text must not follow it.
        QTest::newRow("other items") << QStringList{"1/8", "Steel", "Aluminum"};
        QTest::newRow("more items") << QStringList{"22 ga", "20 ga", "18 ga", "16 ga", "14 ga"};
    }
    void aRebuildLeavesTheTextField() {
        QFETCH(QStringList, items);
        QComboBox box;
        // The box is set up first and then wrapped. The wrapper works on the same box, so the test
        // can read the results from either.
        quorvane::ui::makeChoiceCombo(box);
        quorvane::ui::ComboChoiceBox choice(box);
        choice.setText("Please Specify");
        for (const char* item : {"Steel", "Stainless", "Aluminum"}) {
            choice.appendItem(item);
        }
        // Ends the rebuild that the appendItem() calls make up. clearItems(), the appends and
        // finishItems() belong together in that order.
        choice.finishItems();
        // The first items of an empty box leave its text alone.
        QCOMPARE(box.currentText(), QStringLiteral("Please Specify"));
        QCOMPARE(box.currentIndex(), -1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A pick makes an item current.
        box.setCurrentIndex(1);
        QCOMPARE(box.currentText(), QStringLiteral("Stainless"));

        EventLog log;
        // The rebuild as one unit. That the same items raise no event shows that the list is not
        // visibly emptied and refilled on the way.
        choice.clearItems();
        for (const QString& item : items) {
            choice.appendItem(item.toStdString());
        }
        choice.finishItems();
        // The global helper items() needs its :: here, because the fetched list has the same name.
        QCOMPARE(::items(box), items);
        QCOMPARE(box.currentText(), QStringLiteral("Stainless"));
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("Stainless"));
        QCOMPARE(choice.text(), "Stainless");
        QCOMPARE(textChangesOn(log, box.lineEdit()), 0);
        QCOMPARE(log.count(QAccessible::TextCaretMoved, box.lineEdit()), 0);
        QCOMPARE(log.count(QAccessible::NameChanged, &box), 0);
        QCOMPARE(log.count(QAccessible::ValueChanged, &box), 0);
        // What a screen reader is told when it asks must agree with the text on screen, even
        // though no event was raised.
        QCOMPARE(faceOf(&box)->text(QAccessible::Value), QStringLiteral("Stainless"));
        if (items == QStringList{"Steel", "Stainless", "Aluminum"}) {
            // Untouched: no event at all.
            QCOMPARE(log.countWithin(box), 0);
        }

        // Setting the text replaces it once, and not when it is shown.
        log.clear();
        // This text is in none of the lists, so no item is current afterwards.
        choice.setText("Please Specify");
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(log.count(QAccessible::TextUpdated, box.lineEdit()) +
                     log.count(QAccessible::TextInserted, box.lineEdit()),
                 1);
        QCOMPARE(log.count(QAccessible::TextRemoved, box.lineEdit()), 0);
        log.clear();
        // The same text again is left alone, which spares a screen reader a repeat.
        choice.setText("Please Specify");
        QCOMPARE(textChangesOn(log, box.lineEdit()), 0);
    }

    // A pick in the focused box, and the list rebuild it starts, change its
    // text once and never its name; the boxes the rebuild resets change once.
    void onePickRaisesOneTextChange() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* material = combo(*form, 1);
        QComboBox* thickness = combo(*form, 2);
        // Each pick differs from the one before it, and Steel at the end repeats an earlier choice
        // after others have been made.
        for (const QString& pick : {QStringLiteral("Steel"), QStringLiteral("Stainless"),
                                    QStringLiteral("Aluminum"), QStringLiteral("Steel")}) {
            // Gives the rebuild something to reset, and is done before the log starts so that its
            // own text changes are not counted.
            typeInto(*thickness, "1/8");
            material->setFocus(Qt::TabFocusReason);
            EventLog log;
            QVERIFY(pickItem(*material, pick));
            QCOMPARE(textChangesOn(log, material->lineEdit()), 1);
            // A removal would mean that the box was emptied on the way to its new text, which a
            // screen reader could speak.
            QCOMPARE(log.count(QAccessible::TextRemoved, material->lineEdit()), 0);
            QCOMPARE(log.count(QAccessible::NameChanged, material), 0);
            QCOMPARE(log.count(QAccessible::NameChanged, material->lineEdit()), 0);
            QVERIFY(log.count(QAccessible::ValueChanged, material) <= 1);
            QCOMPARE(faceOf(material)->text(QAccessible::Value), pick);
            QCOMPARE(faceOf(material)->text(QAccessible::Name), pick);
            // The thickness box was reset by the rebuild, once.
            QCOMPARE(thickness->currentText(), QStringLiteral("Please Specify"));
            QCOMPARE(textChangesOn(log, thickness->lineEdit()), 1);
            QCOMPARE(log.count(QAccessible::TextRemoved, thickness->lineEdit()), 0);
            // Nothing else took the focus meanwhile.
            for (const Raised& focus : log.of(QAccessible::Focus)) {
                // The opened list of the box may hold the focus while the pick is made.
                QVERIFY2(focus.object == material || focus.object == material->view(),
                         qPrintable(focus.name));
            }
        }
    }

    // F10 and the arrow keys report the menus: the focus events name the
    // menu titles and items, never a box, and leaving the menus gives the
    // focus back to the box.
    void theMenusAreReportedTruthfully_data() {
        QTest::addColumn<bool>("alt");
        QTest::newRow("F10") << false;
        QTest::newRow("Alt") << true;
    }
    void theMenusAreReportedTruthfully() {
        QFETCH(bool, alt);
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* electrode = combo(*form, 4);
        // Comes before the log, so that this focus event is not taken for one raised by the menus.
        electrode->setFocus(Qt::TabFocusReason);
        QMenuBar* bar = form->menuBar();
        EventLog log;
        auto* file = form->findChild<QMenu*>("mnufile");
        if (alt) {
            // The menu bar, then its first menu with its first item.
            QTest::keyPress(electrode, Qt::Key_Alt, Qt::AltModifier);
            // Releasing Alt with no other key between moves the focus to the menu bar without
            // opening a menu.
            QTest::keyRelease(electrode, Qt::Key_Alt);
            QCOMPARE(QApplication::focusWidget(), bar);
            QTest::keyClick(bar, Qt::Key_Down);
            QTRY_VERIFY(file->isVisible());
        } else {
            // The first menu with no item current, then its first item.
            QTest::keyClick(electrode, Qt::Key_F10);
            QTRY_VERIFY(file->isVisible());
            QCOMPARE(QApplication::focusWidget(), bar);
            QCOMPARE(file->activeAction(), nullptr);
            // From here both ways stand at the same place, the first item of File, and share the
            // remaining steps.
            QTest::keyClick(file, Qt::Key_Down);
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        auto* options = form->findChild<QMenu*>("mnuoptions");
        QTRY_VERIFY(options->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);

        QStringList spoken;
        for (const Raised& focus : log.of(QAccessible::Focus)) {
            // A focus event on a box while the menus are in use would make a screen reader name
            // the wrong thing.
            QVERIFY2(focus.object == bar || focus.object == file || focus.object == options,
                     qPrintable(focus.name));
            spoken << focus.name;
        }
        // A title or item may be reported more than once. The first of each is kept in order, so
        // both ways must give the same four names.
        spoken.removeDuplicates();
        QCOMPARE(spoken, QStringList({"File", "Print", "Options", "Wire Type"}));

        // Escape closes the menu, then leaves the menu bar for the box.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!options->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar);
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), electrode);
        // The return is also reported as the last focus event, so a screen reader hears that it is
        // back in the box.
        QCOMPARE(log.of(QAccessible::Focus).back().object, electrode);
    }

    void aPickedItemGivesTheFocusBack() {
        const auto form = shownForm();
        QVERIFY(form);
        QComboBox* thickness = combo(*form, 2);
        thickness->setFocus(Qt::TabFocusReason);
        QTest::keyClick(thickness, Qt::Key_F10);
        // The menu opens with no item current, so the Down below is what makes Print current.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        // File > Print does nothing; the menus close.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        // Waits for the menu to go, since the focus returns to the box as the menus close.
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), thickness);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
