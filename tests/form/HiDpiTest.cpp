// The page at the screen's resolution: the figure and layout stay in client
// pixels while the page image and every stroke scale by the whole device ratio.
#include "FormFixture.h"

#include <cmath>
#include <functional>

class HiDpiTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
    }
};

TEST_F(HiDpiTest, PageImageHasTheDeviceResolution) {
    const int scale = static_cast<int>(std::ceil(TestDevicePixelRatio() - 1e-9));
    EXPECT_EQ(Form->PageScale(), scale);
    EXPECT_EQ(Form->PageImage().size(), Form->size() * scale);
    EXPECT_EQ(Form->Canvas.Scale(), scale);
    // Layout and figure stay in client pixels.
    EXPECT_EQ(Form->PageRect.Bottom, Form->ClientHeight());
}

TEST_F(HiDpiTest, EveryPainterDrawnTwiceRestoresThePage) {
    Form->HexCircClick();
    Settle();
    StopTimers();
    const QImage before = Snapshot();
    const int s = Form->PageScale();
    const QRect centre(Form->Center.X * s, Form->Center.Y * s, s, s);
    auto twice = [&](const std::function<void()>& draw) {
        draw();
        EXPECT_NE(Snapshot(), before);
        draw();
        QImage after = Snapshot();
        // The centre pixel is written red by every ring; leave it out.
        for (int y = centre.top(); y <= centre.bottom(); ++y) {
            for (int x = centre.left(); x <= centre.right(); ++x) {
                after.setPixel(x, y, before.pixel(x, y));
            }
        }
        EXPECT_EQ(after, before);
    };
    twice([&] { Form->DrawCircle(3); });
    twice([&] { Form->DrawHexagon(2, 10); });
    twice([&] { Form->DrawHexagon(1, 16); });
    twice([&] { Form->DrawSquare(1); });
    twice([&] { Form->DrawSquare(Form->SquareCount + 2); });
    twice([&] { Form->DrawTriangles(2); });
}

TEST_F(HiDpiTest, PageClickErasesAtDeviceResolution) {
    ASSERT_EQ(PixelAt(20, 20), 0xFFFFFFu); // the reversed start page's background
    ClickAt({20, 20});
    const int s = Form->PageScale();
    for (int dy = 0; dy < s; ++dy) {
        for (int dx = 0; dx < s; ++dx) {
            EXPECT_EQ(FromPixel(Form->PageImage().pixel(20 * s + dx, 20 * s + dy)), Form->Color());
        }
    }
    EXPECT_EQ(PixelAt(Form->PageRect.Right - 20, 30), Form->Color());
}
