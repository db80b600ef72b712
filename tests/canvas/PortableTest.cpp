#include "canvas/Portable.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Products whose halves are known in closed form, from no carry to every
// carry the long multiplication can make.
TEST(WideProduct, KnownHalves) {
    struct Case {
        std::uint64_t A;
        std::uint64_t B;
        TWideProduct Expected;
    };
    const std::uint64_t max = ~std::uint64_t{0};
    const Case cases[] = {
        {0, max, {0, 0}},
        {3, 5, {0, 15}},
        {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
        {(std::uint64_t{1} << 32) + 1,
         (std::uint64_t{1} << 32) + 1,
         {1, (std::uint64_t{1} << 33) + 1}},
        {kTop, 4, {2, 0}},
        {max, max, {max - 1, 1}}, // (2^64 - 1)^2 = 2^128 - 2^65 + 1
        {max, 2, {1, max - 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideProduct(c.A, c.B), c.Expected) << c.A << " * " << c.B;
        EXPECT_EQ(WideProduct(c.B, c.A), c.Expected) << c.B << " * " << c.A;
    }
}

// Order follows the true products even where the low halves disagree.
TEST(WideProduct, OrdersByTheWholeProduct) {
    EXPECT_LT(WideProduct(std::uint64_t{1} << 40, std::uint64_t{1} << 30),
              WideProduct(std::uint64_t{1} << 35, std::uint64_t{1} << 36));
    EXPECT_GT(WideProduct(kTop, 2), WideProduct(kTop - 1, 2));
    EXPECT_EQ(WideProduct(6, std::uint64_t{1} << 60), WideProduct(3, std::uint64_t{1} << 61));
}

#if defined(__SIZEOF_INT128__)
// Against the compiler's own 128-bit arithmetic where there is one.
TEST(WideProduct, AgreesWithNative128Bits) {
    __extension__ using TU128 = unsigned __int128;
    std::uint64_t x = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 1000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const std::uint64_t a = x;
        const std::uint64_t b = (x * 0xBF58476D1CE4E5B9u) >> (i % 64);
        const TU128 p = static_cast<TU128>(a) * b;
        const TWideProduct w = WideProduct(a, b);
        EXPECT_EQ(w.Hi, static_cast<std::uint64_t>(p >> 64)) << a << " * " << b;
        EXPECT_EQ(w.Lo, static_cast<std::uint64_t>(p)) << a << " * " << b;
    }
}
#endif

} // namespace
