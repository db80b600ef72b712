#pragma once

#include "Damage.h"
#include "Raster.h"
#include "Rasterize.h"
#include "Surface.h"
#include "Types.h"

// Whether PaintThinInside takes the box: one whose rows mirror about a row
// or between two (every box a canvas call makes), small enough for its corner
// tests to fit in 64 bits.
[[nodiscard]] bool ThinWalkFits(const TRoundBox& fill);

// The 1-pixel inside pen of a round box painted straight onto the surface:
// the pixels and the changes of RasterInside(fill, 1, clip, ...) into a
// TRowPainter with `pen`, and `brush` over the interior when there is one.
// The rows of the upper half are walked, each corner reach stepped to from
// the last row's, and each row is painted with its mirror below.
void PaintThinInside(const TRoundBox& fill, TRect clip, const TSurface& surface, TDamage& damage,
                     TRasterOp pen, const TRasterOp* brush);
