/*
 * Checks that clipping limits where the canvas paints without altering what it paints inside.
 * Fixed shapes are compared pixel by pixel with an unclipped twin, and random calls with extreme
 * arguments are checked for stray writes. Guarded surfaces also show whether memory around the
 * pixels was touched. The remaining tests cover how the clip is cut and reset, a canvas without a
 * surface, and a shape far larger than its page.
 */
#include "ShapeCases.h"
#include "TestSurface.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Lies wholly inside the 64 x 64 pages, so there is outside area on all four sides.
constexpr TRect kClip{13, 9, 41, 50};

// Left and top belong to the clip, right and bottom do not: in kClip x = 13 is inside and x = 41
// is outside.
bool InClip(int x, int y, TRect clip) {
    return x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
}

// Inside the clip a clipped call paints what the unclipped one does; outside
// it nothing changes.
TEST(Clip, CutsEveryShapeWithoutChangingItInside) {
    for (const TShapeCase& shape : ShapeCases()) {
        // Odd and even widths, from a single pixel up to lines wider than the 13 and 9 pixels left
        // and above the clip.
        for (int width : {1, 2, 7, 10, 16, 17, 18}) {
            TGuardedSurface full(64, 64);
            TGuardedSurface clipped(64, 64);
            for (TGuardedSurface* page : {&full, &clipped}) {
                TCanvas c(page->Surface());
                if (page == &clipped) {
                    c.SetClip(kClip);
                }
                c.Pen = {pmNot, width, clBlack};
                c.Brush.SetColor(0x00ff0000);
                shape.Draw(c);
            }
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // Both pages start white, so a pixel outside the clip must still be white
                    // whatever the full page shows there.
                    const std::uint32_t expected =
                        InClip(x, y, kClip) ? full.At(x, y) : 0xffffffffu;
                    ASSERT_EQ(clipped.At(x, y), expected)
                        << shape.Name << " width " << width << " at " << x << "," << y;
                }
            }
            EXPECT_TRUE(clipped.GuardIntact());
        }
    }
}

TEST(Clip, IsCutToTheSurfaceAndResetBySetSurface) {
    TGuardedSurface page(20, 10);
    TCanvas c(page.Surface());
    c.SetClip({-5, 4, 100, 8});
    EXPECT_EQ(c.Clip(), (TRect{0, 4, 20, 8}));
    // Right 3 lies left of 10, so the clip is empty. Only the emptiness is checked, not the exact
    // edges.
    c.SetClip({10, 5, 3, 9});
    EXPECT_GE(c.Clip().Left, c.Clip().Right);
    c.SetSurface(page.Surface());
    EXPECT_EQ(c.Clip(), (TRect{0, 0, 20, 10}));
    c.SetClip({2, 2, 4, 4});
    c.ResetClip();
    EXPECT_EQ(c.Clip(), (TRect{0, 0, 20, 10}));
}

// A canvas without a surface must accept drawing calls, report a fill as not done, read pixels as
// black and record no damage.
TEST(Clip, NoSurfaceDrawsNothing) {
    TCanvas c;
    c.Rectangle(0, 0, 10, 10);
    c.SetPixel(0, 0, clBlack);
    EXPECT_FALSE(c.FloodFill(0, 0, clBlack));
    EXPECT_EQ(c.Pixel(0, 0), clBlack);
    const TRect d = c.TakeDamageBounds();
    EXPECT_GE(d.Left, d.Right);
}

// Random calls with coordinates from the ends of the 32-bit range, radii up to
// 10^6 and widths up to 1000 and beyond: nothing outside the clip or the
// surface is touched, and the dirty rectangle stays inside the clip.
TEST(Clip, HostileArgumentsStayInside) {
    const std::vector<int> values = {INT_MIN, INT_MIN + 1, -1000000,    -70000, -100, -20, -1, 0,
                                     1,       3,           17,          31,     50,   63,  64, 100,
                                     70000,   1000000,     INT_MAX - 1, INT_MAX};
    const std::vector<int> widths = {INT_MIN, -3, 0, 1, 2, 7, 17, 18, 999, 1000, INT_MAX};
    std::mt19937 rng(1234);
    auto pick = [&](const std::vector<int>& v) { return v[rng() % v.size()]; };
    // About a third of the coordinates fall between -8 and 71, on or near the 48 x 40 page; with
    // the listed values alone few shapes would have an edge there.
    auto coord = [&] { return rng() % 3 == 0 ? static_cast<int>(rng() % 80) - 8 : pick(values); };
    TGuardedSurface page(48, 40);
    for (int i = 0; i < 3000; ++i) {
        page.Fill(0xffffffffu);
        TCanvas c(page.Surface());
        // The edges are drawn independently, so some clips stick out of the page and others are
        // empty or reversed.
        const TRect clip{static_cast<int>(rng() % 60) - 6, static_cast<int>(rng() % 50) - 5,
                         static_cast<int>(rng() % 60) - 6, static_cast<int>(rng() % 50) - 5};
        c.SetClip(clip);
        // Read back after the canvas has cut it to the surface; the checks below use this one, not
        // the requested clip.
        const TRect effective = c.Clip();
        c.SetScale(static_cast<int>(rng() % 6));
        c.Pen = {static_cast<TPenMode>(rng() % 3), pick(widths),
                 static_cast<TColor>(rng() & 0xffffffu)};
        c.Brush.SetColor(static_cast<TColor>(rng() & 0xffffffu));
        if (rng() % 2 == 0) {
            c.Brush.SetStyle(bsClear);
        }
        switch (rng() % 6) {
        case 0:
            c.Rectangle(coord(), coord(), coord(), coord());
            break;
        case 1:
            c.Ellipse(coord(), coord(), coord(), coord());
            break;
        case 2:
            c.RoundRect(coord(), coord(), coord(), coord(), coord(), coord());
            break;
        case 3: {
            // From 0 to 5 points, so empty and single-point lines occur too.
            std::vector<TPoint> p(rng() % 6);
            for (TPoint& q : p) {
                q = {coord(), coord()};
            }
            c.Polyline(p);
            break;
        }
        case 4:
            c.SetPixel(coord(), coord(), clBlack);
            break;
        default:
            c.FloodFill(coord(), coord(), rng() % 2 == 0 ? clWhite : clBlack);
            break;
        }
        ASSERT_TRUE(page.GuardIntact()) << "call " << i;
        for (int y = 0; y < page.Height; ++y) {
            for (int x = 0; x < page.Width; ++x) {
                if (!InClip(x, y, effective)) {
                    ASSERT_EQ(page.At(x, y), 0xffffffffu)
                        << "call " << i << " at " << x << "," << y;
                }
            }
        }
        const TRect d = c.TakeDamageBounds();
        // A call that changed nothing leaves empty bounds, whose edges have no meaning to check.
        if (d.Left < d.Right) {
            EXPECT_TRUE(d.Left >= effective.Left && d.Right <= effective.Right &&
                        d.Top >= effective.Top && d.Bottom <= effective.Bottom);
        }
    }
}

// A huge circle whose ring crosses the page is still drawn there, and two
// calls still cancel.
TEST(Clip, HugeCircleCrossingThePageCancels) {
    TGuardedSurface page(64, 64);
    // Random pixels make the last comparison strict: on a plain page a wrong restore could pass
    // unnoticed.
    page.FillRandom(5);
    const std::vector<std::uint32_t> before = page.Pixels();
    TCanvas c(page.Surface());
    c.Pen = {pmNot, 17, clBlack};
    c.Brush.SetColor(0x00ff00ff);
    // The box runs from -999968 to 1000032 across and from -999968 to 72 down, so the page sees
    // only a tiny part near its bottom.
    c.Ellipse(32 - 1000000, 32 - 1000000, 32 + 1000000, 32 + 40);
    // Without this check a canvas that drew nothing would pass the test.
    EXPECT_NE(page.Pixels(), before);
    c.Ellipse(32 - 1000000, 32 - 1000000, 32 + 1000000, 32 + 40);
    EXPECT_EQ(page.Pixels(), before);
}

} // namespace
