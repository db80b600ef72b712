// The page at the screen's resolution: the figure and layout stay in client
// pixels while the page image and every stroke scale by the device ratio,
// whole or not.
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
    const double ratio = TestDevicePixelRatio();
    EXPECT_EQ(Form->PageScale(), DeviceScaleFor(ratio));
    // Each side is the client side at the ratio, halves rounded up.
    const QSize device(static_cast<int>(std::floor(Form->width() * ratio + 0.5)),
                       static_cast<int>(std::floor(Form->height() * ratio + 0.5)));
    EXPECT_EQ(Form->PageImage().size(), device);
    EXPECT_EQ(Form->Canvas.Scale(), Form->PageScale());
    // Layout and figure stay in client pixels.
    EXPECT_EQ(Form->PageRect.Bottom, Form->ClientHeight());
}

TEST_F(HiDpiTest, EveryPainterDrawnTwiceRestoresThePage) {
    Form->HexCircClick();
    Settle();
    StopTimers();
    const QImage before = Snapshot();
    const TRect c =
        ClientToDevice({Form->Center.X, Form->Center.Y, Form->Center.X + 1, Form->Center.Y + 1},
                       Form->PageScale(), Form->PageImage().width(), Form->PageImage().height());
    const QRect centre(c.Left, c.Top, c.Right - c.Left, c.Bottom - c.Top);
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
    const TRect d = ClientToDevice({20, 20, 21, 21}, Form->PageScale(), Form->PageImage().width(),
                                   Form->PageImage().height());
    ASSERT_FALSE(d.Empty());
    for (int y = d.Top; y < d.Bottom; ++y) {
        for (int x = d.Left; x < d.Right; ++x) {
            EXPECT_EQ(FromPixel(Form->PageImage().pixel(x, y)), Form->Color());
        }
    }
    EXPECT_EQ(PixelAt(Form->PageRect.Right - 20, 30), Form->Color());
}
