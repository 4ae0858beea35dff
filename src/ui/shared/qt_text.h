#pragma once

#include <QString>
#include <string_view>

namespace quorvane::ui {

// A text of the core (UTF-8, not NUL-terminated) as Qt text.
[[nodiscard]] inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvane::ui
