#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

namespace quorvane::ui {

// Installs, once, the accessibility interfaces of the widgets below. Needs
// the QApplication; call it before any of them gets a parent, since a widget
// keeps the interface that it first got.
void installSpokenInterfaces();

// What a screen reader speaks on its own, wherever the focus is: to
// assistive technology a notification whose name is the message, shown again
// for each one. The widget draws nothing, takes neither the mouse nor the
// focus and stays hidden until the first message.
class Announcement final : public QWidget {
    Q_OBJECT

public:
    // Made without a parent and named first, then given the parent, so that
    // its interface is the notification's.
    static Announcement* create(QWidget& parent);

    void say(const QString& message);
    // The last message said, empty before the first.
    [[nodiscard]] QString message() const { return accessibleName(); }

private:
    Announcement();
};

// Gives a container the grouping role, named as given: made without a parent,
// named, then given the parent. It draws nothing.
[[nodiscard]] QWidget* makeGroup(QWidget& parent, const char* objectName,
                                 const QString& accessibleName);

// The results as one Tab stop: to assistive technology a list named
// "Results" of one entry per output label, in reading order; the arrow keys,
// Home and End move through the entries. It lies over the labels, lets the
// mouse through to them and draws nothing until it has the focus; then it
// frames the current entry's label.
class ResultsGroup final : public QWidget {
    Q_OBJECT

public:
    // The entry's spoken text and description.
    using Words = std::function<QString(int entry)>;

    // The labels in reading order; `name` gives what each entry reads,
    // `description` its description.
    static ResultsGroup* create(QWidget& parent, std::vector<QLabel*> labels, Words name,
                                Words description);

    [[nodiscard]] int entryCount() const { return static_cast<int>(m_labels.size()); }
    [[nodiscard]] int currentEntry() const { return m_current; }
    [[nodiscard]] QString entryName(int entry) const { return m_name(entry); }
    [[nodiscard]] QString entryDescription(int entry) const { return m_description(entry); }
    // The entry's label rectangle in the group's coordinates.
    [[nodiscard]] QRect entryRect(int entry) const;
    // Over every label, with room for the frame around each.
    void placeOverLabels();
    // Tells assistive technology that an entry's words changed.
    void entryChanged(int entry);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ResultsGroup(std::vector<QLabel*> labels, Words name, Words description);
    void moveTo(int entry);
    void reportFocus();

    std::vector<QLabel*> m_labels;
    Words m_name;
    Words m_description;
    int m_current = 0;
};

}  // namespace quorvane::ui
