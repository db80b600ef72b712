#pragma once

#include "Types.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

// A view of a 32-bit pixel buffer; it owns nothing. Pixels are stored as
// 0xffRRGGBB (the layout of QImage::Format_RGB32), rows Stride pixels apart.
struct TSurface {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0; // in pixels, >= Width

    [[nodiscard]] bool Empty() const { return Bits == nullptr || Width <= 0 || Height <= 0; }
    friend bool operator==(const TSurface&, const TSurface&) = default;
    [[nodiscard]] std::uint32_t* Row(int y) const {
        assert(y >= 0 && y < Height);
        return Bits + static_cast<std::ptrdiff_t>(y) * Stride;
    }
};

// The one place where a TColor (0x00BBGGRR) meets the pixel format.
constexpr std::uint32_t ToPixel(TColor c) {
    return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}
constexpr TColor FromPixel(std::uint32_t p) {
    return ((p >> 16) & 0xffu) | (p & 0xff00u) | ((p & 0xffu) << 16);
}
