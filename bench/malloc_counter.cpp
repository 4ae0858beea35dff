// Counting wrappers around the C library's allocator. A program that defines
// malloc, calloc and realloc itself is the one the dynamic linker binds every
// library to, so these see every allocation of the process; they hand each on
// to the C library's own functions.
#include "malloc_counter.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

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

void* calloc(std::size_t count, std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

}  // extern "C"
