// Replacements of every form of the global operator new and delete that count
// the allocations, so that a benchmark can show how many an operation makes.
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

}  // namespace

namespace quorvane::bench {

std::uint64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace quorvane::bench

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = allocateAligned(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t& /*unused*/) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& /*unused*/) noexcept {
    return allocateAligned(size, alignment);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t& /*unused*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t& /*unused*/) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*unused*/, std::align_val_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t /*unused*/, std::align_val_t /*unused*/) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t /*unused*/,
                     const std::nothrow_t& /*unused*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t /*unused*/,
                       const std::nothrow_t& /*unused*/) noexcept {
    std::free(p);
}
