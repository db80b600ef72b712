#pragma once

#include <algorithm>
#include <cstdint>

// The class library's value types: points and rectangles in signed 32-bit client
// pixels, colours as 0x00BBGGRR.

using TColor = std::uint32_t;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;

    // Holds no pixel: no width or no height.
    [[nodiscard]] constexpr bool Empty() const { return Left >= Right || Top >= Bottom; }

    // The part in both; the zero rectangle when they do not meet.
    [[nodiscard]] constexpr TRect Intersected(const TRect& o) const {
        const TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                      std::min(Bottom, o.Bottom)};
        return r.Empty() ? TRect{} : r;
    }

    // The smallest rectangle round both; an empty one adds nothing.
    [[nodiscard]] constexpr TRect United(const TRect& o) const {
        if (Empty()) {
            return o;
        }
        if (o.Empty()) {
            return *this;
        }
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
                std::max(Bottom, o.Bottom)};
    }
};
