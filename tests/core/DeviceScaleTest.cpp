#include "platform/core/DeviceScale.h"

#include <gtest/gtest.h>
#include <limits>

TEST(DeviceScaleTest, TheNearestWholeRatioAtOrAboveTheScreensAtMostFour) {
    struct TCase {
        double Ratio;
        int Scale;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const TCase& c : {TCase{1.0, 1}, TCase{1.0000000001, 1}, TCase{1.25, 2}, TCase{2.0, 2},
                           TCase{2.5, 3}, TCase{3.01, 4}, TCase{4.0, 4}, TCase{9.0, 4},
                           // A screen that reports nonsense gets one device pixel per pixel,
                           // or the most the page allows.
                           TCase{0.0, 1}, TCase{-2.0, 1}, TCase{nan, 1}, TCase{inf, 4}}) {
        EXPECT_EQ(DeviceScaleFor(c.Ratio), c.Scale) << c.Ratio;
    }
}
