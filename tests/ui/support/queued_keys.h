#pragma once

#include <QMetaType>
#include <Qt>
#include <initializer_list>

class QWindow;

namespace quorvane::ui::test {

// A key with the modifiers held for it: {Qt::Key_W, Qt::ControlModifier}.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Queues keys for the window as the window system delivers them when they
// are typed faster than the program takes them (xdotool key --delay 0): for
// each, its modifiers pressed, the key pressed and released, the modifiers
// released, with the text a keyboard gives. Nothing is delivered here: each
// event waits in the window system's queue until the event loop takes it,
// after whatever was queued before, and goes to the window it was queued
// for even when that window has closed in the meantime.
void queueKeys(QWindow& window, std::initializer_list<Key> keys);
void queueKey(QWindow& window, Key key);

}  // namespace quorvane::ui::test
