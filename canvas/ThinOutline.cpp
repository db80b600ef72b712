#include "ThinOutline.h"

#include "RowParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Below this (in quarter pixels) a corner's (m cb)^2 and ca^2 (cb^2 - dy^2)
// fit in 64 bits; a circular corner compares m^2 with cb^2 - dy^2 instead.
constexpr std::int64_t kWalkLimit = std::int64_t{1} << 15;
constexpr std::int64_t kCircleWalkLimit = std::int64_t{1} << 31;

// The fill's runs row after row down the upper half. How far a corner
// reaches sideways dy above its centre, the largest m in [0, ca] with
// m^2 cb^2 + dy^2 ca^2 <= ca^2 cb^2, moves little from one row to the next
// and is stepped to from the last; where it moves far (the first row, the
// top of a large shape) a square root guesses it first.
class TRowWalk {
  public:
    explicit TRowWalk(const TRoundBox& box) : Box(box) {}

    TRun Row(std::int64_t y) {
        const std::int64_t cy = 4 * y + 2;
        if (cy < Box.Y0 || cy > Box.Y1) {
            return {};
        }
        const std::int64_t dy = Box.Y0 + Box.Cb - cy;
        const std::int64_t inset = dy > 0 && Box.Ca > 0 ? Box.Ca - Reach(dy) : 0;
        return {FirstPixelFrom(Box.X0 + inset), EndPixelUpTo(Box.X1 - inset)};
    }

  private:
    static constexpr int kSteps = 8; // beyond them a square root is cheaper

    std::int64_t Reach(std::int64_t dy) {
        const std::int64_t cb = Box.Cb;
        const std::int64_t q = (cb - dy) * (cb + dy);
        if (Box.Ca == cb) {
            return Step(q, [q](std::int64_t m) { return m * m <= q; });
        }
        const std::int64_t limit = Box.Ca * Box.Ca * q;
        return Step(q, [limit, cb](std::int64_t m) { return (m * cb) * (m * cb) <= limit; });
    }

    template <typename Fits> std::int64_t Step(std::int64_t q, Fits fits) {
        const std::int64_t ca = Box.Ca;
        int steps = 0;
        while (M < ca && fits(M + 1)) {
            if (++steps > kSteps) {
                return Guess(q, fits);
            }
            ++M;
        }
        while (M > 0 && !fits(M)) {
            if (++steps > kSteps) {
                return Guess(q, fits);
            }
            --M;
        }
        return M;
    }

    template <typename Fits> std::int64_t Guess(std::int64_t q, Fits fits) {
        const std::int64_t ca = Box.Ca;
        const double root = std::sqrt(static_cast<double>(q)) * static_cast<double>(ca) /
                            static_cast<double>(Box.Cb);
        M = std::clamp<std::int64_t>(static_cast<std::int64_t>(root), 0, ca);
        while (M > 0 && !fits(M)) {
            --M;
        }
        while (M < ca && fits(M + 1)) {
            ++M;
        }
        return M;
    }

    TRoundBox Box;
    std::int64_t M = 0;
};

// Writes spans, marking their tiles as it goes and keeping their bounds in
// locals, handed to the damage once at the end.
class TThinWriter {
  public:
    TThinWriter(const TSurface& surface, TDamage& damage, TRect clip)
        : Pixels(surface), Changes(damage), Clip(clip) {}
    TThinWriter(const TThinWriter&) = delete;
    TThinWriter& operator=(const TThinWriter&) = delete;
    ~TThinWriter() { Changes.AddBounds(Bounds); }

    // Row y's span, cut to the clip's columns; y lies in the clip's rows.
    void Write(std::int64_t y, TRun run, TRasterOp op) {
        const auto x0 = static_cast<std::int32_t>(std::max<std::int64_t>(run.X0, Clip.Left));
        const auto x1 = static_cast<std::int32_t>(std::min<std::int64_t>(run.X1, Clip.Right));
        if (x0 >= x1) {
            return;
        }
        const auto row = static_cast<std::int32_t>(y);
        Changes.MarkSpan(row, x0, x1);
        Bounds.Left = std::min(Bounds.Left, x0);
        Bounds.Right = std::max(Bounds.Right, x1);
        Bounds.Top = std::min(Bounds.Top, row);
        Bounds.Bottom = std::max(Bounds.Bottom, row + 1);
        std::uint32_t* p = Pixels.Row(row) + x0;
        if (x1 - x0 == 1) {
            *p = (*p & op.And) ^ op.Xor;
        } else {
            ApplyRun(p, static_cast<std::size_t>(x1 - x0), op);
        }
    }

  private:
    TSurface Pixels;
    TDamage& Changes;
    TRect Clip;
    TRect Bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

// A row of the upper half and the row that mirrors it below (y + y' ==
// Sum): its outline runs (the whole row, or one each side of the interior)
// and its interior, painted on each of the two that lies in the clip.
struct TMirroredRows {
    std::int64_t Sum;
    TRect Clip;

    void Paint(std::int64_t y, TRun at, TRun inner, TThinWriter& writer, TRasterOp pen,
               const TRasterOp* brush) const {
        PaintRow(y, at, inner, writer, pen, brush);
        if (Sum - y != y) {
            PaintRow(Sum - y, at, inner, writer, pen, brush);
        }
    }

    // Upper rows whose row or mirror lies in the clip: [X0, X1).
    [[nodiscard]] TRun Reaching(std::int64_t top) const {
        const std::int64_t middle = Sum >= 0 ? Sum / 2 : -((1 - Sum) / 2);
        TRun reach{std::numeric_limits<std::int64_t>::max(),
                   std::numeric_limits<std::int64_t>::min()};
        const auto add = [&reach](std::int64_t lo, std::int64_t hi) {
            if (lo <= hi) {
                reach = {std::min(reach.X0, lo), std::max(reach.X1, hi + 1)};
            }
        };
        add(Clip.Top, std::min<std::int64_t>(Clip.Bottom - 1, middle));
        add(Sum - Clip.Bottom + 1, std::min<std::int64_t>(Sum - Clip.Top, middle));
        return {std::max(reach.X0, top), reach.X1};
    }

  private:
    void PaintRow(std::int64_t row, TRun at, TRun inner, TThinWriter& writer, TRasterOp pen,
                  const TRasterOp* brush) const {
        if (row < Clip.Top || row >= Clip.Bottom) {
            return;
        }
        if (inner.Empty()) {
            writer.Write(row, at, pen);
            return;
        }
        writer.Write(row, {at.X0, inner.X0}, pen);
        writer.Write(row, {inner.X1, at.X1}, pen);
        if (brush != nullptr) {
            writer.Write(row, inner, *brush);
        }
    }
};

} // namespace

bool ThinWalkFits(const TRoundBox& fill) {
    const std::int64_t limit = fill.Ca == fill.Cb ? kCircleWalkLimit : kWalkLimit;
    return fill.Ca < limit && fill.Cb < limit && (fill.Y0 + fill.Y1) % 4 == 0;
}

// A row's interior is its run less a pixel at each end, cut to the runs of
// the rows above and below (none where either is empty); the outline is the
// rest of the run, as RasterInside makes it for thickness 1.
void PaintThinInside(const TRoundBox& fill, TRect clip, const TSurface& surface, TDamage& damage,
                     TRasterOp pen, const TRasterOp* brush) {
    if (fill.X0 > fill.X1 || fill.Y0 > fill.Y1 || clip.Empty()) {
        return;
    }
    const TMirroredRows rows{(fill.Y0 + fill.Y1) / 4 - 1, clip};
    const TRun upper = rows.Reaching(FirstPixelFrom(fill.Y0));
    if (upper.Empty()) {
        return;
    }
    TRowWalk walk(fill);
    TThinWriter writer(surface, damage, clip);
    TRun up = walk.Row(upper.X0 - 1);
    TRun at = walk.Row(upper.X0);
    for (std::int64_t y = upper.X0; y < upper.X1; ++y) {
        // Below the middle the rows mirror those above it.
        TRun down = up;
        if (2 * y + 1 == rows.Sum) {
            down = at;
        } else if (2 * y + 1 < rows.Sum) {
            down = walk.Row(y + 1);
        }
        if (!at.Empty()) {
            TRun inner{std::max({at.X0 + 1, up.X0, down.X0}),
                       std::min({at.X1 - 1, up.X1, down.X1})};
            if (up.Empty() || down.Empty()) {
                inner = {};
            }
            rows.Paint(y, at, inner, writer, pen, brush);
        }
        up = at;
        at = down;
    }
}
