/*
 * Draws shapes through a TCanvas onto a small page and compares the resulting device pixels with
 * coordinates, counts or colours worked out by hand. The shape tests mostly go through one helper,
 * which draws in an inverting pen and turns the changed pixels into a set; the tests then probe
 * chosen pixels of that set, count along a row or column, or compare it whole. Tests about
 * colours, damage bounds and fractional scales build their own page and canvas instead and read
 * pixels back directly. Pen, brush, scale and clip stay on the canvas until changed, so they must
 * be set before the drawing they are meant to affect.
 */
#include "TestSurface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using TPixelSet = std::set<std::pair<int, int>>;

// Draws in pmNot on a white page and returns the pixels that changed.
template <typename Call> TPixelSet Covered(int size, int width, Call&& call, int scale = 1) {
    // The page is sized in device pixels and does not grow with the scale, so a caller that scales
    // must leave room for the enlarged shape.
    TGuardedSurface page(size, size);
    TCanvas c(page.Surface());
    c.SetScale(scale);
    c.Pen = {pmNot, width, clBlack};
    c.Brush.SetStyle(bsClear);
    call(c);
    TPixelSet out;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Inverting twice restores white, so a pixel the shape touches twice is missing from
            // the set. An overlap within one stroke therefore fails a test just as a gap does.
            if (page.At(x, y) != 0xffffffffu) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// One probe: a device pixel and whether the shape must have changed it. Probes come mostly in
// pairs either side of an edge, which pins the edge to one pixel.
struct TPixelCase {
    int X, Y;
    bool Covered;
};

void ExpectPixels(const TPixelSet& set, const std::vector<TPixelCase>& cases) {
    for (const TPixelCase& p : cases) {
        EXPECT_EQ(set.count({p.X, p.Y}) == 1, p.Covered) << "(" << p.X << ", " << p.Y << ")";
    }
}

// A ring of width 7 round the pixel corner (32, 32), radius 20: its ideal
// circle has radius 19.5 and runs through the 1-pixel circle of the same box.
TEST(Geometry, RingOfWidthSevenAndItsCentreLine) {
    // The band reaches 3.5 either side of 19.5, so from 16 to 23 out from the centre. Pixel 48 on
    // row 32 has its centre 16.5 away and is in; pixel 47 at 15.5 is out. At the outer edge 54 is
    // 22.5 away and in, while 55 at 23.5 is out.
    const TPixelSet ring = Covered(64, 7, [](TCanvas& c) { c.Ellipse(12, 12, 52, 52); });
    ExpectPixels(ring, {{47, 32, false},
                        {48, 32, true},
                        {51, 32, true},
                        {54, 32, true},
                        {55, 32, false},
                        {32, 8, false},
                        {32, 9, true},
                        {32, 15, true},
                        {32, 16, false},
                        {12, 31, true},
                        {32, 32, false}});
    // Right and bottom are exclusive: the box from 12 to 52 holds pixels 12 to 51, so the thin
    // circle touches 51 and leaves 52 alone.
    const TPixelSet trace = Covered(64, 1, [](TCanvas& c) { c.Ellipse(12, 12, 52, 52); });
    ExpectPixels(trace, {{51, 32, true},
                         {50, 32, false},
                         {52, 32, false},
                         {12, 32, true},
                         {32, 12, true},
                         {31, 51, true}});
    for (const auto& p : trace) {
        EXPECT_EQ(ring.count(p), 1u) << "trace pixel off the ring: " << p.first << "," << p.second;
    }
}

// Width 17 centred on the outline through pixel centres 20 and 59: 8 pixels
// either side, a round outer corner of radius 8.5 and a square inner one.
TEST(Geometry, SquareOfWidthSeventeen) {
    // The sides cover 12 to 28 and 51 to 67. The outer corner is measured from pixel (20, 20):
    // (14, 14) is 6 away on both axes, a distance of 8.49, and is in by a hair under 8.5; (12, 17)
    // is 8 and 3 away, 8.54, and is out. Inside, (28, 28) is covered because the inner corner is
    // not rounded.
    const TPixelSet square = Covered(80, 17, [](TCanvas& c) { c.Rectangle(20, 20, 60, 60); });
    ExpectPixels(square, {{11, 40, false},
                          {12, 40, true},
                          {28, 40, true},
                          {29, 40, false},
                          {67, 40, true},
                          {68, 40, false},
                          {51, 40, true},
                          {50, 40, false},
                          {12, 12, false},
                          {13, 13, false},
                          {14, 14, true},
                          {13, 15, false},
                          {13, 16, true},
                          {12, 17, false},
                          {12, 18, true},
                          {28, 28, true},
                          {29, 29, false}});
}

TEST(Geometry, StrokesAlongAnAxisAreExactlyTheirWidth) {
    for (int width : {1, 2, 7, 10, 16, 17, 18}) {
        const TPoint line[] = {{10, 40}, {70, 40}};
        // Column 40 is midway between the ends at 10 and 70, too far from either for the shape of
        // the line's ends to affect the count.
        const TPixelSet set = Covered(80, width, [&](TCanvas& c) { c.Polyline(line); });
        int rows = 0;
        for (int y = 0; y < 80; ++y) {
            rows += set.count({40, y}) == 1;
        }
        EXPECT_EQ(rows, width) << "polyline width " << width;
        // The outlines of the left and right sides are 19 pixels apart, so even at width 18 one
        // clear pixel remains between them. A width of 20 would make the sides overlap and the sum
        // of two widths would no longer hold.
        const TPixelSet box = Covered(80, width, [&](TCanvas& c) { c.Rectangle(30, 30, 50, 50); });
        int columns = 0;
        for (int x = 0; x < 80; ++x) {
            columns += box.count({x, 40}) == 1;
        }
        EXPECT_EQ(columns, 2 * width) << "rectangle width " << width;
    }
}

TEST(Geometry, OnePixelPenDrawsInsideTheBox) {
    for (int scale : {1, 2, 3}) {
        const TPixelSet set = Covered(
            64, 1, [](TCanvas& c) { c.Rectangle(4, 5, 14, 12); }, scale);
        const int l = 4 * scale;
        const int t = 5 * scale;
        const int r = 14 * scale;
        const int b = 12 * scale;
        TPixelSet expected;
        for (int y = t; y < b; ++y) {
            for (int x = l; x < r; ++x) {
                // The frame is one logical pixel thick, so its thickness in device pixels equals
                // the scale, and it grows inwards. At scale 3 the box spans 12 to 42 across and
                // the left side takes columns 12 to 14.
                const bool inner =
                    x >= l + scale && x < r - scale && y >= t + scale && y < b - scale;
                if (!inner) {
                    expected.insert({x, y});
                }
            }
        }
        // Comparing whole sets also catches stray pixels outside the box and corners inverted
        // twice where two sides meet.
        EXPECT_EQ(set, expected) << "scale " << scale;
    }
}

// The 28 x 28 swatch with 6 x 6 corners: each corner steps in by two pixels
// on the first row and one on the second, the outline is thin, and the brush
// fills everything inside it.
TEST(Geometry, SwatchRoundRect) {
    TGuardedSurface page(40, 40);
    TCanvas c(page.Surface());
    c.Pen = {pmCopy, 1, clBlack};
    // Setting a colour is enough to make the brush solid, so no style is set here.
    c.Brush.SetColor(0x000000ff);
    c.RoundRect(5, 5, 33, 33, 6, 6);
    const std::uint32_t white = 0xffffffffu;
    const std::uint32_t black = ToPixel(clBlack);
    const std::uint32_t red = ToPixel(0x000000ff);
    // Pixels left white: the three cut from the top left corner, samples of the other corners, and
    // one just outside each vertical side, since the box holds columns 5 to 32. The first element
    // names std::pair so that the list's type can be deduced for the bare braces after it.
    for (auto [x, y] : {std::pair{5, 5},
                        {6, 5},
                        {5, 6},
                        {32, 5},
                        {31, 5},
                        {32, 6},
                        {5, 32},
                        {32, 32},
                        {4, 10},
                        {33, 10}}) {
        EXPECT_EQ(page.At(x, y), white) << x << "," << y;
    }
    // The outline itself: where it starts on the first row, the single step at (6, 6), the
    // mirrored corners, and points on the straight sides.
    for (auto [x, y] : {std::pair{7, 5},
                        {6, 6},
                        {5, 7},
                        {30, 5},
                        {31, 6},
                        {32, 7},
                        {5, 20},
                        {20, 32},
                        {31, 31},
                        {32, 30}}) {
        EXPECT_EQ(page.At(x, y), black) << x << "," << y;
    }
    // The fill must begin right next to the outline: (7, 6) lies beside the black (6, 6) and below
    // the black (7, 5), so a gap between pen and brush would show as white.
    for (auto [x, y] : {std::pair{7, 6}, {6, 7}, {30, 31}, {20, 20}}) {
        EXPECT_EQ(page.At(x, y), red) << x << "," << y;
    }
}

// A 1-pixel circle in a 6 x 6 box: two pixels at each end of both axes.
TEST(Geometry, SmallCircleLooksRound) {
    // The box holds pixels 1 to 6, so its centre is the pixel corner (4, 4) and the shape is
    // symmetric about it; that is why columns 3 and 4 pair up at the top and bottom.
    const TPixelSet set = Covered(8, 1, [](TCanvas& c) { c.Ellipse(1, 1, 7, 7); });
    const TPixelSet expected = {{3, 1}, {4, 1}, {2, 2}, {5, 2}, {1, 3}, {6, 3},
                                {1, 4}, {6, 4}, {2, 5}, {5, 5}, {3, 6}, {4, 6}};
    EXPECT_EQ(set, expected);
}

// Inverted boxes are put in order, as the platform does; an empty box draws nothing.
TEST(Geometry, InvertedBoxesDrawAsOrdered) {
    for (int width : {1, 7}) {
        const auto ordered = Covered(64, width, [](TCanvas& c) { c.Ellipse(10, 12, 50, 40); });
        EXPECT_EQ(Covered(64, width, [](TCanvas& c) { c.Ellipse(50, 40, 10, 12); }), ordered);
        EXPECT_EQ(Covered(64, width, [](TCanvas& c) { c.Ellipse(10, 40, 50, 12); }), ordered);
        const auto rect = Covered(64, width, [](TCanvas& c) { c.RoundRect(10, 12, 50, 40, 8, 6); });
        EXPECT_EQ(Covered(64, width, [](TCanvas& c) { c.RoundRect(50, 40, 10, 12, 8, 6); }), rect);
        // Left equals right here, so the box has height but no width. Even the pen of width 7 must
        // leave no mark, rather than draw a vertical line.
        EXPECT_TRUE(Covered(64, width, [](TCanvas& c) { c.Rectangle(20, 20, 20, 40); }).empty());
    }
}

TEST(Geometry, ScaleMultipliesCoordinatesAndWidths) {
    const auto small = Covered(64, 7, [](TCanvas& c) { c.Rectangle(8, 8, 24, 24); });
    const auto big = Covered(
        128, 7, [](TCanvas& c) { c.Rectangle(8, 8, 24, 24); }, 2);
    // Straight parts: 7 logical pixels become 14 device pixels, centred on the
    // device outline.
    int across = 0;
    // Row 32 is halfway down the scaled box, which spans 16 to 48, so it crosses the two vertical
    // sides: 2 * 14 = 28.
    for (int x = 0; x < 128; ++x) {
        across += big.count({x, 32}) == 1;
    }
    EXPECT_EQ(across, 28);
    // Doubling both directions gives about four times the area; asking for more than three leaves
    // room for rounding at the corners.
    EXPECT_GT(big.size(), 3 * small.size());
}

TEST(Pixel, WriteIgnoresThePenModeAndCoversTheScaledPixel) {
    TGuardedSurface page(16, 16);
    TCanvas c(page.Surface());
    // If the write obeyed this mode, white would turn black, and writing the same pixel again
    // would undo the first write. The repeated write below checks the second case.
    c.Pen.Mode = pmNot;
    c.SetPixel(3, 4, 0x000000ff);
    // A colour keeps red in its low byte while a page pixel keeps it in bits 16 to 23, so
    // 0x000000ff is stored as 0xffff0000, with the top byte set.
    EXPECT_EQ(page.At(3, 4), 0xffff0000u);
    EXPECT_EQ(c.Pixel(3, 4), 0x000000ffu);
    c.SetPixel(3, 4, 0x000000ff);
    EXPECT_EQ(page.At(3, 4), 0xffff0000u);
    c.SetScale(3);
    c.SetPixel(2, 1, 0x00ff0000);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // At scale 3 the logical pixel (2, 1) becomes the 3 x 3 block from (6, 3) up to but
            // not including (9, 6). The earlier pixel at (3, 4) lies left of it and must survive.
            const bool block = x >= 6 && x < 9 && y >= 3 && y < 6;
            const std::uint32_t expected = block                ? 0xff0000ffu
                                           : (x == 3 && y == 4) ? 0xffff0000u
                                                                : 0xffffffffu;
            ASSERT_EQ(page.At(x, y), expected) << x << "," << y;
        }
    }
    c.SetScale(1);
    // Reading outside the page gives black. Column 16 is the first past a width of 16, and both
    // reads differ from the white around them.
    EXPECT_EQ(c.Pixel(-1, 0), clBlack);
    EXPECT_EQ(c.Pixel(16, 0), clBlack);
}

TEST(Pixel, RasterOpsKeepTheTopByte) {
    TGuardedSurface page(8, 8, 0xff102030u);
    TCanvas c(page.Surface());
    c.Brush.SetStyle(bsClear);
    c.Pen = {pmNot, 1, clBlack};
    // A box of one pixel with a pen of width 1 is all outline, so each rectangle here changes a
    // single pixel.
    c.Rectangle(0, 0, 1, 1);
    // Inverting 0x102030 gives 0xefdfcf; the top byte stays 0xff, where inverting all 32 bits
    // would have cleared it. Exclusive-or with white must give the same result.
    EXPECT_EQ(page.At(0, 0), 0xffefdfcfu);
    c.Pen = {pmXor, 1, 0x00ffffff};
    c.Rectangle(1, 0, 2, 1);
    EXPECT_EQ(page.At(1, 0), 0xffefdfcfu);
    c.Pen = {pmCopy, 1, 0x00010203};
    c.Rectangle(2, 0, 3, 1);
    // Copying replaces the colour bytes in swapped order, 03 02 01, and still leaves 0xff on top.
    EXPECT_EQ(page.At(2, 0), 0xff030201u);
}

TEST(Brush, ColourMakesItSolidAndClearMakesItWhite) {
    TBrush b;
    b.SetStyle(bsClear);
    EXPECT_EQ(b.Style(), bsClear);
    EXPECT_EQ(b.Color(), clWhite);
    b.SetColor(0x00808000);
    EXPECT_EQ(b.Style(), bsSolid);
    EXPECT_EQ(b.Color(), 0x00808000u);
    // Clearing discards the colour that was set: the brush reports white again, not 0x00808000.
    b.SetStyle(bsClear);
    EXPECT_EQ(b.Color(), clWhite);
}

TEST(Dirty, CoversEverythingChangedThenEmpties) {
    TGuardedSurface page(64, 64);
    TCanvas c(page.Surface());
    c.Pen = {pmNot, 7, clBlack};
    c.Brush.SetStyle(bsClear);
    // Left at or past right means an empty rectangle. Taking the bounds also resets them, so these
    // calls leave nothing behind for the check below.
    EXPECT_GE(c.TakeDamageBounds().Left, c.TakeDamageBounds().Right);
    c.Ellipse(10, 10, 30, 30);
    c.SetPixel(50, 55, clBlack);
    const TRect d = c.TakeDamageBounds();
    // The circle's outline runs over pixels 10 to 29 and the pen adds 3 either side, giving 7 to
    // 33 with the end exclusive. The pixel at (50, 55) stretches the union to 51 and 56.
    EXPECT_EQ(d, (TRect{7, 7, 51, 56}));
    const TRect after = c.TakeDamageBounds();
    EXPECT_GE(after.Left, after.Right);
    c.SetClip({0, 0, 20, 64});
    c.Ellipse(10, 10, 30, 30);
    // The clip cuts the damage as well as the drawing: the right edge stops at 20 instead of 33,
    // and the other three are unchanged.
    EXPECT_EQ(c.TakeDamageBounds(), (TRect{7, 7, 20, 33}));
}

} // namespace

// At a ratio that is not whole, boxes that share an edge in client pixels
// share it in device pixels: a tiling of the page in pmNot covers every
// device pixel exactly once, and a 1-pixel frame is the rule's width thick.
TEST(FractionalScale, AdjacentBoxesNeitherOverlapNorLeaveGaps) {
    for (const double ratio : {1.1, 1.25, 1.5, 1.75, 2.25}) {
        const TScale s = TScale::ForRatio(ratio);
        // The page ends exactly where the last edge, 29, lands on the device, so the tiling should
        // reach its last row and column.
        const int size = static_cast<int>(s.Device(29));
        TGuardedSurface page(size, size);
        TCanvas c(page.Surface());
        c.SetScale(s);
        c.Pen = {pmNot, 1, clBlack};
        // The fill has to be drawn too, or the inside of the larger boxes would stay white and
        // look like a gap.
        c.Brush.SetStyle(bsSolid);
        c.Brush.SetColor(clBlack);
        // Uneven steps, two of them a single client pixel wide, so edges round in different ways
        // and some boxes are nothing but frame.
        const std::vector<int> edges{0, 3, 4, 7, 12, 13, 20, 29};
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            for (std::size_t j = 0; j + 1 < edges.size(); ++j) {
                c.Rectangle(edges[i], edges[j], edges[i + 1], edges[j + 1]);
            }
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // White means either that no box reached the pixel or that two boxes inverted it
                // and cancelled out, so one check covers both gaps and overlaps.
                ASSERT_NE(page.At(x, y), 0xffffffffu) << x << "," << y << " at " << ratio;
            }
        }
    }
    TGuardedSurface page(16, 16);
    TCanvas c(page.Surface());
    c.SetScale(TScale::ForRatio(1.5));
    c.Pen = {pmNot, 1, clBlack};
    c.Brush.SetStyle(bsClear);
    c.Rectangle(1, 1, 9, 9); // device 2 .. 14, a pen of round(1.5) = 2
    for (int x = 0; x < 16; ++x) {
        // Left is 1.5 rounded to 2 and right is 13.5 rounded to 14, exclusive. A pen 2 thick
        // inside that box takes 2 and 3 on one side and 12 and 13 on the other.
        const bool edge = x == 2 || x == 3 || x == 12 || x == 13;
        const bool inside = x >= 2 && x < 14;
        // Row 8 and column 8 cross the middle of the frame and meet two sides each, while row 2
        // runs along the top side and is covered for its full length.
        EXPECT_EQ(page.At(x, 8) != 0xffffffffu, edge) << x;
        EXPECT_EQ(page.At(8, x) != 0xffffffffu, edge) << x;
        EXPECT_EQ(page.At(x, 2) != 0xffffffffu, inside) << x;
    }
}
