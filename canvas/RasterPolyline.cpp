#include "FixedStrip.h"
#include "Rasterize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// How a segment's strip rows are worked: stepped in fixed point, or in
// doubles row by row where its numbers are too large for the fixed point's
// error bound.
enum TStripWork : std::uint8_t { swDoubles, swFixed };

// A segment with what its capsule's rows need worked out once: each bound of
// the swept rectangle on row y is linear in y.
struct TSegment {
    TPointF A;
    TPointF B;
    std::int64_t RowFirst = 0; // rows [RowFirst, RowEnd) that the capsule covers
    std::int64_t RowEnd = 0;
    bool Horizontal = false; // dy == 0: the strip bounds rows, not x
    bool Vertical = false;   // dx == 0: the slab bounds rows, not x
    double StripSlope = 0;   // strip: x = A.X + (y - A.Y) StripSlope -+ StripHalf
    double StripHalf = 0;
    double SlabSlope = 0; // slab: x = A.X - (y - A.Y) SlabSlope (+ SlabWidth)
    double SlabWidth = 0;
    double SlabTop = 0; // the rows between the ends
    double SlabBottom = 0;
    // Rows more than a pixel beyond both end discs and between the ends: there
    // the capsule's row is the strip's alone.
    std::int64_t StripFirst = 0;
    std::int64_t StripEnd = 0;
    TStripWork Work = swDoubles;
    TFixedStrip Fixed;       // the next strip row's bounds, when swFixed
    std::int32_t LastX0 = 0; // where its last row's interval began
};

struct TBounds {
    double Left, Top, Right, Bottom;
};

// Liang-Barsky: cuts the segment to the box, keeping unclipped ends exact.
bool ClipSegment(TPointF& a, TPointF& b, const TBounds& box) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    double t0 = 0.0;
    double t1 = 1.0;
    auto edge = [&](double p, double q) {
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double r = q / p;
        if (p < 0.0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        return t0 <= t1;
    };
    if (!edge(-dx, a.X - box.Left) || !edge(dx, box.Right - a.X) || !edge(-dy, a.Y - box.Top) ||
        !edge(dy, box.Bottom - a.Y)) {
        return false;
    }
    const TPointF start = a;
    if (t1 < 1.0) {
        b = {start.X + t1 * dx, start.Y + t1 * dy};
    }
    if (t0 > 0.0) {
        a = {start.X + t0 * dx, start.Y + t0 * dy};
    }
    return true;
}

void Prepare(TSegment& s, double radius) {
    const double dx = s.B.X - s.A.X;
    const double dy = s.B.Y - s.A.Y;
    const double len2 = dx * dx + dy * dy;
    s.Horizontal = dy == 0.0;
    s.Vertical = dx == 0.0;
    if (!s.Horizontal) {
        s.StripSlope = dx / dy;
        s.StripHalf = std::abs(radius * std::sqrt(len2) / dy);
    }
    if (!s.Vertical) {
        s.SlabSlope = dy / dx;
        s.SlabWidth = len2 / dx;
    }
    s.SlabTop = std::min(s.A.Y, s.B.Y);
    s.SlabBottom = std::max(s.A.Y, s.B.Y);
}

// On rows more than radius + 1 from both ends, neither disc reaches, and the
// slab's sides cross the row more than a pixel outside the strip, so the
// strip's bounds are what CapsuleRow would give, to the bit.
void FindStripRows(TSegment& s, double radius) {
    if (s.Horizontal) {
        return;
    }
    const double first = std::floor(s.SlabTop + radius + 1.0) + 1.0;
    const double end = std::ceil(s.SlabBottom - radius - 1.0);
    s.StripFirst = std::max(static_cast<std::int64_t>(first), s.RowFirst);
    s.StripEnd = std::min(static_cast<std::int64_t>(end), s.RowEnd);
}

// The strip's bounds on row y, in doubles.
void StripBounds(const TSegment& s, double y, double& lo, double& hi) {
    const double mid = s.A.X + (y - s.A.Y) * s.StripSlope;
    lo = mid - s.StripHalf;
    hi = mid + s.StripHalf;
}

// The centre-line extent [lo, hi] of the capsule on the horizontal line y:
// the union of the two end discs and the swept rectangle, which is one
// interval because a capsule is convex.
bool CapsuleRow(const TSegment& s, double radius, double y, double& lo, double& hi) {
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    const auto disc = [&](TPointF p) {
        const double dy = y - p.Y;
        const double q = radius * radius - dy * dy;
        if (q >= 0.0) {
            const double h = std::sqrt(q);
            lo = std::min(lo, p.X - h);
            hi = std::max(hi, p.X + h);
        }
    };
    disc(s.A);
    disc(s.B);
    if (s.Horizontal && s.Vertical) {
        return lo <= hi;
    }
    const double ry = y - s.A.Y;
    double a = -std::numeric_limits<double>::infinity();
    double b = -a;
    bool inside = true;
    if (s.Horizontal) {
        inside = std::abs(ry) <= radius;
    } else {
        const double mid = s.A.X + ry * s.StripSlope;
        a = mid - s.StripHalf;
        b = mid + s.StripHalf;
    }
    if (s.Vertical) {
        inside = inside && y >= s.SlabTop && y <= s.SlabBottom;
    } else {
        const double c1 = s.A.X - ry * s.SlabSlope;
        const double c2 = c1 + s.SlabWidth;
        a = std::max(a, std::min(c1, c2));
        b = std::min(b, std::max(c1, c2));
    }
    if (inside && a <= b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    return lo <= hi;
}

// std::ceil for a value already within the 32-bit range, without the library
// call that plain x86-64 (no SSE4.1) needs for it.
std::int32_t Ceil(double v) {
    const auto t = static_cast<std::int32_t>(v); // truncates toward zero
    return t + static_cast<std::int32_t>(static_cast<double>(t) < v);
}

// The pixels [ceil(lo), ceil(hi)) of the extent, cut to the clip.
TInterval RowPixels(double lo, double hi, TRect clip) {
    return {Ceil(std::clamp<double>(lo, clip.Left, clip.Right)),
            Ceil(std::clamp<double>(hi, clip.Left, clip.Right))};
}

// Strip rows stepped from the doubles' bounds on the first of them.
void PrepareFixedStrip(TSegment& s) {
    if (s.StripFirst >= s.StripEnd ||
        !TFixedStrip::Fits(s.A, s.B, s.StripSlope, s.StripHalf, s.StripFirst, s.StripEnd)) {
        return;
    }
    double lo = 0;
    double hi = 0;
    StripBounds(s, static_cast<double>(s.StripFirst), lo, hi);
    s.Fixed =
        TFixedStrip(lo, hi, s.StripSlope, TFixedStrip::ErrorOf(s.A, s.StripSlope, s.StripHalf));
    s.Work = swFixed;
}

std::vector<TSegment> MakeSegments(std::span<const TPointF> points, double radius, TRect clip) {
    const double margin = radius + 2.0;
    const TBounds box{clip.Left - margin, clip.Top - margin, clip.Right + margin,
                      clip.Bottom + margin};
    std::vector<TSegment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        TSegment s;
        s.A = points[i - 1];
        s.B = points[i];
        if (!ClipSegment(s.A, s.B, box)) {
            continue;
        }
        Prepare(s, radius);
        const double top = std::ceil(std::min(s.A.Y, s.B.Y) - radius);
        const double end = std::ceil(std::max(s.A.Y, s.B.Y) + radius);
        s.RowFirst = std::max<std::int64_t>(static_cast<std::int64_t>(top), clip.Top);
        s.RowEnd = std::min<std::int64_t>(static_cast<std::int64_t>(end), clip.Bottom);
        FindStripRows(s, radius);
        PrepareFixedStrip(s);
        if (s.RowFirst < s.RowEnd) {
            segments.push_back(s);
        }
    }
    std::sort(segments.begin(), segments.end(),
              [](const TSegment& p, const TSegment& q) { return p.RowFirst < q.RowFirst; });
    return segments;
}

// Sorts and merges the row's intervals, overlapping or touching.
void SortAndMerge(std::vector<TInterval>& runs) {
    for (std::size_t i = 1; i < runs.size(); ++i) {
        for (std::size_t j = i; j > 0 && runs[j].X0 < runs[j - 1].X0; --j) {
            std::swap(runs[j], runs[j - 1]);
        }
    }
    std::size_t out = 0;
    for (const TInterval& r : runs) {
        if (out > 0 && r.X0 <= runs[out - 1].X1) {
            runs[out - 1].X1 = std::max(runs[out - 1].X1, r.X1);
        } else {
            runs[out++] = r;
        }
    }
    runs.resize(out);
}

// A row's intervals, merged where they overlap or touch so that each pixel
// where two capsules meet is painted once. They come in the order of the
// active segments, kept in the order of the last row's intervals, so a row
// is sorted only where segments cross or one starts; the rest merge as they
// come.
class TRowRuns {
  public:
    void Clear() {
        Runs.clear();
        Sorted = true;
    }
    void Add(TInterval r) {
        if (!Runs.empty()) {
            TInterval& last = Runs.back();
            if (r.X0 < last.X0) {
                Sorted = false;
            } else if (Sorted && r.X0 <= last.X1) {
                last.X1 = std::max(last.X1, r.X1);
                return;
            }
        }
        Runs.push_back(r);
    }
    // Sorts and merges the row if they came out of order; false if they did.
    bool Finish() {
        if (!Sorted) {
            SortAndMerge(Runs);
        }
        return Sorted;
    }
    [[nodiscard]] const std::vector<TInterval>& Row() const { return Runs; }

  private:
    std::vector<TInterval> Runs;
    bool Sorted = true;
};

// The segments whose capsules reach row y, as y goes down the rows.
class TActiveSegments {
  public:
    explicit TActiveSegments(std::vector<TSegment>& sorted) : Sorted(sorted) {}

    std::vector<TSegment*>& At(std::int64_t y) {
        while (Next < Sorted.size() && Sorted[Next].RowFirst <= y) {
            Expiry = std::min(Expiry, Sorted[Next].RowEnd);
            Active.push_back(&Sorted[Next++]);
        }
        if (y >= Expiry) {
            std::erase_if(Active, [y](const TSegment* s) { return s->RowEnd <= y; });
            Expiry = std::numeric_limits<std::int64_t>::max();
            for (const TSegment* s : Active) {
                Expiry = std::min(Expiry, s->RowEnd);
            }
        }
        return Active;
    }

    // Puts the segments in the order of their last intervals.
    void Reorder() {
        for (std::size_t i = 1; i < Active.size(); ++i) {
            for (std::size_t j = i; j > 0 && Active[j]->LastX0 < Active[j - 1]->LastX0; --j) {
                std::swap(Active[j], Active[j - 1]);
            }
        }
    }

  private:
    std::vector<TSegment>& Sorted;
    std::vector<TSegment*> Active;
    std::size_t Next = 0;
    std::int64_t Expiry = std::numeric_limits<std::int64_t>::max(); // first row one ends
};

// The segment's pixels on row y, false when none. Pixel x of the row is
// covered when lo <= x < hi, so [ceil(lo), ceil(hi)): the same half-open rule
// as for the rows.
bool SegmentRow(TSegment& s, double radius, std::int64_t y, TRect clip, TInterval& r) {
    double lo = 0;
    double hi = 0;
    if (y >= s.StripFirst && y < s.StripEnd) {
        if (s.Work == swFixed && s.Fixed.Next(clip.Left, clip.Right, r)) {
            return r.X0 < r.X1;
        }
        StripBounds(s, static_cast<double>(y), lo, hi);
    } else if (!CapsuleRow(s, radius, static_cast<double>(y), lo, hi)) {
        return false;
    }
    r = RowPixels(lo, hi, clip);
    return r.X0 < r.X1;
}

void CollectRow(TActiveSegments& active, double radius, std::int64_t y, TRect clip,
                TRowRuns& runs) {
    runs.Clear();
    for (TSegment* s : active.At(y)) {
        TInterval r;
        if (SegmentRow(*s, radius, y, clip, r)) {
            s->LastX0 = r.X0;
            runs.Add(r);
        }
    }
    if (!runs.Finish()) {
        active.Reorder();
    }
}

} // namespace

void RasterPolyline(std::span<const TPointF> points, double radius, TRect clip, TRowSink& sink) {
    if (clip.Empty()) {
        return;
    }
    std::vector<TSegment> segments = MakeSegments(points, radius, clip);
    std::int64_t rowEnd = 0;
    for (const TSegment& s : segments) {
        rowEnd = std::max(rowEnd, s.RowEnd);
    }
    TActiveSegments active(segments);
    TRowRuns runs;
    for (std::int64_t y = segments.empty() ? 0 : segments.front().RowFirst; y < rowEnd; ++y) {
        CollectRow(active, radius, y, clip, runs);
        if (!runs.Row().empty()) {
            sink.Row(static_cast<std::int32_t>(y), runs.Row(), {});
        }
    }
}
