#include "platform/core/DeviceScale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(DeviceScaleTest, TheScreensOwnRatioKeptToOneToFour) {
    struct TCase {
        double Ratio;
        double Scale;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const TCase& c :
         {TCase{1.0, 1}, TCase{1.0000000001, 1}, TCase{1.25, 1.25}, TCase{1.5, 1.5}, TCase{2.0, 2},
          TCase{2.25, 2.25}, TCase{4.0, 4}, TCase{9.0, 4},
          // A screen that reports nonsense gets one device pixel per pixel,
          // or the most the page allows.
          TCase{0.0, 1}, TCase{-2.0, 1}, TCase{nan, 1}, TCase{inf, 4}}) {
        EXPECT_EQ(DeviceScaleFor(c.Ratio).Ratio(), c.Scale) << c.Ratio;
    }
    EXPECT_TRUE(DeviceScaleFor(3.0).Whole());
    EXPECT_FALSE(DeviceScaleFor(1.1).Whole());
}

// Every edge at round(v * ratio), halves up, pens at least one device pixel;
// the zoom levels' ratios (110 %, 133 %) as the browser reports them.
TEST(DeviceScaleTest, EdgesAndPensRoundToTheNearestDevicePixel) {
    for (const double ratio :
         {1.0, 1.1000000238418579, 1.25, 1.3333333730697632, 1.5, 1.75, 2.0, 2.25, 3.0}) {
        const TScale s = DeviceScaleFor(ratio);
        for (int v = -40; v <= 5000; ++v) {
            const auto rounded = static_cast<std::int64_t>(std::floor(v * ratio + 0.5));
            ASSERT_EQ(s.Device(v), rounded) << v << " at " << ratio;
            // The client edges round a device edge hold it and are the nearest that do.
            const std::int64_t before = s.ClientBefore(v);
            const std::int64_t after = s.ClientAfter(v);
            ASSERT_LE(s.Device(before), v);
            ASSERT_GT(s.Device(before + 1), v);
            ASSERT_GE(s.Device(after), v);
            ASSERT_LT(s.Device(after - 1), v);
        }
        EXPECT_EQ(s.PenWidth(1), std::max<std::int64_t>(1, s.Device(1)));
        EXPECT_EQ(s.PenWidth(3), s.Device(3));
    }
    EXPECT_EQ(DeviceScaleFor(1.25).PenWidth(1), 1);
    EXPECT_EQ(DeviceScaleFor(1.5).PenWidth(1), 2);
    EXPECT_EQ(DeviceScaleFor(1.5).Device(3), 5); // 4.5 rounds up
}

TEST(DeviceScaleTest, ThePageIsTheClientAreaAtTheRatioOrWhatTheScreenSays) {
    struct TCase {
        int Width, Height;
        double Ratio;
        TDeviceSize Given;
        TPageSize Page;
    };
    for (const TCase& c : {
             TCase{800, 600, 1.5, {}, {800, 600, DeviceScaleFor(1.5), {1200, 900}}},
             TCase{801, 601, 1.5, {}, {801, 601, DeviceScaleFor(1.5), {1202, 902}}},
             TCase{1091, 545, 1.1, {}, {1091, 545, DeviceScaleFor(1.1), {1200, 600}}},
             // The browser's device box wins where it gives one.
             TCase{801, 601, 1.5, {1201, 901}, {801, 601, DeviceScaleFor(1.5), {1201, 901}}},
             // Cut to the largest side, client area and all.
             TCase{5000, 100, 2, {}, {4096, 100, 2, {8192, 200}}},
             TCase{0, 100, 2, {}, {0, 100, 2, {0, 200}}},
         }) {
        EXPECT_EQ(PageSizeFor(c.Width, c.Height, c.Ratio, c.Given, 8192), c.Page)
            << c.Width << "x" << c.Height << " at " << c.Ratio;
    }
}

// The form lays out in exactly the client pixels the page covers, whatever
// the window's size: the largest page's at most, from the top-left corner.
TEST(DeviceScaleTest, TheLaidOutAreaIsThePagesClientSizeUpToTheLargestPage) {
    for (const double ratio : {1.0, 1.1, 1.5, 2.0, 3.0, 4.0}) {
        for (const int side : {0, 1, 799, 2048, 4096, 5461, 8191, 8192, 8193, 32767}) {
            SCOPED_TRACE(std::to_string(side) + " at " + std::to_string(ratio));
            const TPageSize page = PageSizeFor(side, 600, ratio);
            const TRect area = LaidOutArea(side, 600, DeviceScaleFor(ratio));
            EXPECT_EQ(area, (TRect{0, 0, page.Width, page.Height}));
            EXPECT_LE(page.Device.Width, LargestPageSide);
            EXPECT_LE(PageDeviceSize(area.Right, area.Bottom, page.Scale).Width, LargestPageSide);
            EXPECT_EQ(page.Width == side, side <= LargestClientSide(page.Scale));
        }
    }
}

// The page rectangle that pictures and recordings take, cut to the page.
TEST(DeviceScaleTest, ClientToDeviceScalesAndCutsToThePage) {
    struct TCase {
        TRect Client;
        TScale Scale;
        TRect Device;
    };
    for (const TCase& c :
         {TCase{{0, 0, 300, 200}, 1, {0, 0, 300, 200}}, TCase{{5, 7, 25, 17}, 2, {10, 14, 50, 34}},
          TCase{{5, 7, 25, 17}, DeviceScaleFor(1.5), {8, 11, 38, 26}},
          // Reaching past the page on every side.
          TCase{{-10, -10, 2000, 2000}, 3, {0, 0, 640, 480}},
          // A window narrower than the control column has no page.
          TCase{{0, 0, -4, 200}, 1, {}}, TCase{{-50, -50, -1, -1}, 2, {}},
          TCase{{0, 0, 0, 100}, 1, {}}}) {
        EXPECT_EQ(ClientToDevice(c.Client, c.Scale, 640, 480), c.Device)
            << c.Client.Left << "," << c.Client.Top << " " << c.Client.Right << ","
            << c.Client.Bottom << " at " << c.Scale.Ratio();
    }
}
