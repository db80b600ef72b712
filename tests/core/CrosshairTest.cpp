/*
 * Checks where the crosshair's point goes, what its lines cover and whether they can be seen on
 * the page. The first two tests drive one crosshair through a series of moves and page sizes, so
 * each expected point depends on the ones before it. The visibility test paints the lines over a
 * checkerboard with Show and asks StandsOut about each point of both arms, for every swatch and
 * its partner. The last test fixes the exact boxes and their drawing order. In all of them a
 * rectangle's right and bottom edges lie just outside it.
 */
#include "platform/core/Crosshair.h"

#include "Contrast.h"
#include "drawing/Palette.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A small page and what shows on it: the page's own pixels with the
// crosshair's lines filled over them, as each front end draws them.
struct TShown {
    TRect Page;
    // Under and Over hold the page row by row from its top-left corner, so one index from At
    // serves both.
    std::vector<TColor> Under;
    std::vector<TColor> Over;
    [[nodiscard]] std::size_t At(int x, int y) const {
        // On a page 60 wide that starts at 0,0 the point 5,2 is at 2 * 60 + 5 = 125. The point
        // must be on the page, as nothing is checked here.
        return static_cast<std::size_t>((y - Page.Top) * (Page.Right - Page.Left) + x - Page.Left);
    }
};

// The pair's two colours in a checkerboard of single pixels, the finest
// pattern a design makes.
TShown Show(const TCrosshair& c, const TRect& page, TColor paper, TColor pen) {
    TShown s{page, {}, {}};
    for (int y = page.Top; y < page.Bottom; ++y) {
        for (int x = page.Left; x < page.Right; ++x) {
            s.Under.push_back((x + y) % 2 == 0 ? paper : pen);
        }
    }
    s.Over = s.Under;
    // Painted in the order Lines() gives, so a later line covers an earlier one: the dark lines
    // end up over the light ones.
    for (const TCrossLine& line : c.Lines()) {
        for (int y = line.Box.Top; y < line.Box.Bottom; ++y) {
            for (int x = line.Box.Left; x < line.Box.Right; ++x) {
                s.Over[s.At(x, y)] = line.Colour;
            }
        }
    }
    return s;
}

// Whether, across the arm at this point of it, some pixel of the crosshair
// stands out clearly from the page under that pixel.
bool StandsOut(const TShown& s, int x, int y, int dx, int dy) {
    // One pixel past the dark line on each side, to take in the light outline too. dx and dy give
    // the direction across the arm: 0,1 for the horizontal arm and 1,0 for the vertical one.
    for (int k = -TCrosshair::DarkReach - 1; k <= TCrosshair::DarkReach + 1; ++k) {
        const int px = x + k * dx;
        const int py = y + k * dy;
        // Near an edge part of the reach is off the page, where At would give the index of some
        // other pixel or of none.
        if (px < s.Page.Left || px >= s.Page.Right || py < s.Page.Top || py >= s.Page.Bottom) {
            continue;
        }
        // A pixel the crosshair does not cover is compared with its own colour here.
        if (Contrast(s.Over[s.At(px, py)], s.Under[s.At(px, py)]) >= ClearContrast) {
            return true;
        }
    }
    return false;
}

TEST(CrosshairTest, StartsAtThePageCentreAndArrowsMoveItWithinThePage) {
    TCrosshair c;
    EXPECT_FALSE(c.OnPage());
    c.Fit({0, 0, 101, 51});
    ASSERT_TRUE(c.OnPage());
    EXPECT_EQ(c.At(), (TPoint{50, 25}));
    struct TCase {
        TArrow Arrow;
        TCrossStride Stride;
        int Times;
        TPoint To;
    };
    // Each case starts where the last one ended. From y 35 two strides of ten would reach 55, but
    // the last row of a page 51 high is 50. A tenth is 10 pixels across (101 / 10) and 5 down (51
    // / 10), so two tenths down go from 0 to 10.
    for (const TCase& t : {TCase{TArrow::Right, TCrossStride::Pixel, 1, {51, 25}},
                           TCase{TArrow::Down, TCrossStride::Ten, 1, {51, 35}},
                           TCase{TArrow::Down, TCrossStride::Ten, 2, {51, 50}},
                           TCase{TArrow::Left, TCrossStride::Ten, 9, {0, 50}},
                           TCase{TArrow::Left, TCrossStride::Pixel, 1, {0, 50}},
                           TCase{TArrow::Up, TCrossStride::Ten, 6, {0, 0}},
                           TCase{TArrow::Right, TCrossStride::Ten, 11, {100, 0}},
                           TCase{TArrow::Left, TCrossStride::Tenth, 1, {90, 0}},
                           TCase{TArrow::Down, TCrossStride::Tenth, 2, {90, 10}},
                           TCase{TArrow::Left, TCrossStride::Edge, 1, {0, 10}},
                           TCase{TArrow::Down, TCrossStride::Edge, 1, {0, 50}},
                           TCase{TArrow::Right, TCrossStride::Edge, 1, {100, 50}}}) {
        for (int i = 0; i < t.Times; ++i) {
            c.Move(t.Arrow, t.Stride);
        }
        EXPECT_EQ(c.At(), t.To);
    }
}

TEST(CrosshairTest, ANewPageSizeKeepsThePointOnThePageAndItsDrawingWithinIt) {
    TCrosshair c;
    c.Fit({0, 0, 400, 300});
    c.Fit({0, 0, 200, 100});
    EXPECT_EQ(c.At(), (TPoint{100, 50})) << "centred until it moves";
    c.Fit({0, 0, 400, 300});
    c.Move(TArrow::Right, TCrossStride::Ten);
    // The larger page centred the point again at 200,150, and the move of ten starts there. From
    // now on a new size no longer centres it.
    EXPECT_EQ(c.At(), (TPoint{210, 150}));
    c.Fit({0, 0, 800, 600});
    EXPECT_EQ(c.At(), (TPoint{210, 150})) << "a larger page keeps the point";
    c.Fit({0, 0, 100, 80});
    EXPECT_EQ(c.At(), (TPoint{99, 79})) << "a smaller one pulls it in";
    // Cut at the page's right and bottom edges. The left edge is the point less the arm and one
    // pixel of outline, 99 - 8 - 1 = 90, so this line holds only while Arm is 8.
    EXPECT_EQ(c.Covers(), (TRect{90, 70, 100, 80}));
    // An empty rectangle takes the page away.
    c.Fit({});
    EXPECT_FALSE(c.OnPage());
    c.Move(TArrow::Up, TCrossStride::Pixel);
    EXPECT_FALSE(c.OnPage()) << "no page, no point to move";
    c.Fit({10, 10, 11, 11});
    EXPECT_EQ(c.At(), (TPoint{10, 10})) << "a one-pixel page";
    EXPECT_EQ(c.Covers(), (TRect{10, 10, 11, 11}));
    c.Fit({10, 10, 19, 11});
    c.Move(TArrow::Right, TCrossStride::Tenth);
    // A tenth of 9 pixels is 0 in whole numbers, so the stride is raised to 1. Coming to 11 also
    // shows that the point stayed at 10 when the page grew; a centred one would have stood at 14.
    EXPECT_EQ(c.At(), (TPoint{11, 10})) << "a tenth of a narrow page is still a pixel";
}

// Goes through each swatch with its partner at three places: whole in the middle of the page and
// cut off at two opposite corners.
TEST(CrosshairTest, EveryPointOfBothArmsStandsOutOnEveryColourPair) {
    const TRect page{0, 0, 60, 40};
    for (int paper = 0; paper < SwatchCount; ++paper) {
        const TColor colours[2] = {Palette[paper], Palette[PartnerOf(paper)]};
        // The centre, the top-left corner and the bottom-right one, where
        // the page cuts the drawing.
        for (const std::vector<TArrow>& moves :
             {std::vector<TArrow>{}, std::vector{TArrow::Left, TArrow::Up},
              std::vector{TArrow::Right, TArrow::Down}}) {
            TCrosshair c;
            c.Fit(page);
            for (const TArrow arrow : moves) {
                // The edge stride reaches a corner in two moves, whatever the page's size.
                c.Move(arrow, TCrossStride::Edge);
            }
            const TPoint at = c.At();
            const TShown s = Show(c, page, colours[0], colours[1]);
            // One d serves both arms: x runs along the horizontal one and y along the vertical
            // one. At a corner about half of each arm is off the page, and those points are left
            // out.
            for (int d = -TCrosshair::Arm; d <= TCrosshair::Arm; ++d) {
                const int x = at.X + d;
                const int y = at.Y + d;
                if (x >= page.Left && x < page.Right) {
                    EXPECT_TRUE(StandsOut(s, x, at.Y, 0, 1))
                        << "swatch " << paper << ", across at " << x << "," << at.Y;
                }
                if (y >= page.Top && y < page.Bottom) {
                    EXPECT_TRUE(StandsOut(s, at.X, y, 1, 0))
                        << "swatch " << paper << ", down at " << at.X << "," << y;
                }
            }
        }
    }
}

// Fixes the four boxes in drawing order, both light lines before both dark ones, as the dark must
// lie on top.
TEST(CrosshairTest, ItsLinesAreAWideDarkOneInALightOutlineCutToThePage) {
    TCrosshair c;
    EXPECT_EQ(c.Lines(), (std::array<TCrossLine, 4>{})) << "no page, nothing to draw";
    c.Fit({0, 0, 101, 51});
    const int a = TCrosshair::Arm;
    // With the point at 50,25 the horizontal dark line takes rows 24 to 26 and the light one 23 to
    // 27, which leaves one light pixel on each side. The ends work the same way: the dark line
    // runs from 50 - a to 50 + a, and the light one goes a pixel further both ways.
    const std::array<TCrossLine, 4> centred{{
        {{50 - a - 1, 23, 50 + a + 2, 28}, TCrosshair::Light},
        {{48, 25 - a - 1, 53, 25 + a + 2}, TCrosshair::Light},
        {{50 - a, 24, 50 + a + 1, 27}, TCrosshair::Dark},
        {{49, 25 - a, 52, 25 + a + 1}, TCrosshair::Dark},
    }};
    EXPECT_EQ(c.Lines(), centred);
    // The light lines reach furthest, so they alone decide the covered box.
    EXPECT_EQ(c.Covers(), (TRect{50 - a - 1, 25 - a - 1, 50 + a + 2, 25 + a + 2}));
    c.Move(TArrow::Left, TCrossStride::Edge);
    c.Move(TArrow::Up, TCrossStride::Edge);
    // At 0,0 everything left of and above the point is cut away. The light line would span rows -2
    // to 2 and keeps 0 to 2; its columns would start at -a - 1 and now run from 0 to a + 1.
    const std::array<TCrossLine, 4> corner{{
        {{0, 0, a + 2, 3}, TCrosshair::Light},
        {{0, 0, 3, a + 2}, TCrosshair::Light},
        {{0, 0, a + 1, 2}, TCrosshair::Dark},
        {{0, 0, 2, a + 1}, TCrosshair::Dark},
    }};
    EXPECT_EQ(c.Lines(), corner);
    EXPECT_EQ(c.Covers(), (TRect{0, 0, a + 2, a + 2}));
}

} // namespace
