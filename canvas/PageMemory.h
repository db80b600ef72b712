#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// The largest page any front end or picture makes, per side, in device
// pixels: an 8K screen. A page grows with its window or a command line, so it
// is bounded where the memory for it is taken.
inline constexpr int LargestPageSide = 8192;

// Memory for a page's pixels, on 2 MB pages where the system offers them.
// A shape walks down a tall page one row a stride apart, so with 4 KB pages
// nearly every row is a TLB miss; a 2 MB page holds dozens of rows. Where the
// system has no such pages the memory is ordinary, and works the same.
// Returns nullptr when there is no memory; free it with FreePageMemory.
void* AllocatePageMemory(std::size_t bytes);
void FreePageMemory(void* p);

template <typename T> struct TPageAllocator {
    using value_type = T;
    TPageAllocator() = default;
    template <typename U> explicit TPageAllocator(const TPageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        void* p = AllocatePageMemory(n * sizeof(T));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t /*n*/) { FreePageMemory(p); }

    friend bool operator==(const TPageAllocator&, const TPageAllocator&) { return true; }
};

using TPagePixels = std::vector<std::uint32_t, TPageAllocator<std::uint32_t>>;
