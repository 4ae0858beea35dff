#pragma once

#include <string_view>

namespace quorvane::drive {

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view bytes);

}  // namespace quorvane::drive
