#pragma once

#include "Damage.h"
#include "Pen.h"
#include "Portable.h"
#include "Raster.h"
#include "Rasterize.h"
#include "Spans.h"
#include "Surface.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

// The span routine of every drawing call: marks [r.X0, r.X1) of row y changed
// and paints it. Shapes move little from row to row, so it also fetches the
// same place a few rows down: rows a page stride apart compete for the same
// cache sets, and the fetch overlaps the misses.
class TSpanPainter {
  public:
    static constexpr int kAhead = 4;

    TSpanPainter(const TSurface& surface, TDamage& damage) : Pixels(surface), Changes(damage) {}

    void Paint(std::int32_t y, TInterval r, TRasterOp op) {
        Changes.AddSpan(y, r.X0, r.X1);
        Write(y, r, op);
    }
    // Paint without widening the damage's bounds, which the caller widens
    // once for many spans with Bound.
    void PaintUnbounded(std::int32_t y, TInterval r, TRasterOp op) {
        Changes.MarkSpan(y, r.X0, r.X1);
        Write(y, r, op);
    }
    void Bound(TRect r) { Changes.AddBounds(r); }

  private:
    void Write(std::int32_t y, TInterval r, TRasterOp op) {
        // Callers clip first: a span reaches here inside the surface.
        assert(r.X0 >= 0 && r.X0 < r.X1 && r.X1 <= Pixels.Width);
        std::uint32_t* row = Pixels.Row(y);
        if (y + kAhead < Pixels.Height) {
            const std::ptrdiff_t ahead = kAhead * static_cast<std::ptrdiff_t>(Pixels.Stride);
            PrefetchForWrite(row + ahead + r.X0);
            PrefetchForWrite(row + ahead + r.X1 - 1);
        }
        ApplyRun(row + r.X0, static_cast<std::size_t>(r.X1 - r.X0), op);
    }

    TSurface Pixels;
    TDamage& Changes;
};

// Paints what a rasterizer covers: the outline with the pen, the interior
// with a solid brush (a clear one leaves it), both in the pen's mode. What it
// is given must lie inside the surface and the clip already.
class TRowPainter final : public TRowSink {
  public:
    TRowPainter(const TSurface& surface, TDamage& damage, const TPen& pen, const TBrush& brush)
        : Painter(surface, damage), Pen(MakeRasterOp(pen.Mode, pen.Color)),
          Brush(MakeRasterOp(pen.Mode, brush.Color())), PaintInterior(brush.Style() == bsSolid) {}

    // Spans of either part, rasterized earlier (under any clip), cut to `clip`.
    // The state is copied into locals first: the loop then keeps it in
    // registers across the damage's writes.
    void Spans(std::span<const TSpan> spans, TRect clip) const {
        TSpanPainter painter = Painter;
        const TRasterOp pen = Pen;
        const TRasterOp brush = Brush;
        const bool interior = PaintInterior;
        for (const TSpan& s : spans) {
            const TInterval r{std::max(s.X0, clip.Left), std::min(s.X1, clip.Right)};
            if (s.Y >= clip.Top && s.Y < clip.Bottom && r.X0 < r.X1 &&
                (s.Part == spOutline || interior)) {
                painter.Paint(s.Y, r, s.Part == spOutline ? pen : brush);
            }
        }
    }

    // The row's bounds are kept in locals and given to the damage once: the
    // pixels' stores may alias its fields, which would else be read and
    // written again for every span.
    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        TInterval bounds{INT32_MAX, INT32_MIN};
        const auto paint = [&](std::span<const TInterval> runs, TRasterOp op) {
            for (const TInterval& r : runs) {
                Painter.PaintUnbounded(y, r, op);
                bounds = {std::min(bounds.X0, r.X0), std::max(bounds.X1, r.X1)};
            }
        };
        paint(outline, Pen);
        if (PaintInterior) {
            paint(interior, Brush);
        }
        Painter.Bound({bounds.X0, y, bounds.X1, y + 1});
    }
    // The base's loop, with Row called directly instead of through the table.
    void Rows(std::int32_t y0, std::int32_t y1, std::span<const TInterval> outline,
              std::span<const TInterval> interior) override {
        for (std::int32_t y = y0; y < y1; ++y) {
            Row(y, outline, interior);
        }
    }

  private:
    TSpanPainter Painter;
    TRasterOp Pen;
    TRasterOp Brush;
    bool PaintInterior;
};
