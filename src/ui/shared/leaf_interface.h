#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quorvane::ui {

// An accessible object with no widget of its own and no children, such as
// a cell of a table or an entry of a list: a child of its owner's interface,
// in its owner's window. Its text is read-only. When the owner is gone it
// has neither window nor parent.
template <typename Owner>
class LeafInterface : public QAccessibleInterface {
public:
    explicit LeafInterface(Owner* owner) : m_owner(owner) {}

    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return m_owner != nullptr ? m_owner->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

protected:
    // The owner, or none once it is gone.
    [[nodiscard]] Owner* owner() const { return m_owner.data(); }

private:
    QPointer<Owner> m_owner;
};

}  // namespace quorvane::ui
