#pragma once

// The two compiler extensions the raster code would otherwise lean on, in
// forms every supported compiler accepts.

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

// Asks for the cache line at p ahead of a write; a hint only.
inline void PrefetchForWrite(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p, 1);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
    static_cast<void>(p);
#endif
}

// The exact product of two unsigned 64-bit values as high and low halves, for
// comparisons of products that outgrow 64 bits without a 128-bit type.
struct TWideProduct {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;

    friend constexpr bool operator==(const TWideProduct&, const TWideProduct&) = default;
    friend constexpr bool operator<(const TWideProduct& a, const TWideProduct& b) {
        return a.Hi != b.Hi ? a.Hi < b.Hi : a.Lo < b.Lo;
    }
    friend constexpr bool operator>(const TWideProduct& a, const TWideProduct& b) { return b < a; }
    friend constexpr bool operator<=(const TWideProduct& a, const TWideProduct& b) {
        return !(b < a);
    }
};

constexpr TWideProduct WideProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t ll = (a & kLow) * (b & kLow);
    const std::uint64_t lh = (a & kLow) * (b >> 32);
    const std::uint64_t hl = (a >> 32) * (b & kLow);
    const std::uint64_t hh = (a >> 32) * (b >> 32);
    const std::uint64_t mid = (ll >> 32) + (lh & kLow) + (hl & kLow);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & kLow)};
}
