#include "drawing/Painters.h"

#include "drawing/Palette.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Coordinates come from integer arithmetic on indices that a caller may get
// wrong; doing it in 64 bits and clamping keeps it defined. Anything beyond
// the clamp lies far outside any surface, so what is drawn does not change.
constexpr std::int64_t CoordLimit = std::int64_t{1} << 24;

int Coord(std::int64_t v) {
    return static_cast<int>(std::clamp(v, -CoordLimit, CoordLimit));
}

TRect InsetSquare(const TRect& r, std::int64_t d) {
    return {Coord(r.Left + d), Coord(r.Top + d), Coord(r.Right - d), Coord(r.Bottom - d)};
}

// The flat rectangles that grow outward from the centre: step m of them.
TRect FlatRect(TPoint c, std::int64_t m, std::int64_t s) {
    const std::int64_t w = m == 0 ? 2 * s : 4 * s + m * s;
    const std::int64_t h = m == 0 ? s : m * s;
    return {Coord(c.X - w), Coord(c.Y - h), Coord(c.X + w), Coord(c.Y + h)};
}

void DrawRect(TCanvas& cv, const TRect& r) {
    cv.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

} // namespace

void TPainters::DrawCircle(int k) {
    const TCanvasSave page(Cv, svClip);
    Cv.ClipTo(Fig.PageRect);
    std::int64_t r = 0;
    if (Fig.Design == dkHex) {
        if (!Fig.HexRingInRange(k)) {
            return;
        }
        r = Fig.HexRadii[k];
    } else {
        r = (std::int64_t{k} + 1) * Fig.CircleStep;
    }
    const TPoint c = Fig.Center;
    const TRect box{Coord(c.X - r), Coord(c.Y - r), Coord(c.X + r), Coord(c.Y + r)};

    Cv.Brush.SetStyle(bsClear);
    Cv.Pen.Width = 7;
    Cv.Ellipse(box.Left, box.Top, box.Right, box.Bottom);

    Cv.Pen.Width = 1;
    Cv.Pen.Mode = pmXor;
    Cv.Pen.Color = Palette[Fig.CircleTraceIndex];
    Cv.SetPixel(c.X, c.Y, Palette[1]);
    Cv.Ellipse(box.Left, box.Top, box.Right, box.Bottom);

    Cv.Pen.Mode = pmNot;
    Cv.Pen.Color = Palette[Fig.PenIndex];
}

TRect TPainters::SquareOfStep(int k) const {
    const std::int64_t n = Fig.SquareCount;
    const std::int64_t s = Fig.SquareStep;
    const std::int64_t kk = k;
    if (kk < n) {
        return InsetSquare(Fig.SquareRect, kk * s);
    }
    if (kk < 2 * n) {
        return FlatRect(Fig.Center, kk - n, s);
    }
    if (kk < 3 * n) {
        return InsetSquare(Fig.SquareRect, (kk - 2 * n) * s);
    }
    return FlatRect(Fig.Center, kk - 3 * n, s);
}

void TPainters::DrawSquare(int k) {
    const TCanvasSave page(Cv, svClip);
    Cv.ClipTo(Fig.PageRect);
    const TRect r = SquareOfStep(k);
    Cv.Brush.SetStyle(bsClear);
    Cv.Pen.Width = 17;
    DrawRect(Cv, r);

    // Only the shrinking squares of the first half of a cycle carry a trace,
    // so the second half takes the squares off and leaves the traces.
    if (k < Fig.SquareCount && Fig.Design == dkBunch) {
        Cv.Pen.Width = 1;
        Cv.Pen.Mode = pmXor;
        Cv.Pen.Color = Palette[Fig.SquareTraceIndex];
        DrawRect(Cv, r);
        Cv.Pen.Mode = pmNot;
        Cv.Pen.Color = Palette[Fig.PenIndex];
    }
}

void TPainters::DrawTriangles(int k) {
    const TCanvasSave page(Cv, svClip);
    Cv.ClipTo(Fig.PageRect);
    Cv.Pen.Width = k == 0 || k == 1 ? 18 : 16;
    const TRect r = InsetSquare(Fig.SquareRect, std::int64_t{k} * Fig.SquareStep);
    const TPoint c = Fig.Center;
    const std::array<TPoint, 4> left{TPoint{r.Left, r.Top}, TPoint{r.Left, r.Bottom}, c,
                                     TPoint{r.Left, r.Top}};
    const std::array<TPoint, 4> right{TPoint{r.Right, r.Top}, TPoint{r.Right, r.Bottom}, c,
                                      TPoint{r.Right, r.Top}};
    Cv.Polyline(left);
    Cv.Polyline(right);
}

void TPainters::DrawHexagon(int j, int width) {
    if (!Fig.HexInRange(j)) {
        return;
    }
    const TCanvasSave page(Cv, svClip);
    Cv.ClipTo(Fig.PageRect);
    Cv.Pen.Width = width;
    Cv.Polyline(std::span<const TPoint>(Fig.HexPoints + std::ptrdiff_t{7} * j, 7));
}
