#include "Portable.h"
#include "Rasterize.h"
#include "RowParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int kMaxThickness = 8; // of an inside pen, in rows

// Products of four coordinates (up to 2^27 each) need more than 64 bits.
TWideProduct Product(std::int64_t a, std::int64_t b) {
    return WideProduct(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
}

// The first pixel whose centre 4x + 2 is >= v, and one past the last whose
// centre is <= v.
std::int64_t FirstPixelFrom(std::int64_t v) {
    return -((2 - v) >> 2);
}
std::int64_t EndPixelUpTo(std::int64_t v) {
    return ((v - 2) >> 2) + 1;
}

// The largest m >= 0 with m^2 + dy^2 <= r^2 (0 < dy <= r < 2^31), in 64 bits.
std::int64_t CircleReach(std::int64_t r, std::int64_t dy) {
    const std::int64_t limit = (r - dy) * (r + dy);
    auto m = static_cast<std::int64_t>(std::sqrt(static_cast<double>(limit)));
    while (m * m > limit) {
        --m;
    }
    while ((m + 1) * (m + 1) <= limit) {
        ++m;
    }
    return m;
}

// The largest m >= 0 with m^2 cb^2 + dy^2 ca^2 <= ca^2 cb^2 (0 < dy <= cb):
// how far a corner ellipse reaches sideways dy above its centre. A double
// guess, then made exact.
std::int64_t CornerReach(std::int64_t ca, std::int64_t cb, std::int64_t dy) {
    if (ca <= 0) {
        return 0;
    }
    if (ca == cb && ca < (std::int64_t{1} << 31)) {
        return CircleReach(ca, dy);
    }
    const std::int64_t cb2 = cb * cb;
    const TWideProduct limit = Product(ca * ca, cb2 - dy * dy);
    const double guess = static_cast<double>(ca) *
                         std::sqrt(static_cast<double>(cb - dy) * static_cast<double>(cb + dy)) /
                         static_cast<double>(cb);
    std::int64_t m = std::clamp<std::int64_t>(static_cast<std::int64_t>(guess), 0, ca);
    while (m < ca && Product((m + 1) * (m + 1), cb2) <= limit) {
        ++m;
    }
    while (m > 0 && Product(m * m, cb2) > limit) {
        --m;
    }
    return m;
}

// The pixels of row y whose centres lie in the box.
TRun RowRun(const TRoundBox& box, std::int64_t y) {
    const std::int64_t cy = 4 * y + 2;
    if (box.X0 > box.X1 || cy < box.Y0 || cy > box.Y1) {
        return {};
    }
    std::int64_t dy = 0;
    if (cy < box.Y0 + box.Cb) {
        dy = box.Y0 + box.Cb - cy;
    } else if (cy > box.Y1 - box.Cb) {
        dy = cy - (box.Y1 - box.Cb);
    }
    const std::int64_t inset = dy > 0 ? box.Ca - CornerReach(box.Ca, box.Cb, dy) : 0;
    return {FirstPixelFrom(box.X0 + inset), EndPixelUpTo(box.X1 - inset)};
}

// Rows of the box that lie in the clip: [first, end).
TRun RowRange(const TRoundBox& box, TRect clip) {
    if (box.X0 > box.X1 || box.Y0 > box.Y1) {
        return {};
    }
    return {std::max<std::int64_t>(FirstPixelFrom(box.Y0), clip.Top),
            std::min<std::int64_t>(EndPixelUpTo(box.Y1), clip.Bottom)};
}

// The rows whose centres lie between the box's corners (all rows of a box
// without corners), where its run does not depend on the row.
TRun StraightRows(const TRoundBox& box) {
    if (box.Cb < 0) {
        return {};
    }
    return {FirstPixelFrom(box.Y0 + box.Cb), EndPixelUpTo(box.Y1 - box.Cb)};
}

// The rows [from, to) cut to `rows`: empty, at a row of `rows`, where they
// miss it, so that the rows before and after it stay in order.
TRun CutTo(TRun rows, std::int64_t from, std::int64_t to) {
    const std::int64_t first = std::clamp(from, rows.X0, rows.X1);
    return {first, std::clamp(to, first, rows.X1)};
}

// A row whose outline is o (not empty) less hole, and whose interior is hole
// cut to o. Inline, as GCC otherwise calls it once a row, which cost the thin
// circle a third of its time.
inline TRowParts PartsAround(TRun o, TRun hole, TRect clip) {
    const TRun h{std::max(hole.X0, o.X0), std::min(hole.X1, o.X1)};
    TRowParts parts(clip);
    if (h.Empty()) {
        parts.Outline(o);
    } else {
        parts.Outline({o.X0, h.X0});
        parts.Outline({h.X1, o.X1});
        parts.Interior(h);
    }
    return parts;
}

// Rows [first, end) of the stroke, worked out a batch at a time before any is
// painted, so that the square roots of neighbouring rows overlap instead of
// waiting on each other.
void StrokeRowsInBatches(const TRoundBox& outer, const TRoundBox& hole, std::int64_t first,
                         std::int64_t end, TRect clip, TRowSink& sink) {
    constexpr std::int64_t kBatch = 32;
    std::array<TRun, kBatch> outerRuns;
    std::array<TRun, kBatch> holeRuns;
    for (; first < end; first += kBatch) {
        const auto n = static_cast<std::size_t>(std::min(kBatch, end - first));
        for (std::size_t i = 0; i < n; ++i) {
            outerRuns[i] = RowRun(outer, first + static_cast<std::int64_t>(i));
            holeRuns[i] = RowRun(hole, first + static_cast<std::int64_t>(i));
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!outerRuns[i].Empty()) {
                PartsAround(outerRuns[i], holeRuns[i], clip)
                    .Emit(first + static_cast<std::int64_t>(i), sink);
            }
        }
    }
}

// Rows [first, end) of the fill's inside pen of thickness k, worked out a
// batch at a time with k rows of margin above and below.
void InsideRowsInBatches(const TRoundBox& fill, int k, std::int64_t first, std::int64_t end,
                         TRect clip, TRowSink& sink) {
    constexpr std::int64_t kBatch = 32;
    std::array<TRun, kBatch + std::int64_t{2} * kMaxThickness> runs;
    for (; first < end; first += kBatch) {
        const std::int64_t n = std::min(kBatch, end - first);
        for (std::int64_t i = 0; i < n + std::int64_t{2} * k; ++i) {
            runs[static_cast<std::size_t>(i)] = RowRun(fill, first - k + i);
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const TRun* at = runs.data() + i + k; // at[j]: row first + i + j
            const TRun f = at[0];
            if (f.Empty()) {
                continue;
            }
            TRun inner{f.X0 + k, f.X1 - k};
            for (int j = 1; j <= k && !inner.Empty(); ++j) {
                const TRun up = at[-j];
                const TRun down = at[j];
                inner.X0 = std::max({inner.X0, up.X0, down.X0});
                inner.X1 = std::min({inner.X1, up.X1, down.X1});
                if (up.Empty() || down.Empty()) {
                    inner = {};
                }
            }
            PartsAround(f, inner, clip).Emit(first + i, sink);
        }
    }
}

} // namespace

// The rows where neither box is at a corner (the sides of a rectangle, most
// of a long rounded one) are all alike: one block to the sink.
void RasterStroke(const TRoundBox& outer, const TRoundBox& hole, TRect clip, TRowSink& sink) {
    const TRun rows = RowRange(outer, clip);
    if (rows.Empty()) {
        return;
    }
    const TRun outerStraight = StraightRows(outer);
    const TRun holeStraight = StraightRows(hole);
    const TRun straight = CutTo(rows, std::max(outerStraight.X0, holeStraight.X0),
                                std::min(outerStraight.X1, holeStraight.X1));
    StrokeRowsInBatches(outer, hole, rows.X0, straight.X0, clip, sink);
    if (const TRun o = straight.Empty() ? TRun{} : RowRun(outer, straight.X0); !o.Empty()) {
        PartsAround(o, RowRun(hole, straight.X0), clip).EmitRows(straight.X0, straight.X1, sink);
    }
    StrokeRowsInBatches(outer, hole, straight.X1, rows.X1, clip, sink);
}

// The interior is the fill eroded by a cross of arm `thickness`: what stays
// when each row loses `thickness` pixels at both ends and is cut to the rows
// within `thickness` above and below. For thickness 1 the outline is the thin
// 8-connected border of the fill. Rows whose neighbours within `thickness`
// are all straight are alike and go to the sink as one block.
void RasterInside(const TRoundBox& fill, int thickness, TRect clip, TRowSink& sink) {
    const TRun rows = RowRange(fill, clip);
    if (rows.Empty()) {
        return;
    }
    const int k = std::clamp(thickness, 1, kMaxThickness);
    const TRun fillStraight = StraightRows(fill);
    const TRun straight = CutTo(rows, fillStraight.X0 + k, fillStraight.X1 - k);
    InsideRowsInBatches(fill, k, rows.X0, straight.X0, clip, sink);
    if (const TRun f = straight.Empty() ? TRun{} : RowRun(fill, straight.X0); !f.Empty()) {
        PartsAround(f, {f.X0 + k, f.X1 - k}, clip).EmitRows(straight.X0, straight.X1, sink);
    }
    InsideRowsInBatches(fill, k, straight.X1, rows.X1, clip, sink);
}
