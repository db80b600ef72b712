#pragma once

#include "Surface.h"
#include "Types.h"

#include <cstdint>

// Border fill inside `clip` (already within the surface): from (x, y), every
// 4-connected pixel whose colour differs from `border` becomes `fill`. Returns
// the bounding box of what it painted, empty when the start is outside the
// clip or on the border colour.
TRect BorderFill(const TSurface& surface, TRect clip, std::int64_t x, std::int64_t y, TColor border,
                 TColor fill);
