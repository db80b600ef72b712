// The changed area as tiles: every changed pixel lies in one of the
// rectangles, they never overlap, and a thin shape marks far less than its
// bounding box.
#include "TestSurface.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Not a whole number of tiles, so the last column and row are partial.
constexpr int kWidth = 301;
// Both sizes are odd, so they are no multiple of any even tile size.
constexpr int kHeight = 237;

struct TDamageCase {
    const char* Name;
    TRect Clip;
    std::function<void(TCanvas&)> Draw;
    // Drawn first, with its damage taken before the case's own call.
    std::function<void(TCanvas&)> Prepare = [](TCanvas&) {};
};

// One factor is widened first, so the product is computed in 64 bits.
std::int64_t Area(const TRect& r) {
    return std::int64_t{r.Right - r.Left} * (r.Bottom - r.Top);
}

bool Inside(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Edges are half-open, so rectangles that merely touch, such as 0 to 32 and 32 to 64, do not
// overlap.
bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Compares the page before and after one call. A changed pixel outside the damage is an error,
// while an unchanged pixel inside it is allowed, since tiles are coarser than shapes.
TEST(Damage, HoldsEveryChangedPixelInRectanglesThatDoNotOverlap) {
    const TRect all{0, 0, kWidth, kHeight};
    const std::vector<TDamageCase> cases = {
        {"thin ring", all, [](TCanvas& c) { c.Ellipse(3, 5, 298, 230); }},
        {"wide ring", all,
         [](TCanvas& c) {
             c.Pen.Width = 16;
             // Sticks out of the page on the left, top and bottom, so the damage has to be cut to
             // the page.
             c.Ellipse(-40, -20, 200, 260);
         }},
        {"filled box", all,
         [](TCanvas& c) {
             c.Brush.SetColor(0x123456);
             c.Rectangle(31, 32, 64, 97);
         }},
        {"tile-edge box", all, [](TCanvas& c) { c.Rectangle(32, 32, 64, 64); }},
        {"polyline", all,
         [](TCanvas& c) {
             c.Pen.Width = 10;
             const TPoint pts[] = {{10, 10}, {290, 40}, {150, 220}, {10, 10}};
             c.Polyline(pts);
         }},
        {"pixels", all,
         [](TCanvas& c) {
             // Two opposite corners and one point between them: the record must hold places far
             // apart, including the last pixel of the partial tiles.
             c.SetPixel(0, 0, clBlack);
             c.SetPixel(kWidth - 1, kHeight - 1, clBlack);
             c.SetPixel(160, 100, clBlack);
         }},
        {"clipped ring", {0, 60, 120, 200}, [](TCanvas& c) { c.Ellipse(3, 5, 298, 230); }},
        {"flood fill", all,
         [](TCanvas& c) {
             // The preparing ellipse inverts white to black, and that ring is the border that
             // stops this fill.
             c.Brush.SetColor(0x00ff00);
             c.FloodFill(150, 125, 0x000000);
         },
         [](TCanvas& c) { c.Ellipse(50, 50, 250, 200); }},
    };
    for (const TDamageCase& tc : cases) {
        SCOPED_TRACE(tc.Name);
        TGuardedSurface page(kWidth, kHeight);
        TCanvas c(page.Surface());
        c.Pen = {pmNot, 1, clBlack};
        c.Brush.SetStyle(bsClear);
        c.SetClip(tc.Clip);
        // The clip is set before this, so the preparation is cut as well. Its damage is then
        // dropped, so that only the case's own call is judged.
        tc.Prepare(c);
        (void)c.TakeDamage();
        const std::vector<std::uint32_t> before = page.Pixels();
        tc.Draw(c);
        const std::vector<std::uint32_t> after = page.Pixels();
        const std::vector<TRect> damage = c.TakeDamage();
        ASSERT_FALSE(damage.empty());
        for (std::size_t i = 0; i < damage.size(); ++i) {
            const TRect& r = damage[i];
            // Empty rectangles are refused, as they would cost a copy that shows nothing.
            EXPECT_TRUE(r.Left < r.Right && r.Top < r.Bottom);
            EXPECT_TRUE(r.Left >= tc.Clip.Left && r.Top >= tc.Clip.Top &&
                        r.Right <= tc.Clip.Right && r.Bottom <= tc.Clip.Bottom);
            for (std::size_t j = i + 1; j < damage.size(); ++j) {
                EXPECT_FALSE(Overlap(r, damage[j])) << i << " and " << j;
            }
        }
        // Misses are counted and checked once, so a broken case gives one message instead of up to
        // 71337, one a pixel.
        int missed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
                if (before[at] == after[at]) {
                    continue;
                }
                bool held = false;
                for (const TRect& r : damage) {
                    held = held || Inside(r, x, y);
                }
                missed += held ? 0 : 1;
            }
        }
        EXPECT_EQ(missed, 0);
        // Otherwise the same areas would be copied again after each later call.
        EXPECT_TRUE(c.TakeDamage().empty()) << "a take forgets what it returned";
        EXPECT_TRUE(page.GuardIntact());
    }
}

TEST(Damage, ThinRingMarksAFractionOfItsBox) {
    TGuardedSurface page(1024, 1024);
    TCanvas c(page.Surface());
    c.Pen = {pmNot, 1, clBlack};
    c.Brush.SetStyle(bsClear);
    c.Ellipse(12, 12, 1012, 1012);
    std::int64_t marked = 0;
    // Starts inside out, so the first rectangle replaces all four edges and later ones can only
    // widen the box.
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TRect& r : c.TakeDamage()) {
        marked += Area(r);
        box = {std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
               std::max(box.Bottom, r.Bottom)};
    }
    EXPECT_EQ(box, (TRect{12, 12, 1012, 1012})) << "cut to the exact bounds";
    // The box has 1000 x 1000 pixels, so the rectangles together must stay below 200000.
    EXPECT_LT(marked * 5, Area(box)) << "tiles along the ring, not its box";
}

TEST(Damage, BoundsAndTilesAreOneRecord) {
    TGuardedSurface page(200, 200);
    TCanvas c(page.Surface());
    c.Pen = {pmNot, 3, clBlack};
    c.Brush.SetStyle(bsClear);
    c.Ellipse(20, 30, 120, 90);
    // A pen 3 wide reaches one pixel beyond the one-pixel outline on each side: left 20 becomes 19
    // and right 120 becomes 121.
    EXPECT_EQ(c.TakeDamageBounds(), (TRect{19, 29, 121, 91}));
    EXPECT_TRUE(c.TakeDamage().empty()) << "taking the bounds forgets the tiles too";
    // A new surface starts with nothing changed, whatever the old one held.
    c.Rectangle(0, 0, 50, 50);
    TGuardedSurface other(64, 64);
    // The damage of the rectangle above is dropped with the old surface; its coordinates would
    // mean nothing on the new one.
    c.SetSurface(other.Surface());
    EXPECT_TRUE(c.TakeDamage().empty());
}

} // namespace
