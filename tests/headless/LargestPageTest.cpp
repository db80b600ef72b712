// A viewport of any size: the page is at most the largest page, at the
// viewport's top-left corner, with the form laid out at that size.
#include "HeadlessFixture.h"
#include "platform/core/DeviceScale.h"

#include <algorithm>
#include <string>

TEST_F(HeadlessFormTest, BeyondTheLargestPageTheFormIsLaidOutAtThatSize) {
    struct TCase {
        int Width, Height;
        double Ratio;
    };
    const TCase cases[] = {
        {0, 0, 1},      {1, 1, 1},       {8192, 600, 1},    {8193, 600, 1},  {9000, 700, 1},
        {700, 9000, 1}, {32767, 300, 1}, {300, 32767, 1.5}, {20000, 500, 2}, {32767, 32767, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height) + " at " +
                     std::to_string(c.Ratio));
        Document.Resize(c.Width, c.Height, c.Ratio);
        const TScale scale = DeviceScaleFor(c.Ratio);
        const int most = LargestClientSide(scale);
        const int width = std::min(c.Width, most);
        const int height = std::min(c.Height, most);
        const TDeviceSize device = PageDeviceSize(width, height, scale);
        EXPECT_EQ(Document.CanvasWidth(), device.Width);
        EXPECT_EQ(Document.CanvasHeight(), device.Height);
        EXPECT_LE(device.Width, LargestPageSide);
        EXPECT_LE(device.Height, LargestPageSide);
        // The column at the right edge of the laid-out area, the page left of
        // it, nothing of either beyond the canvas.
        EXPECT_EQ(Form->ButtonPanel->Left(), width - Form->ButtonPanel->Width());
        EXPECT_EQ(Form->PageRect, (TRect{0, 0, width - Form->ButtonPanel->Width() - 2, height}));
        if (width >= Form->ButtonPanel->Width()) {
            for (const TPoint at : Form->SwatchPos) {
                EXPECT_LE(at.X + 30, width) << "a swatch beyond the page's canvas";
            }
        }
    }
}

// Back from the largest size, the program draws as before.
TEST_F(HeadlessFormTest, AfterAViewportBeyondTheLargestPageTheDesignRunsAsAtStart) {
    Finish();
    const TCanvasPixels start = Document.Pixels();
    Document.Resize(32767, 32767, 4);
    Document.Resize(800, 600, 1);
    Finish();
    EXPECT_EQ(Document.Pixels(), start);
}
