#pragma once

#include "Types.h"

#include <cstdint>
#include <span>

// Geometry convention. Pixel (x, y) is the unit square with centre
// (x + 1/2, y + 1/2). Closed shapes are worked in quarter-pixel units, where
// pixel (x, y) has centre (4x + 2, 4y + 2) and its edges are multiples of 4,
// so every test is exact integer arithmetic: a pixel is covered when its
// centre lies in the shape (boundary included).

// A closed box [X0, X1] x [Y0, Y1] in quarter-pixel units whose corners are quarter
// ellipses of semi-axes Ca, Cb (0: square corner; half the box: an ellipse).
// Empty when X0 > X1 or Y0 > Y1.
struct TRoundBox {
    std::int64_t X0 = 0;
    std::int64_t Y0 = 0;
    std::int64_t X1 = -1;
    std::int64_t Y1 = -1;
    std::int64_t Ca = 0;
    std::int64_t Cb = 0;
};

// Device pixels [X0, X1) of one row.
struct TInterval {
    std::int32_t X0 = 0;
    std::int32_t X1 = 0;
};

// Receives the covered pixels row by row: sorted, disjoint, clipped, never
// empty; outline and interior never share a pixel.
class TRowSink {
  public:
    virtual void Row(std::int32_t y, std::span<const TInterval> outline,
                     std::span<const TInterval> interior) = 0;
    // Rows [y0, y1), each covering the same pixels.
    virtual void Rows(std::int32_t y0, std::int32_t y1, std::span<const TInterval> outline,
                      std::span<const TInterval> interior) {
        for (std::int32_t y = y0; y < y1; ++y) {
            Row(y, outline, interior);
        }
    }

  protected:
    TRowSink() = default;
    ~TRowSink() = default;
    TRowSink(const TRowSink&) = default;
    TRowSink& operator=(const TRowSink&) = default;
};

// A stroke centred on an outline: the outline is what `outer` covers and
// `hole` does not; the interior is `hole` (which lies inside `outer`).
void RasterStroke(const TRoundBox& outer, const TRoundBox& hole, TRect clip, TRowSink& sink);

// A pen drawn inside the shape `fill`: the outline is every pixel of `fill`
// within `thickness` pixels (along a row or a column) of a pixel outside it.
void RasterInside(const TRoundBox& fill, int thickness, TRect clip, TRowSink& sink);

// Polyline points in centre coordinates: the pixel (x, y) has centre (x, y).
struct TPointF {
    double X = 0;
    double Y = 0;
};

// The union of the capsules of radius `radius` round the segments: round ends
// and joins. A pixel is covered when its centre lies in the union; ties on
// the boundary are half-open (left and top inclusive), so a stroke of width w
// along an axis covers exactly w pixels across.
void RasterPolyline(std::span<const TPointF> points, double radius, TRect clip, TRowSink& sink);
