#pragma once

#include "Raster.h"

#include <cstddef>
#include <cstdint>

// The builds of the long-run writer, narrowest vectors first. Every one writes
// the same pixels; they differ only in how many they take at a time.
enum TRunWriterKind : std::uint8_t {
    rwPlain, // one pixel at a time: every build has it (WebAssembly has only it)
    rwSse2,  // 4 pixels: every x86-64
    rwAvx2,  // 8 pixels: x86-64 CPUs from about 2013 on
    rwWasm,  // 4 pixels: WebAssembly's 128-bit vectors, in the browser build
};

// p[i] := (p[i] & op.And) ^ op.Xor for i in [0, n).
using TRunWriter = void (*)(std::uint32_t* p, std::size_t n, TRasterOp op);

// The writer of that kind, or nullptr where this build or this CPU lacks it.
TRunWriter RunWriterOf(TRunWriterKind kind);

// The widest kind that RunWriterOf gives on this CPU: the one ApplyLongRun
// settles on at its first call.
TRunWriterKind WidestRunWriter();

// Makes ApplyLongRun, in every thread, use the writer of that kind from now
// on, so that tests and benchmarks can set the kinds side by side. Returns
// false, changing nothing, where there is no writer of that kind.
bool UseRunWriter(TRunWriterKind kind);
