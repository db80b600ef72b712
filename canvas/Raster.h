#pragma once

#include "Pen.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>

// One raster operation on a pixel: p := (p & And) ^ Xor. Every pen mode is
// one of these, which keeps the span loop branch-free.
struct TRasterOp {
    std::uint32_t And = ~0u;
    std::uint32_t Xor = 0;
};

// The operation of a pen (or solid brush) of this mode and colour.
TRasterOp MakeRasterOp(TPenMode mode, TColor color);

// Applies op to the n pixels from p on: the routine every drawing call ends in.
// Short runs (the sides of strokes, up to the triangles' 16 to 23 pixels)
// stay inline: on a page out of the caches a vector that straddles two lines
// waits for both, and those runs measured faster one pixel at a time. Long
// ones go to the widest vectors the CPU has (RunWriters.h).
inline constexpr std::size_t LongRun = 32;
void ApplyLongRun(std::uint32_t* p, std::size_t n, TRasterOp op);
inline void ApplyRun(std::uint32_t* p, std::size_t n, TRasterOp op) {
    if (n >= LongRun) {
        ApplyLongRun(p, n, op);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = (p[i] & op.And) ^ op.Xor;
    }
}
