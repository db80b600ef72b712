#pragma once

#include "Surface.h"
#include "Types.h"

#include <cstdint>

// Fills every pixel of `s` with `pixel` but those of `keep`, given in client
// pixels at `scale` device pixels each and clipped to the surface.
void FillOutside(const TSurface& s, TRect keep, int scale, std::uint32_t pixel);
