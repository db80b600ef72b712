#pragma once

#include "Canvas.h"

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
// Short runs (the sides of thin strokes) stay inline; long ones go to the
// widest vectors the CPU has (RunWriters.h).
void ApplyLongRun(std::uint32_t* p, std::size_t n, TRasterOp op);
inline void ApplyRun(std::uint32_t* p, std::size_t n, TRasterOp op) {
    if (n >= 8) {
        ApplyLongRun(p, n, op);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = (p[i] & op.And) ^ op.Xor;
    }
}
