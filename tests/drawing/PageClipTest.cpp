// On a page taller than it is wide the design is bigger than the page; nothing
// that draws it may reach the control column beside or below it.
#include "DrawingFixture.h"
#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Sentinel = 0x00123456;

struct TTallCase {
    int Width;
    int Height;
    TDesign Design;
};

// Pixels outside the page rectangle that no longer hold the sentinel.
std::string OutsideChanged(const TTestPage& page) {
    for (int y = 0; y < page.Height; ++y) {
        for (int x = 0; x < page.Width; ++x) {
            if (!page.InPage(x, y) && page.At(x, y) != Sentinel) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

class TallPage : public ::testing::TestWithParam<TTallCase> {};

TEST_P(TallPage, PaintersAnimationsAndFloodEraseStayInsideThePage) {
    const TTallCase c = GetParam();
    TTestPage page(c.Width, c.Height, c.Design);
    page.Fill(Sentinel);
    page.RestCanvas();
    TPainters painters = page.Painters();
    const TFigure& f = page.Figure;
    // Both runs of the design animation and of the circle animation, and
    // every shape the step buttons can reach.
    for (int t = 1; t <= f.LastStep + 1; ++t) {
        DrawDesignStep(painters, f, t);
    }
    for (int k = 0; k <= f.LastStep + 1; ++k) {
        painters.DrawCircle(k);
    }
    for (int k = 0; k < 4 * f.SquareCount; ++k) {
        painters.DrawSquare(k);
    }
    for (int k = 0; k < f.CircleCount; ++k) {
        painters.DrawTriangles(k);
    }
    for (int j = 0; j <= f.HexCount + 1; ++j) {
        painters.DrawHexagon(j, 16);
    }
    ASSERT_EQ(OutsideChanged(page), "");
    // A stripe that reaches the page's edge stops there.
    FloodErase(page.Canvas, page.Layout, page.PageColor, {f.Center.X, f.Center.Y + 3});
    FloodErase(page.Canvas, page.Layout, page.PageColor, {2, 2});
    for (int y = 0; y < page.Height; ++y) {
        for (int x = 0; x < page.Width; ++x) {
            if (!page.InPage(x, y) && page.At(x, y) != Sentinel) {
                // The chrome that the flood erase paints again is allowed.
                const bool chrome = x >= c.Width - 2;
                ASSERT_TRUE(chrome) << "(" << x << ", " << y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, TallPage,
                         ::testing::Values(TTallCase{300, 900, dkBox}, TTallCase{300, 900, dkHex},
                                           TTallCase{300, 900, dkTri2},
                                           TTallCase{946, 1877, dkBunch},
                                           TTallCase{40, 700, dkBunch}));

} // namespace
