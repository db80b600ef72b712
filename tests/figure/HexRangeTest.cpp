#include "figure/Figure.h"

#include <gtest/gtest.h>

namespace {

TFigure HexagonsAt(int centreY) {
    TFigure f;
    f.Center = {300, centreY};
    f.ComputeHexagons();
    return f;
}

// A figure whose geometry was never computed is all zeros, and HexCount = 0
// must not be taken for a one-hexagon page.
TEST(HexRange, NothingBeforeTheFirstBuild) {
    const TFigure f;
    for (int i = -2; i <= 3; ++i) {
        EXPECT_FALSE(f.HexInRange(i)) << i;
        EXPECT_FALSE(f.HexRingInRange(i)) << i;
    }
}

// Tiny pages build hexagon 0 (and 1) with their rings, which the first presses
// use; the start value of the hexagon sequencer there names no hexagon.
TEST(HexRange, TinyPages) {
    struct Case {
        int centreY;
        int lastHexagon;
    };
    const Case cases[] = {{0, 0}, {25, 0}, {26, 1}, {51, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Center.Y = " << c.centreY);
        TFigure f = HexagonsAt(c.centreY);
        f.ResetSequences();
        EXPECT_FALSE(f.HexInRange(f.HexNext));
        EXPECT_FALSE(f.HexInRange(-1));
        EXPECT_FALSE(f.HexInRange(-2));
        EXPECT_TRUE(f.HexInRange(0));
        EXPECT_TRUE(f.HexInRange(c.lastHexagon));
        EXPECT_FALSE(f.HexInRange(c.lastHexagon + 1));
        EXPECT_TRUE(f.HexRingInRange(0));
        EXPECT_TRUE(f.HexRingInRange(1));
        EXPECT_TRUE(f.HexRingInRange(2 * c.lastHexagon + 1));
        EXPECT_FALSE(f.HexRingInRange(2 * c.lastHexagon + 2));
        EXPECT_FALSE(f.HexRingInRange(-1));
    }
}

// An animation carried into the hexagon design asks for rings past the ring
// count and for negative hexagons; only what the build filled is in range.
TEST(HexRange, CarriedOverIndicesOnALargePage) {
    const TFigure f = HexagonsAt(900);
    ASSERT_EQ(f.HexRingCount, 51);
    ASSERT_EQ(f.HexCount, 25);
    EXPECT_TRUE(f.HexRingInRange(50));
    EXPECT_TRUE(f.HexRingInRange(53));
    EXPECT_FALSE(f.HexRingInRange(54));
    EXPECT_FALSE(f.HexRingInRange(70));
    EXPECT_TRUE(f.HexInRange(26));
    EXPECT_FALSE(f.HexInRange(27));
    EXPECT_FALSE(f.HexInRange(-1));
    EXPECT_FALSE(f.HexInRange(-40));
}

// After a smaller page the outer entries still hold the earlier page's
// hexagons, but they are not this page's and must not be drawn.
TEST(HexRange, StaleEntriesOfAnEarlierLargerPage) {
    TFigure f = HexagonsAt(600);
    EXPECT_TRUE(f.HexInRange(23));
    f.Center = {300, 100};
    f.ComputeHexagons();
    EXPECT_TRUE(f.HexInRange(3));
    EXPECT_FALSE(f.HexInRange(4));
    EXPECT_TRUE(f.HexRingInRange(7));
    EXPECT_FALSE(f.HexRingInRange(8));
    EXPECT_FALSE(f.HexRingInRange(40));
    f.Center = {300, -60};
    f.ComputeHexagons();
    EXPECT_FALSE(f.HexInRange(0));
    EXPECT_FALSE(f.HexRingInRange(0));
}

} // namespace
