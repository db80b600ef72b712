/*
 * Pins the swap of red and blue between TColor and pixels, whose top byte is 0xff when converted.
 */
#include "canvas/Canvas.h"

#include <gtest/gtest.h>

TEST(Conversion, TColorAndPixelRoundTrip) {
    EXPECT_EQ(ToPixel(0x000000FFu), 0xffff0000u); // red
    EXPECT_EQ(ToPixel(0x00FF0000u), 0xff0000ffu); // blue
    EXPECT_EQ(ToPixel(0x00008000u), 0xff008000u); // green
    EXPECT_EQ(FromPixel(0xff123456u), 0x00563412u);
    EXPECT_EQ(FromPixel(ToPixel(0x00abcdefu)), 0x00abcdefu);
}
