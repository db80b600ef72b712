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

// The page rectangle that pictures and recordings take, cut to the page.
TEST(DeviceScaleTest, ClientToDeviceScalesAndCutsToThePage) {
    struct TCase {
        TRect Client;
        int Scale;
        TRect Device;
    };
    for (const TCase& c :
         {TCase{{0, 0, 300, 200}, 1, {0, 0, 300, 200}}, TCase{{5, 7, 25, 17}, 2, {10, 14, 50, 34}},
          // Reaching past the page on every side.
          TCase{{-10, -10, 2000, 2000}, 3, {0, 0, 640, 480}},
          // A window narrower than the control column has no page.
          TCase{{0, 0, -4, 200}, 1, {}}, TCase{{-50, -50, -1, -1}, 2, {}},
          TCase{{0, 0, 0, 100}, 1, {}}}) {
        EXPECT_EQ(ClientToDevice(c.Client, c.Scale, 640, 480), c.Device)
            << c.Client.Left << "," << c.Client.Top << " " << c.Client.Right << ","
            << c.Client.Bottom << " at " << c.Scale;
    }
}
