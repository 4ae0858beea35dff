#pragma once

#include <cstdint>

namespace quorvane::bench {

// The number of calls of the global operator new, in all its forms, since the
// program started. This program replaces the global operator new and delete
// so as to count them.
[[nodiscard]] std::uint64_t allocationCount();

}  // namespace quorvane::bench
