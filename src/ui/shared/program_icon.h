#pragma once

#include <QIcon>

namespace quorvane::ui {

// The program's own icon: a 32 x 32 picture in 16 colours of a teal-framed
// panel with two display fields, rows of keys and a lined sheet. It is built
// into the program as a resource.
[[nodiscard]] QIcon programIcon();

}  // namespace quorvane::ui
