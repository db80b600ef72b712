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

} // namespace

// Rows are worked out a batch at a time before any is painted, so that the
// square roots of neighbouring rows overlap instead of waiting on each other.
void RasterStroke(const TRoundBox& outer, const TRoundBox& hole, TRect clip, TRowSink& sink) {
    constexpr std::int64_t kBatch = 32;
    const TRun rows = RowRange(outer, clip);
    std::array<TRun, kBatch> outerRuns;
    std::array<TRun, kBatch> holeRuns;
    for (std::int64_t first = rows.X0; first < rows.X1; first += kBatch) {
        const auto n = static_cast<std::size_t>(std::min(kBatch, rows.X1 - first));
        for (std::size_t i = 0; i < n; ++i) {
            outerRuns[i] = RowRun(outer, first + static_cast<std::int64_t>(i));
            holeRuns[i] = RowRun(hole, first + static_cast<std::int64_t>(i));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const TRun o = outerRuns[i];
            if (o.Empty()) {
                continue;
            }
            const TRun h{std::max(holeRuns[i].X0, o.X0), std::min(holeRuns[i].X1, o.X1)};
            TRowParts parts(clip);
            if (h.Empty()) {
                parts.Outline(o);
            } else {
                parts.Outline({o.X0, h.X0});
                parts.Outline({h.X1, o.X1});
                parts.Interior(h);
            }
            parts.Emit(first + static_cast<std::int64_t>(i), sink);
        }
    }
}

// The interior is the fill eroded by a cross of arm `thickness`: what stays
// when each row loses `thickness` pixels at both ends and is cut to the rows
// within `thickness` above and below. For thickness 1 the outline is the thin
// 8-connected border of the fill. Rows are worked out a batch at a time, with
// `thickness` rows of margin above and below.
void RasterInside(const TRoundBox& fill, int thickness, TRect clip, TRowSink& sink) {
    constexpr std::int64_t kBatch = 32;
    constexpr int kMaxThickness = 8;
    const TRun rows = RowRange(fill, clip);
    const int k = std::clamp(thickness, 1, kMaxThickness);
    std::array<TRun, kBatch + std::int64_t{2} * kMaxThickness> runs;
    for (std::int64_t first = rows.X0; first < rows.X1; first += kBatch) {
        const std::int64_t n = std::min(kBatch, rows.X1 - first);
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
            TRowParts parts(clip);
            if (inner.Empty()) {
                parts.Outline(f);
            } else {
                parts.Outline({f.X0, inner.X0});
                parts.Outline({inner.X1, f.X1});
                parts.Interior(inner);
            }
            parts.Emit(first + i, sink);
        }
    }
}
