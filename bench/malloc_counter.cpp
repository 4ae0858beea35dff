// Counting wrappers around the C library's allocator. A program that defines
// malloc, calloc and realloc itself is the one the dynamic linker binds every
// library to, so these see every allocation of the process; they hand each on
// to the C library's own functions.
#include "malloc_counter.h"

#include <atomic>
#include <cstddef>

// The C library's own allocator, under the names it exports for this use.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::atomic<std::uint64_t> calls{0};

}  // namespace

namespace quorvane::bench {

std::uint64_t mallocCount() {
    return calls.load(std::memory_order_relaxed);
}

}  // namespace quorvane::bench

extern "C" {

void* malloc(std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

// The parameters are named as the C library's declarations name them.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* calloc(std::size_t __nmemb, std::size_t __size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(__nmemb, __size);
}

void* realloc(void* __ptr, std::size_t __size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(__ptr, __size);
}
// NOLINTEND(bugprone-reserved-identifier)

}  // extern "C"
