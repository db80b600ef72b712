#pragma once

#include "canvas/Rasterize.h"
#include "canvas/Types.h"

#include <span>

// The polyline rasterizer as it was written first, in doubles row by row,
// kept here as the reference that the canvas's must match pixel for pixel.
void ReferenceRasterPolyline(std::span<const TPointF> points, double radius, TRect clip,
                             TRowSink& sink);
