#include "Portable.h"
#include "Rasterize.h"
#include "RowParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kMaxThickness = 8; // of an inside pen, in rows

// Products of four coordinates (up to 2^27 each) need more than 64 bits.
TWideProduct Product(std::int64_t a, std::int64_t b) {
    return WideProduct(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
}

// Below this radius (in quarter pixels) a circular corner's guess is exact:
// the rounded square root of an integer q < 2^52 never reaches the next
// integer above sqrt(q), so it truncates to floor(sqrt(q)).
constexpr std::int64_t kExactCircle = std::int64_t{1} << 26;

// The largest m in [0, r] with m^2 + dy^2 <= r^2 (0 < dy <= r < 2^31), in 64
// bits, from a guess close to it.
std::int64_t CircleReach(std::int64_t r, std::int64_t dy, std::int64_t m) {
    const std::int64_t limit = (r - dy) * (r + dy);
    while (m > 0 && m * m > limit) {
        --m;
    }
    while (m < r && (m + 1) * (m + 1) <= limit) {
        ++m;
    }
    return m;
}

// The largest m in [0, ca] with m^2 cb^2 + dy^2 ca^2 <= ca^2 cb^2 (0 < dy <=
// cb): how far a corner ellipse reaches sideways dy above its centre, made
// exact from a guess close to it.
inline std::int64_t CornerReach(std::int64_t ca, std::int64_t cb, std::int64_t dy, double guess) {
    if (ca <= 0) {
        return 0;
    }
    // Written so that a NaN guess gives 0.
    std::int64_t m =
        guess > 0.0 ? static_cast<std::int64_t>(std::min(guess, static_cast<double>(ca))) : 0;
    if (ca == cb && ca < kExactCircle) {
        return m;
    }
    if (ca == cb && ca < (std::int64_t{1} << 31)) {
        return CircleReach(ca, dy, m);
    }
    const std::int64_t cb2 = cb * cb;
    const TWideProduct limit = Product(ca * ca, cb2 - dy * dy);
    while (m < ca && Product((m + 1) * (m + 1), cb2) <= limit) {
        ++m;
    }
    while (m > 0 && Product(m * m, cb2) > limit) {
        --m;
    }
    return m;
}

// The pixels of row y whose centres lie in the box, given a guess at how far
// its corner reaches on that row (see GuessReaches).
TRun RowRun(const TRoundBox& box, std::int64_t y, double guess) {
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
    const std::int64_t inset = dy > 0 ? box.Ca - CornerReach(box.Ca, box.Cb, dy, guess) : 0;
    return {FirstPixelFrom(box.X0 + inset), EndPixelUpTo(box.X1 - inset)};
}

constexpr int kLanes = 16; // rows whose corner reaches are guessed together

// How far the corner reaches on rows [first, first + kLanes), in a loop of
// its own without a branch, so that the compiler takes the square roots in
// vectors. Rows between the corners or outside the box get a value that is
// never used. Coordinates are below 2^27, so the doubles before the root are
// exact integers.
std::array<double, kLanes> GuessReaches(const TRoundBox& box, std::int64_t first) {
    // Row centre cy is dy = |cy - middle| - half from its corner's centre.
    const double middle = 0.5 * static_cast<double>(box.Y0 + box.Y1);
    const double half = 0.5 * static_cast<double>(box.Y1 - box.Y0) - static_cast<double>(box.Cb);
    const auto cb = static_cast<double>(box.Cb);
    const double ratio = box.Cb > 0 ? static_cast<double>(box.Ca) / cb : 0.0;
    const auto cy0 = static_cast<double>(4 * first + 2);
    std::array<double, kLanes> guess{};
    for (int i = 0; i < kLanes; ++i) {
        const double dy = std::abs(cy0 + 4.0 * i - middle) - half;
        const double q = (cb - dy) * (cb + dy);
        guess[static_cast<std::size_t>(i)] = std::sqrt(q > 0.0 ? q : 0.0) * ratio;
    }
    return guess;
}

// The runs of rows [first, first + n) of the box.
void RowRuns(const TRoundBox& box, std::int64_t first, std::int64_t n, TRun* out) {
    for (std::int64_t done = 0; done < n; done += kLanes) {
        const std::array<double, kLanes> guess = GuessReaches(box, first + done);
        const std::int64_t lanes = std::min<std::int64_t>(kLanes, n - done);
        for (std::int64_t i = 0; i < lanes; ++i) {
            out[done + i] = RowRun(box, first + done + i, guess[static_cast<std::size_t>(i)]);
        }
    }
}

// The pixels of one row y whose centres lie in the box.
TRun RowRun(const TRoundBox& box, std::int64_t y) {
    TRun run;
    RowRuns(box, y, 1, &run);
    return run;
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

// The parts of a shape's upper rows, in order, as they went to the sink.
using TSavedRows = std::vector<TRowParts>;

// y + y' for the rows y and y' that mirror each other about the middle of
// both boxes, where they share one (row centres 4y + 2 and 4y' + 2 sum to
// Y0 + Y1); such rows cover the same pixels.
std::optional<std::int64_t> MirrorSum(const TRoundBox& a, const TRoundBox& b) {
    const std::int64_t sum = a.Y0 + a.Y1;
    if (sum != b.Y0 + b.Y1 || (sum & 3) != 0) {
        return std::nullopt;
    }
    return sum / 4 - 1;
}

// Rows [first, end) of the stroke, worked out a batch at a time before any is
// painted, so that the square roots of neighbouring rows overlap instead of
// waiting on each other.
void StrokeRowsInBatches(const TRoundBox& outer, const TRoundBox& hole, std::int64_t first,
                         std::int64_t end, TRect clip, TRowSink& sink, TSavedRows* saved) {
    constexpr std::int64_t kBatch = 32;
    std::array<TRun, kBatch> outerRuns;
    std::array<TRun, kBatch> holeRuns;
    for (; first < end; first += kBatch) {
        const auto n = static_cast<std::size_t>(std::min(kBatch, end - first));
        RowRuns(outer, first, static_cast<std::int64_t>(n), outerRuns.data());
        RowRuns(hole, first, static_cast<std::int64_t>(n), holeRuns.data());
        for (std::size_t i = 0; i < n; ++i) {
            const TRowParts parts = outerRuns[i].Empty()
                                        ? TRowParts(clip)
                                        : PartsAround(outerRuns[i], holeRuns[i], clip);
            parts.Emit(first + static_cast<std::int64_t>(i), sink);
            if (saved != nullptr) {
                saved->push_back(parts);
            }
        }
    }
}

// Rows [first, end) of the fill's inside pen of thickness k, worked out a
// batch at a time with k rows of margin above and below.
void InsideRowsInBatches(const TRoundBox& fill, int k, std::int64_t first, std::int64_t end,
                         TRect clip, TRowSink& sink, TSavedRows* saved) {
    constexpr std::int64_t kBatch = 32;
    std::array<TRun, kBatch + std::int64_t{2} * kMaxThickness> runs;
    for (; first < end; first += kBatch) {
        const std::int64_t n = std::min(kBatch, end - first);
        RowRuns(fill, first - k, n + std::int64_t{2} * k, runs.data());
        for (std::int64_t i = 0; i < n; ++i) {
            const TRun* at = runs.data() + i + k; // at[j]: row first + i + j
            const TRun f = at[0];
            if (f.Empty()) {
                if (saved != nullptr) {
                    saved->push_back(TRowParts(clip));
                }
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
            const TRowParts parts = PartsAround(f, inner, clip);
            parts.Emit(first + i, sink);
            if (saved != nullptr) {
                saved->push_back(parts);
            }
        }
    }
}

// Of the rows [first, end), those whose mirror rows (y + y' == sum) lie in
// [savedFirst, savedFirst + saved.size()) repeat those rows' parts; the rows
// before and after them are left to `rest`, in order.
template <typename TRest>
void RepeatMirrored(const TSavedRows& saved, std::int64_t savedFirst, std::int64_t sum,
                    std::int64_t first, std::int64_t end, TRowSink& sink, TRest rest) {
    const auto count = static_cast<std::int64_t>(saved.size());
    const TRun mirrored = CutTo({first, end}, sum - savedFirst - count + 1, sum - savedFirst + 1);
    rest(first, mirrored.X0);
    for (std::int64_t y = mirrored.X0; y < mirrored.X1; ++y) {
        saved[static_cast<std::size_t>(sum - y - savedFirst)].Emit(y, sink);
    }
    rest(mirrored.X1, end);
}

// A shape's rows, top to bottom: the rows above `straight` by batches(first,
// end, saved), kept where there is a mirror; the block of alike rows
// `straight` by block(); the rows below, repeated from their mirrors above
// where they have one.
template <typename TBatches, typename TBlock>
void EmitAroundBlock(TRun rows, TRun straight, std::optional<std::int64_t> mirror, TRowSink& sink,
                     TBatches batches, TBlock block) {
    thread_local TSavedRows saved;
    saved.clear();
    batches(rows.X0, straight.X0, mirror ? &saved : nullptr);
    if (!straight.Empty()) {
        block();
    }
    const auto rest = [&](std::int64_t from, std::int64_t to) { batches(from, to, nullptr); };
    if (mirror) {
        RepeatMirrored(saved, rows.X0, *mirror, straight.X1, rows.X1, sink, rest);
    } else {
        rest(straight.X1, rows.X1);
    }
}

} // namespace

// The rows where neither box is at a corner (the sides of a rectangle, most
// of a long rounded one) are all alike: one block to the sink. Below them,
// rows that mirror a row above repeat its parts instead of working them out.
void RasterStroke(const TRoundBox& outer, const TRoundBox& hole, TRect clip, TRowSink& sink) {
    const TRun rows = RowRange(outer, clip);
    if (rows.Empty()) {
        return;
    }
    const TRun outerStraight = StraightRows(outer);
    const TRun holeStraight = StraightRows(hole);
    const TRun straight = CutTo(rows, std::max(outerStraight.X0, holeStraight.X0),
                                std::min(outerStraight.X1, holeStraight.X1));
    EmitAroundBlock(
        rows, straight, MirrorSum(outer, hole), sink,
        [&](std::int64_t from, std::int64_t to, TSavedRows* saved) {
            StrokeRowsInBatches(outer, hole, from, to, clip, sink, saved);
        },
        [&] {
            if (const TRun o = RowRun(outer, straight.X0); !o.Empty()) {
                PartsAround(o, RowRun(hole, straight.X0), clip)
                    .EmitRows(straight.X0, straight.X1, sink);
            }
        });
}

// The interior is the fill eroded by a cross of arm `thickness`: what stays
// when each row loses `thickness` pixels at both ends and is cut to the rows
// within `thickness` above and below. For thickness 1 the outline is the thin
// 8-connected border of the fill. Rows whose neighbours within `thickness`
// are all straight are alike and go to the sink as one block; rows below it
// that mirror a row above repeat that row's parts.
void RasterInside(const TRoundBox& fill, int thickness, TRect clip, TRowSink& sink) {
    const TRun rows = RowRange(fill, clip);
    if (rows.Empty()) {
        return;
    }
    const int k = std::clamp(thickness, 1, kMaxThickness);
    const TRun fillStraight = StraightRows(fill);
    const TRun straight = CutTo(rows, fillStraight.X0 + k, fillStraight.X1 - k);
    EmitAroundBlock(
        rows, straight, MirrorSum(fill, fill), sink,
        [&](std::int64_t from, std::int64_t to, TSavedRows* saved) {
            InsideRowsInBatches(fill, k, from, to, clip, sink, saved);
        },
        [&] {
            if (const TRun f = RowRun(fill, straight.X0); !f.Empty()) {
                PartsAround(f, {f.X0 + k, f.X1 - k}, clip).EmitRows(straight.X0, straight.X1, sink);
            }
        });
}
