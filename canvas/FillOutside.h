#pragma once

#include "Scale.h"
#include "Surface.h"
#include "Types.h"

#include <array>
#include <cstdint>

// The device pixels of `s` outside `keep` (client pixels at `scale` device
// pixels each, clipped to the surface), as four rectangles that do not
// overlap: the rows above and below it, and left and right of it beside it.
// Empty ones are empty rectangles.
std::array<TRect, 4> OutsideParts(const TSurface& s, TRect keep, TScale scale);

// Fills every pixel of `s` with `pixel` but those of `keep`, as above.
void FillOutside(const TSurface& s, TRect keep, TScale scale, std::uint32_t pixel);
