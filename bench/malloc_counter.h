#pragma once

#include <cstdint>

namespace quorvane::bench {

// The number of calls of malloc, calloc and realloc since the program
// started, from any library: Qt's containers and strings allocate with them,
// and so does the C++ library's operator new. This program interposes those
// functions so as to count them.
[[nodiscard]] std::uint64_t mallocCount();

}  // namespace quorvane::bench
