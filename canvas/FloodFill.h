#pragma once

#include "Damage.h"
#include "Surface.h"
#include "Types.h"

#include <cstdint>

// Border fill inside `clip` (already within the surface): from (x, y), every
// 4-connected pixel whose colour differs from `border` becomes `fill`, and is
// added to damage. Returns false, painting nothing, when the start is outside
// the clip or on the border colour.
bool BorderFill(const TSurface& surface, TRect clip, std::int64_t x, std::int64_t y, TColor border,
                TColor fill, TDamage& damage);
