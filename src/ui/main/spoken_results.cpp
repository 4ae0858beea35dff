/*
 * Gives assistive technology its view of the results and of messages spoken unasked. A factory
 * picks the interface: by class for Announcement and ResultsGroup, by a dynamic property for plain
 * containers. ResultsGroup holds the current entry; a key press changes it, repaints the frame and
 * raises events that carry the entry's index. The list interface turns that index into an entry
 * interface, which reads its words and state from the group at the moment it is asked, so nothing
 * has to be kept in step.
 */
#include "ui/main/spoken_results.h"
#include "ui/shared/zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <utility>

#include "ui/shared/leaf_interface.h"

namespace quorvane::ui {

namespace {

// The property that gives a plain container its role to assistive
// technology.
constexpr const char* containerRole = "quorvaneAccessibleRole";

// A container that draws nothing, of the role given: marked before it is
// named (naming it asks for its interface), named, then given its parent.
QWidget* makeContainer(QWidget& parent, const char* objectName, QAccessible::Role role,
                       const QString& accessibleName) {
    auto* container = new QWidget;
    // Kept as an int because spokenInterface reads it back with toInt. Without the property the
    // factory returns null and the container loses its role.
    container->setProperty(containerRole, static_cast<int>(role));
    container->setObjectName(QString::fromLatin1(objectName));
    container->setAccessibleName(accessibleName);
    container->setParent(&parent);
    return container;
}

// One entry of the results group: a list item with no widget of its own.
class ResultEntryInterface final : public LeafInterface<ResultsGroup> {
public:
    ResultEntryInterface(ResultsGroup& group, int entry) : LeafInterface(&group), m_entry(entry) {}

    // With no owner, text and rect come back empty and state reports invalid, so none of them
    // reaches into a group that is gone.
    [[nodiscard]] bool isValid() const override { return owner() != nullptr; }
    [[nodiscard]] QString text(QAccessible::Text which) const override {
        if (!isValid()) {
            return {};
        }
        switch (which) {
            case QAccessible::Name:
                return owner()->entryName(m_entry);
            case QAccessible::Description:
                return owner()->entryDescription(m_entry);
            default:
                return {};
        }
    }
    // Only the focused entry has a place on the screen: each entry lies over
    // its output label, and a reviewer of the screen would read every result
    // twice, the label's figure and the entry's words.
    [[nodiscard]] QRect rect() const override {
        if (!isValid() || !owner()->hasFocus() || owner()->currentEntry() != m_entry) {
            return {};
        }
        const QRect local = owner()->entryRect(m_entry);
        // Screen coordinates are wanted here, while entryRect answers in the group's own; only the
        // corner needs mapping, as the size stays the same.
        return {owner()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.readOnly = true;
        // Selected follows the current entry even while the focus is elsewhere; focused needs
        // both. With entry 2 current and the focus in another control, entry 2 is selected but not
        // focused.
        const bool current = owner()->currentEntry() == m_entry;
        state.selected = current;
        state.focused = current && owner()->hasFocus();
        state.invisible = !owner()->isVisible();
        return state;
    }

private:
    int m_entry;
};

// The results group: a list whose children are its entries.
class ResultsGroupInterface final : public QAccessibleWidget {
public:
    explicit ResultsGroupInterface(ResultsGroup* group)
        : QAccessibleWidget(group, QAccessible::List) {
        // The entries are made once, which suffices because the group's labels are fixed when it
        // is constructed.
        for (int i = 0; i < group->entryCount(); ++i) {
            auto* entry = new ResultEntryInterface(*group, i);
            // Registering hands the interface to Qt's cache, which owns it from then on. The id is
            // kept so that child can find it and the destructor can remove it.
            m_entries.push_back(QAccessible::registerAccessibleInterface(entry));
        }
    }
    ~ResultsGroupInterface() override {
        for (const QAccessible::Id id : m_entries) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would hold the same ids and delete the same entries a second time.
    ResultsGroupInterface(const ResultsGroupInterface&) = delete;
    ResultsGroupInterface& operator=(const ResultsGroupInterface&) = delete;

    [[nodiscard]] int childCount() const override { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return QAccessible::accessibleInterface(m_entries[static_cast<std::size_t>(index)]);
    }
    // Comparing pointers works because the cache returns the same interface for an id each time.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    // An empty rectangle contains no point, so this finds the focused entry or nothing.
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) {
                return child(i);
            }
        }
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const auto* group = static_cast<const ResultsGroup*>(widget());
        return group->hasFocus() ? child(group->currentEntry()) : nullptr;
    }

private:
    std::vector<QAccessible::Id> m_entries;
};

// Null tells Qt that the object is not one of these, and it goes on to its other interfaces. The
// class name is not needed, since the casts and the property decide.
QAccessibleInterface* spokenInterface(const QString& /*className*/, QObject* object) {
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    if (auto* group = qobject_cast<ResultsGroup*>(object)) {
        return new ResultsGroupInterface(group);
    }
    if (object != nullptr) {
        if (const QVariant role = object->property(containerRole); role.isValid()) {
            if (auto* widget = qobject_cast<QWidget*>(object)) {
                return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
            }
        }
    }
    return nullptr;
}

}  // namespace

void installSpokenInterfaces() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(spokenInterface);
        installed = true;
    }
}

Announcement::Announcement() {
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

Announcement* Announcement::create(QWidget& parent) {
    // In a status bar of its own, where Orca speaks a notification without
    // calling it one.
    QWidget* bar = makeContainer(parent, "announcementBar", QAccessible::StatusBar, {});
    // The bar is not shown here but comes up with its parent, so it should be created before the
    // parent is first shown.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(0, 0, 1, 1);
    auto* announcement = new Announcement;
    announcement->setParent(bar);
    announcement->setGeometry(0, 0, 1, 1);
    // Explicitly hidden, the widget does not appear along with its parent, so the first say finds
    // it hidden and shows it.
    announcement->hide();
    return announcement;
}

void Announcement::say(const QString& message) {
    // The name comes first, because a screen reader reads it when the show event arrives. Nothing
    // hides the widget again here, so later messages take the else branch, and a repeated message
    // is announced too.
    setAccessibleName(message);
    if (isHidden()) {
        show();
    } else {
        // Shown again: a screen reader speaks a notification when it shows.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QWidget* makeGroup(QWidget& parent, const char* objectName, const QString& accessibleName) {
    return makeContainer(parent, objectName, QAccessible::Grouping, accessibleName);
}

ResultsGroup::ResultsGroup(std::vector<QLabel*> labels, Words name, Words description)
    : m_labels(std::move(labels)), m_name(std::move(name)), m_description(std::move(description)) {
    setObjectName(QStringLiteral("results"));
    setAccessibleName(tr("Results"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

// Needs at least one label: once the group has the focus, painting asks for the current entry's
// label, and at() throws if there is none.
ResultsGroup* ResultsGroup::create(QWidget& parent, std::vector<QLabel*> labels, Words name,
                                   Words description) {
    auto* group = new ResultsGroup(std::move(labels), std::move(name), std::move(description));
    group->setParent(&parent);
    // Over every label, with room for the frame around each.
    group->placeOverLabels();
    followZoom(*group, [group] { group->placeOverLabels(); });
    group->show();
    return group;
}

// The margin of 3 matches the frame in paintEvent, two pixels wide with a gap of one; change them
// together. Labels at (10,10) sized 50x20 and at (10,40) sized 80x20 unite to 80x50 at (10,10), so
// the group becomes 86x56 at (7,7). The labels' geometry is taken as it is, so they must share the
// group's parent.
void ResultsGroup::placeOverLabels() {
    constexpr int margin = 3;
    QRect area;
    for (const QLabel* label : m_labels) {
        area = area.united(label->geometry());
    }
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
}

QRect ResultsGroup::entryRect(int entry) const {
    const QLabel* label = m_labels.at(static_cast<std::size_t>(entry));
    // Goes through the common parent: a label at (10,40) in a group at (7,7) gives (3,33).
    return {label->mapTo(parentWidget(), QPoint(0, 0)) - pos(), label->size()};
}

// Call this whenever the words behind an entry change, since they are fetched on demand and
// nothing else reports it. The child index is the entry number, as the list interface registers
// entries in that order.
void ResultsGroup::entryChanged(int entry) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    changed.setChild(entry);
    QAccessible::updateAccessibility(&changed);
}

void ResultsGroup::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // After the focus event that Qt raises for the group itself once this
    // returns, so that assistive technology ends on the entry.
    QMetaObject::invokeMethod(this, &ResultsGroup::reportFocus, Qt::QueuedConnection);
}

// Repaints to remove the frame; the current entry is kept, so coming back with Tab lands on it
// again.
void ResultsGroup::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Moves stop at the ends instead of wrapping: with three entries, Down on entry 2 gives min(3, 2)
// = 2. Such a key is still accepted, so it does not pass on to the parent. Keys not handled here
// go to the base class and return before the accept.
void ResultsGroup::keyPressEvent(QKeyEvent* event) {
    const int last = entryCount() - 1;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveTo(qMax(m_current - 1, 0));
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveTo(qMin(m_current + 1, last));
            break;
        case Qt::Key_Home:
            moveTo(0);
            break;
        case Qt::Key_End:
            moveTo(last);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ResultsGroup::moveTo(int entry) {
    // Without this, holding an arrow key at either end would have the same entry reported over and
    // over.
    if (entry == m_current) {
        return;
    }
    // Set before reporting, because the entries work out their focused and selected states from it
    // when the events arrive.
    m_current = entry;
    update();
    reportFocus();
}

void ResultsGroup::reportFocus() {
    // The queued call from focusInEvent may run after the focus has moved on, and must not claim
    // it back.
    if (!hasFocus()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(m_current);
    QAccessible::updateAccessibility(&selection);
}

void ResultsGroup::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    // A two-pixel frame in the highlight colour just outside the label's
    // border.
    constexpr int width = 2;
    QPainter painter(this);
    const QRect label = entryRect(m_current);
    const QBrush brush = palette().brush(QPalette::Highlight);
    // Three pixels out on each side: a label of 50x20 at (3,3) gives 56x26 at (0,0), so the frame
    // fills columns 0 and 1 and column 2 stays free.
    const QRect outer = label.adjusted(-width - 1, -width - 1, width + 1, width + 1);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), brush);
    // QRect::bottom() is the last row inside, hence the + 1: with a height of 26 it is 25, and the
    // strip starts at 24 to cover rows 24 and 25. The right edge works the same way.
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), brush);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), brush);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), brush);
}

}  // namespace quorvane::ui
