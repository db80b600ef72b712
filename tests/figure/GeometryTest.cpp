/*
 * Pins the integer geometry that a figure derives from its centre: square and ring counts, the
 * outer square, hexagon corners and ring radii. Most tests set a centre, run both computations
 * through FigureAt and compare the stored results with numbers worked out by hand. The counts
 * depend on Center.Y alone, and X only shifts points sideways. Hexagon data sits in flat arrays
 * that outlive a recomputation, so the last tests call ComputeHexagons directly to check which
 * entries it leaves untouched.
 */
#include "figure/Figure.h"

#include <gtest/gtest.h>

namespace {

// The centre must be set first, since both computations read it.
TFigure FigureAt(TPoint center) {
    TFigure f;
    f.Center = center;
    f.ComputeSquares();
    f.ComputeHexagons();
    return f;
}

// Hexagon j takes seven consecutive entries from 7 * j. The seventh repeats the first, which
// closes the outline.
void ExpectHexagon(const TFigure& f, int j, const TPoint (&points)[7]) {
    for (int e = 0; e < 7; ++e) {
        EXPECT_EQ(f.HexPoints[7 * j + e], points[e]) << "hexagon " << j << " entry " << e;
    }
}

// RoundOff only adds a half away from zero, and the caller's cast to int finishes the rounding. So
// 0.4 becomes 0.9 and then 0, and -1.5 becomes -2.0 and then -2. Zero gets no half. The cast has
// to truncate: a floor would turn -0.9 into -1.
TEST(RoundOff, RoundsHalfAwayFromZeroOnceTruncated) {
    struct Case {
        double x;
        double rounded;
        int truncated;
    };
    const Case cases[] = {
        {2.5, 3.0, 3}, {-2.5, -3.0, -3}, {0.4, 0.9, 0},    {-0.4, -0.9, 0},
        {0.0, 0.0, 0}, {1.49, 1.99, 1},  {-1.5, -2.0, -2},
    };
    for (const Case& c : cases) {
        const double r = TFigure::RoundOff(c.x);
        EXPECT_DOUBLE_EQ(r, c.rounded) << c.x;
        EXPECT_EQ(static_cast<int>(r), c.truncated) << c.x;
    }
}

TEST(ComputeSquares, PageCentredAt248x283) {
    const TFigure f = FigureAt({248, 283});
    EXPECT_EQ(f.SquareStep, 11);
    EXPECT_EQ(f.SquareCount, 24);
    // The half side is count times step, 24 * 11 = 264, taken both ways from the centre: 248 - 264
    // = -16 and 283 + 264 = 547. The left edge may be negative, as nothing clips it to the page.
    EXPECT_EQ(f.SquareRect, (TRect{-16, 19, 512, 547}));
    EXPECT_EQ(f.CircleStep, 11);
    EXPECT_EQ(f.CircleCount, 24);
}

TEST(ComputeHexagons, PageCentredAt248x283) {
    const TFigure f = FigureAt({248, 283});
    EXPECT_EQ(f.HexCount, 9);
    EXPECT_EQ(f.HexRingCount, 19);
    // HexRingCount is 19, yet 22 radii are filled: hexagons are built up to index HexCount + 1 =
    // 10, with two rings each, so rings 0 to 21.
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(f.HexRadii[k], 13 * k + 12) << "ring " << k;
    }
    EXPECT_EQ(f.HexRadii[21], 285);
    ExpectHexagon(
        f, 0, {{278, 283}, {263, 309}, {233, 309}, {218, 283}, {233, 257}, {263, 257}, {278, 283}});
    ExpectHexagon(
        f, 8, {{518, 283}, {383, 517}, {113, 517}, {-22, 283}, {113, 49}, {383, 49}, {518, 283}});
    EXPECT_EQ(f.HexRadii[18], 246);
}

// The corner distances follow the rounding of the nine-place factor: the
// left/right corner gains a pixel from the 23rd hexagon on.
TEST(ComputeHexagons, CornerOffsetsOfEveryHexagonAtTheCap) {
    // With X at 0 the stored X values are the corner offsets themselves, and this height reaches
    // the cap, where hexagons 0 to 26 are built.
    const TFigure f = FigureAt({0, 702});
    for (int i = 0; i <= 26; ++i) {
        const int r = 26 * (i + 1);
        const int a = 15 * (i + 1);
        // The exact offset is the half height times 2/√3. For the 22nd hexagon 572 gives 660.49,
        // rounded to 660 = 30 * 22, but for the 23rd 598 gives 690.51, rounded to 691. The nearer
        // corners stay at 15 per hexagon, so they cannot be had by halving this one.
        const int b = 30 * (i + 1) + (i + 1 >= 23 ? 1 : 0);
        ExpectHexagon(f, i,
                      {{b, 702},
                       {a, 702 + r},
                       {-a, 702 + r},
                       {-b, 702},
                       {-a, 702 - r},
                       {a, 702 - r},
                       {b, 702}});
        // Each hexagon has two rings, and the outer one lies one pixel inside its flat sides: 26 *
        // i + 25 against 26 * (i + 1).
        const int ring = 2 * i;
        EXPECT_EQ(f.HexRadii[ring], 26 * i + 12);
        EXPECT_EQ(f.HexRadii[ring + 1], 26 * i + 25);
    }
    const int hexagon22 = 7 * 22;
    EXPECT_EQ(f.HexPoints[hexagon22].X, 691);
    EXPECT_EQ(f.HexPoints[hexagon22 + 1].X, 345);
}

// One row per page size: the counts, the square and the hexagons built.
TEST(ComputeGeometry, SmallAndLargePages) {
    struct Case {
        TPoint center;
        int squareCount;
        TRect squareRect;
        int hexCount;
        int hexRingCount;
        int lastHexBuilt;
    };
    // Rows sit on both sides of each change. The square count is Y / 11 - 1, so 21 gives 0 and 22
    // gives 1. The hexagon count is Y / 26 - 1, so 51 gives 0 and 52 gives 1, and it stops at 25
    // while squares go on growing. A count of -1 yields an inverted square, with left 51 beyond
    // right 29.
    const Case cases[] = {
        {{40, 0}, -1, {51, 11, 29, -11}, -1, -1, 0},
        {{40, 10}, -1, {51, 21, 29, -1}, -1, -1, 0},
        {{40, 11}, 0, {40, 11, 40, 11}, -1, -1, 0},
        {{40, 21}, 0, {40, 21, 40, 21}, -1, -1, 0},
        {{40, 22}, 1, {29, 11, 51, 33}, -1, -1, 0},
        {{40, 25}, 1, {29, 14, 51, 36}, -1, -1, 0},
        {{40, 26}, 1, {29, 15, 51, 37}, 0, 1, 1},
        {{40, 51}, 3, {7, 18, 73, 84}, 0, 1, 1},
        {{40, 52}, 3, {7, 19, 73, 85}, 1, 3, 2},
        {{500, 649}, 58, {-138, 11, 1138, 1287}, 23, 47, 24},
        {{500, 650}, 58, {-138, 12, 1138, 1288}, 24, 49, 25},
        {{500, 676}, 60, {-160, 16, 1160, 1336}, 25, 51, 26},
        {{500, 701}, 62, {-182, 19, 1182, 1383}, 25, 51, 26},
        {{500, 702}, 62, {-182, 20, 1182, 1384}, 25, 51, 26},
        {{500, 5000}, 453, {-4483, 17, 5483, 9983}, 25, 51, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Center.Y = " << c.center.Y);
        const TFigure f = FigureAt(c.center);
        EXPECT_EQ(f.SquareCount, c.squareCount);
        EXPECT_EQ(f.CircleCount, c.squareCount);
        EXPECT_EQ(f.SquareRect, c.squareRect);
        EXPECT_EQ(f.HexCount, c.hexCount);
        EXPECT_EQ(f.HexRingCount, c.hexRingCount);
        EXPECT_EQ(f.HexRingCount, 2 * f.HexCount + 1);
        // The range checks follow what is built, not HexCount: with HexCount 1, hexagons 0 to 2
        // and rings 0 to 5 are in range.
        EXPECT_TRUE(f.HexInRange(c.lastHexBuilt));
        EXPECT_FALSE(f.HexInRange(c.lastHexBuilt + 1));
        EXPECT_TRUE(f.HexRingInRange(2 * c.lastHexBuilt + 1));
        EXPECT_FALSE(f.HexRingInRange(2 * c.lastHexBuilt + 2));
    }
}

// Hexagon 0 of a tiny page is the full-size innermost hexagon.
TEST(ComputeHexagons, TinyPageStillBuildsHexagonZero) {
    const TFigure f = FigureAt({30, 5});
    EXPECT_EQ(f.HexRadii[0], 12);
    EXPECT_EQ(f.HexRadii[1], 25);
    ExpectHexagon(f, 0, {{60, 5}, {45, 31}, {15, 31}, {0, 5}, {15, -21}, {45, -21}, {60, 5}});
}

// A smaller page rewrites only what it builds; the rest keeps the old page's values.
TEST(ComputeHexagons, SmallerPageLeavesOuterEntriesAlone) {
    TFigure f = FigureAt({100, 400});
    const int hexagon15 = 7 * 15;
    // Y 400 gives HexCount 14, so hexagon 15 is the last one built here. The second centre, at Y
    // 60, builds only hexagons 0 to 2.
    const TPoint outer = f.HexPoints[hexagon15];
    f.Center = {50, 60};
    f.ComputeHexagons();
    EXPECT_EQ(f.HexPoints[0], (TPoint{80, 60}));
    // Old entries still look valid after a shrink, so readers must go by the range checks and not
    // by an entry's contents.
    EXPECT_EQ(f.HexPoints[hexagon15], outer);
    EXPECT_EQ(f.HexRadii[31], 26 * 15 + 25);
}

TEST(ComputeHexagons, NegativeCentreBuildsNothingAndWritesNothing) {
    TFigure f;
    f.Center = {10, -30};
    f.ComputeHexagons();
    // The division truncates toward zero: -30 / 26 is -1, less 1 is -2, and the ring count is 2 *
    // -2 + 1 = -3. Hexagon 0 is built at a count of -1 but no longer at -2.
    EXPECT_EQ(f.HexCount, -2);
    EXPECT_EQ(f.HexRingCount, -3);
    EXPECT_EQ(f.HexPoints[0], (TPoint{}));
    EXPECT_EQ(f.HexRadii[0], 0);
    EXPECT_FALSE(f.HexInRange(0));
    EXPECT_FALSE(f.HexRingInRange(0));
}

} // namespace
