#pragma once

#include <QMetaType>

class QWidget;

namespace quorvane::ui::test {

enum class WindowKind { Main, DepositionRate, About };

// Opens a window as its menu item or the program does: the main window on
// stepped ticks, discarded when it closes, shown; a secondary window through
// its own open(). Returns the window.
QWidget* openWindow(WindowKind kind);

// Closes every top-level window and delivers the deletions that closing
// schedules, so that the next test starts without windows.
void closeAllWindows();

}  // namespace quorvane::ui::test

Q_DECLARE_METATYPE(quorvane::ui::test::WindowKind)
