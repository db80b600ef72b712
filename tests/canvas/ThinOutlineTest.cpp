// The walked thin outline against the rasterizer it stands in for:
// RasterInside with thickness 1 into the canvas's row painter. Both paint the
// same guarded surface from the same random pixels; the pixels, the damage
// and the tiles shown to a watcher must all be the same.
#include "canvas/ThinOutline.h"

#include "TestSurface.h"
#include "canvas/Canvas.h"
#include "canvas/Damage.h"
#include "canvas/Raster.h"
#include "canvas/Rasterize.h"
#include "canvas/RowPainter.h"
#include "probe/SpanCapture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The tiles a watcher is shown, as a set: the walk paints its rows in
// another order, so it shows them in another order too.
class TTileSet final : public TChangeWatcher {
  public:
    void WillChange(const TRect& tile) override {
        EXPECT_TRUE(Tiles.insert({tile.Left, tile.Top, tile.Right, tile.Bottom}).second)
            << "tile shown twice";
    }
    std::set<std::tuple<int, int, int, int>> Tiles;
};

struct TPainted {
    std::vector<std::uint32_t> Pixels;
    std::vector<TRect> Damage;
    TRect Bounds;
    std::set<std::tuple<int, int, int, int>> Shown;
    bool GuardIntact = false;
};

enum TPath : std::uint8_t { ptReference, ptWalk };

struct TCase {
    TRoundBox Fill;
    TRect Clip;
    TPen Pen;
    TBrush Brush;
};

TPainted Paint(const TCase& c, TPath path, int w, int h) {
    TGuardedSurface page(w, h);
    page.FillRandom(7);
    TDamage damage;
    damage.Resize(w, h);
    TTileSet shown;
    damage.SetWatcher(&shown);
    const TRect clip = c.Clip.Intersected({0, 0, w, h});
    if (path == ptReference) {
        TRowPainter painter(page.Surface(), damage, c.Pen, c.Brush);
        RasterInside(c.Fill, 1, clip, painter);
    } else if (!clip.Empty()) {
        const TRasterOp brush = MakeRasterOp(c.Pen.Mode, c.Brush.Color());
        PaintThinInside(c.Fill, clip, page.Surface(), damage, MakeRasterOp(c.Pen.Mode, c.Pen.Color),
                        c.Brush.Style() == bsSolid ? &brush : nullptr);
    }
    TPainted out{page.Pixels(), {}, damage.Bounds(), shown.Tiles, page.GuardIntact()};
    out.Damage = damage.Take();
    return out;
}

std::string Describe(const TCase& c) {
    const TRoundBox& f = c.Fill;
    return "fill {" + std::to_string(f.X0) + ", " + std::to_string(f.Y0) + ", " +
           std::to_string(f.X1) + ", " + std::to_string(f.Y1) + ", " + std::to_string(f.Ca) + ", " +
           std::to_string(f.Cb) + "} clip {" + std::to_string(c.Clip.Left) + ", " +
           std::to_string(c.Clip.Top) + ", " + std::to_string(c.Clip.Right) + ", " +
           std::to_string(c.Clip.Bottom) + "}";
}

bool SameRects(const std::vector<TRect>& a, const std::vector<TRect>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TRect& p, const TRect& q) {
        return p.Left == q.Left && p.Top == q.Top && p.Right == q.Right && p.Bottom == q.Bottom;
    });
}

void ExpectSame(const TCase& c, int w, int h) {
    ASSERT_TRUE(ThinWalkFits(c.Fill)) << Describe(c);
    const TPainted want = Paint(c, ptReference, w, h);
    const TPainted got = Paint(c, ptWalk, w, h);
    ASSERT_TRUE(got.GuardIntact) << Describe(c);
    ASSERT_EQ(got.Pixels, want.Pixels) << Describe(c);
    ASSERT_TRUE(SameRects(got.Damage, want.Damage)) << Describe(c);
    ASSERT_TRUE(SameRects({got.Bounds}, {want.Bounds})) << Describe(c);
    ASSERT_EQ(got.Shown, want.Shown) << Describe(c);
}

// The fill a 1-pixel pen of a canvas call paints inside: box (l, t, r, b)
// with corners of w x h pixels (0: square; the box's size: an ellipse).
TRoundBox CallFill(int l, int t, int r, int b, int w, int h) {
    const auto corner = [](std::int64_t size) {
        return size > 0 ? std::max<std::int64_t>(2 * size - 1, 0) : 0;
    };
    return {4 * std::int64_t{l} + 1,
            4 * std::int64_t{t} + 1,
            4 * std::int64_t{r} - 1,
            4 * std::int64_t{b} - 1,
            corner(w),
            corner(h)};
}

TPen PenOf(int i) {
    const TPen pens[] = {{pmXor, 1, 0x00408020}, {pmNot, 1, clWhite}, {pmCopy, 1, 0x00123456}};
    return pens[i % 3];
}

TBrush BrushOf(int i) {
    TBrush brush;
    if (i % 2 == 0) {
        brush.SetStyle(bsClear);
    } else {
        brush.SetColor(0x00abcdef);
    }
    return brush;
}

// Every size from 0 to 21 pixels each way, as an ellipse, a rectangle and
// rounded rectangles, at places that put it inside, across the edges and
// off the surface, under clips that cut it on each side, to one row or one
// column, or leave nothing.
TEST(ThinOutline, PaintsWhatTheRasterizerPaintsAtEverySmallSize) {
    constexpr int kW = 30;
    constexpr int kH = 26;
    const TRect clips[] = {{0, 0, kW, kH},  {4, 3, 19, 15}, {0, 9, kW, 10},
                           {11, 0, 12, kH}, {7, 5, 7, 20},  {-5, -5, 9, 6}};
    const int places[][2] = {{2, 1}, {-6, -4}, {9, 12}, {25, 20}, {-30, 2}};
    int n = 0;
    for (int w = 0; w <= 21; ++w) {
        for (int h = 0; h <= 21; ++h) {
            const int corners[][2] = {{w, h}, {0, 0}, {w / 2, h / 3}, {3, 5}, {w, h / 2}};
            for (const auto& [cw, ch] : corners) {
                for (const auto& [x, y] : places) {
                    for (const TRect& clip : clips) {
                        ++n;
                        const TCase c{
                            CallFill(x, y, x + w, y + h, std::min(cw, w), std::min(ch, h)), clip,
                            PenOf(n), BrushOf(n / 3)};
                        ExpectSame(c, kW, kH);
                    }
                }
            }
        }
    }
}

// Large shapes: the walk's steps over hundreds of rows, from a first row
// cut deep into the shape, and past a surface far smaller than the shape.
TEST(ThinOutline, PaintsWhatTheRasterizerPaintsForLargeShapes) {
    struct TLarge {
        TRoundBox Fill;
        TRect Clip;
        int W;
        int H;
    };
    const TLarge cases[] = {
        {CallFill(3, 2, 903, 902, 900, 900), {0, 0, 910, 910}, 910, 910},
        {CallFill(3, 2, 904, 903, 901, 901), {100, 450, 910, 700}, 910, 910},
        {CallFill(-50, 10, 870, 501, 920, 491), {0, 0, 900, 520}, 900, 520},
        {CallFill(10, 10, 800, 600, 300, 211), {0, 300, 820, 620}, 820, 620},
        {CallFill(-400000, -30, 400000, 799970, 800000, 800000), {0, 0, 320, 200}, 320, 200},
        {CallFill(-4000, 100, 4000, 8100, 8000, 8000), {0, 0, 300, 300}, 300, 300},
        {CallFill(-4000, -7900, 4000, 100, 8000, 8000), {0, 0, 300, 300}, 300, 300},
    };
    int n = 0;
    for (const TLarge& l : cases) {
        ++n;
        ExpectSame({l.Fill, l.Clip, PenOf(n), BrushOf(n)}, l.W, l.H);
    }
}

// Through the canvas: an Ellipse, a RoundRect and a Rectangle with a 1-pixel
// pen give the pixels and changes of their spans, captured (which takes the
// rasterizer) and painted.
TEST(ThinOutline, CanvasCallsPaintTheirCapturedSpans) {
    constexpr int kW = 64;
    constexpr int kH = 48;
    const auto draw = [](TCanvas& c, int i) {
        switch (i) {
        case 0:
            c.Ellipse(-5, 3, 50, 40);
            break;
        case 1:
            c.RoundRect(6, -2, 60, 44, 20, 12);
            break;
        default:
            c.Rectangle(2, 2, 40, 30);
            break;
        }
    };
    for (int i = 0; i < 3; ++i) {
        for (int brush = 0; brush < 2; ++brush) {
            TGuardedSurface direct(kW, kH);
            TGuardedSurface replayed(kW, kH);
            direct.FillRandom(3);
            replayed.FillRandom(3);
            TCanvas a(direct.Surface());
            TCanvas b(replayed.Surface());
            for (TCanvas* c : {&a, &b}) {
                c->Pen = PenOf(i);
                c->Brush = BrushOf(brush);
                c->SetClip({3, 1, 61, 45});
            }
            draw(a, i);
            const TSpanList spans = CaptureSpans(b, [&](TCanvas& c) { draw(c, i); });
            PaintSpans(b, spans);
            EXPECT_EQ(direct.Pixels(), replayed.Pixels()) << "call " << i;
            EXPECT_TRUE(SameRects(a.TakeDamage(), b.TakeDamage())) << "call " << i;
        }
    }
}

} // namespace
