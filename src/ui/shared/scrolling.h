#pragma once

#include <QSize>

class QLayout;
class QScrollArea;
class QWidget;

namespace quorvane::ui {

// The object name of the scroll area that holds a window's content, and of
// the content itself.
inline constexpr const char* scrollAreaName = "scrollArea";
inline constexpr const char* contentName = "client";

// Makes the scroll area that shows a window's content, whose controls sit at
// fixed places on a surface of its design size (the content is resized to
// `designSize`). As large as the content, it shows it as it is: no frame, no
// scroll bars, the window's own colours. Smaller (on a small or scaled
// screen, or made smaller by the user), it scrolls: by its scroll bars, by
// the wheel over any part of the content that does not take the wheel
// itself, and to whichever control of the content takes the focus, by Tab,
// an access key or a click. It takes no focus itself. The caller puts it into
// the window: as the central widget, or through scrollContent.
[[nodiscard]] QScrollArea* makeScrollArea(QWidget& content, QSize designSize);

// For a window without a layout of its own: makes its content surface, of
// the design size, inside a scroll area (see makeScrollArea) that fills the
// window. Returns the surface, to put the controls on.
[[nodiscard]] QWidget& addScrolledContent(QWidget& window, QSize designSize);

// For a window whose controls a layout places: puts `layout`, with the
// margins the style gives a window's own layout, on a content surface inside
// a scroll area (see makeScrollArea) that fills the window, and returns the
// surface, to put the controls on. The content takes the area's size, and
// never less than its layout's least size (at the area's width, where
// wrapped labels take another height at another width): a control of it
// that scrolls itself, such as a table, gives up its room first, and the
// content scrolls only where the window is smaller than the least it needs.
[[nodiscard]] QWidget& addLaidOutContent(QWidget& window, QLayout& layout);

}  // namespace quorvane::ui
