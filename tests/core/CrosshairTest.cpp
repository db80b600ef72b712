#include "platform/core/Crosshair.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(c.At(), (TPoint{210, 150}));
    c.Fit({0, 0, 800, 600});
    EXPECT_EQ(c.At(), (TPoint{210, 150})) << "a larger page keeps the point";
    c.Fit({0, 0, 100, 80});
    EXPECT_EQ(c.At(), (TPoint{99, 79})) << "a smaller one pulls it in";
    EXPECT_EQ(c.Covers(), (TRect{90, 70, 100, 80}));
    c.Fit({});
    EXPECT_FALSE(c.OnPage());
    c.Move(TArrow::Up, TCrossStride::Pixel);
    EXPECT_FALSE(c.OnPage()) << "no page, no point to move";
    c.Fit({10, 10, 11, 11});
    EXPECT_EQ(c.At(), (TPoint{10, 10})) << "a one-pixel page";
    EXPECT_EQ(c.Covers(), (TRect{10, 10, 11, 11}));
    c.Fit({10, 10, 19, 11});
    c.Move(TArrow::Right, TCrossStride::Tenth);
    EXPECT_EQ(c.At(), (TPoint{11, 10})) << "a tenth of a narrow page is still a pixel";
}

} // namespace
