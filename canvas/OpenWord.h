#pragma once

#include "RunWriters.h"

#include <cstdint>

// Bit i set when pixel i of 64 in a row has colour bits other than `border`'s:
// the flood fill asks this of every word of 64 pixels it looks at, so the
// test goes as wide as the CPU's vectors.
using TOpenWordTest = std::uint64_t (*)(const std::uint32_t* pixels, std::uint32_t border);

// The test with vectors of that kind (the run writers' kinds), or nullptr where
// this build or this CPU lacks them. Every kind gives the same bits.
TOpenWordTest OpenWordTestOf(TRunWriterKind kind);

// The widest the CPU has, picked once.
TOpenWordTest WidestOpenWordTest();
