#pragma once

#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <cstddef>
#include <cstdint>

// The lower bound of an operation that reads and writes every pixel of a box:
// one plain pass that inverts them with the widest vectors the CPU has, written
// apart from the canvas so that the canvas's own loop can never set its own bar.
void InvertPixels(std::uint32_t* p, std::size_t n);

// The same pass over the rows of a box of the surface; one flat pass when the
// box spans whole rows of an unpadded surface.
void InvertBox(const TSurface& s, TRect box);
