#include "support/queued_keys.h"

#include <qpa/qwindowsysteminterface.h>
#include <QEvent>
#include <QString>
#include <QWindow>
#include <array>
#include <cstddef>
#include <utility>

namespace quorvane::ui::test {

namespace {

// The text a keyboard gives for the key: a letter, a digit or a blank, and
// nothing while Ctrl or Alt is held or for a key that types nothing.
QString textOf(Key key) {
    if ((key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return {};
    }
    const bool shifted = key.modifiers.testFlag(Qt::ShiftModifier);
    if (key.key >= Qt::Key_A && key.key <= Qt::Key_Z) {
        const auto letter = static_cast<char>('a' + (key.key - Qt::Key_A));
        return shifted ? QString(QChar(letter).toUpper()) : QString(QChar(letter));
    }
    if ((key.key >= Qt::Key_0 && key.key <= Qt::Key_9) || key.key == Qt::Key_Space ||
        key.key == Qt::Key_Period || key.key == Qt::Key_Slash) {
        return {QChar(static_cast<char16_t>(key.key))};
    }
    if (key.key == Qt::Key_Return) {
        return QStringLiteral("\r");
    }
    return {};
}

constexpr std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> modifierKeys{{
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::MetaModifier, Qt::Key_Meta},
}};

}  // namespace

void queueKey(QWindow& window, Key key) {
    // The modifiers go down one after another, each with those before it
    // held, and come up in the opposite order.
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (key.modifiers.testFlag(modifier)) {
            held |= modifier;
            QWindowSystemInterface::handleKeyEvent(&window, QEvent::KeyPress, modifierKey, held);
        }
    }
    const QString text = textOf(key);
    QWindowSystemInterface::handleKeyEvent(&window, QEvent::KeyPress, key.key, key.modifiers, text);
    QWindowSystemInterface::handleKeyEvent(&window, QEvent::KeyRelease, key.key, key.modifiers,
                                           text);
    for (std::size_t at = modifierKeys.size(); at-- > 0;) {
        const auto& [modifier, modifierKey] = modifierKeys.at(at);
        if (key.modifiers.testFlag(modifier)) {
            held &= ~modifier;
            QWindowSystemInterface::handleKeyEvent(&window, QEvent::KeyRelease, modifierKey, held);
        }
    }
}

void queueKeys(QWindow& window, std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        queueKey(window, key);
    }
}

}  // namespace quorvane::ui::test
