#include "ShapeCases.h"
#include "TestSurface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

constexpr TColor kPen = 0x00000001;
constexpr TColor kBrush = 0x00000002;

enum TCover : std::uint8_t { cvNone, cvOutline, cvInterior };

struct TParam {
    std::size_t Shape;
    int Width;
    TBrushStyle Brush;
    int Scale;
};

std::string ParamName(const testing::TestParamInfo<TParam>& info) {
    return ShapeCases()[info.param.Shape].Name + "_w" + std::to_string(info.param.Width) +
           (info.param.Brush == bsSolid ? "_solid" : "_clear") + "_x" +
           std::to_string(info.param.Scale);
}

class ShapeProperty : public testing::TestWithParam<TParam> {
  protected:
    static constexpr int kLogical = 64;
    TGuardedSurface Page{kLogical * GetParam().Scale, kLogical* GetParam().Scale};

    TCanvas MakeCanvas(TPenMode mode, TColor pen, TColor brush) {
        TCanvas c(Page.Surface());
        c.SetScale(GetParam().Scale);
        c.Pen = {mode, GetParam().Width, pen};
        c.Brush.SetColor(brush);
        if (GetParam().Brush == bsClear) {
            c.Brush.SetStyle(bsClear);
        }
        return c;
    }

    void Draw(TCanvas& c) { ShapeCases()[GetParam().Shape].Draw(c); }

    // What the call covers, seen as pmCopy on a blank page.
    std::vector<TCover> Coverage() {
        Page.Fill(0xffffffffu);
        TCanvas c = MakeCanvas(pmCopy, kPen, kBrush);
        Draw(c);
        std::vector<TCover> cover;
        for (std::uint32_t p : Page.Pixels()) {
            cover.push_back(p == ToPixel(kPen)     ? cvOutline
                            : p == ToPixel(kBrush) ? cvInterior
                                                   : cvNone);
        }
        return cover;
    }
};

TEST_P(ShapeProperty, CopyPaintsOutlineAndInteriorOnly) {
    const std::vector<TCover> cover = Coverage();
    std::size_t outline = 0;
    std::size_t interior = 0;
    const std::vector<std::uint32_t> pixels = Page.Pixels();
    for (std::size_t i = 0; i < cover.size(); ++i) {
        outline += cover[i] == cvOutline;
        interior += cover[i] == cvInterior;
        if (cover[i] == cvNone) {
            ASSERT_EQ(pixels[i], 0xffffffffu) << "pixel " << i << " took a foreign value";
        }
    }
    EXPECT_GT(outline, 0u);
    if (GetParam().Brush == bsClear) {
        EXPECT_EQ(interior, 0u);
    }
    EXPECT_TRUE(Page.GuardIntact());
}

// The brush adds an interior; it never moves the outline.
TEST_P(ShapeProperty, BrushDoesNotChangeTheOutline) {
    const std::vector<TCover> cover = Coverage();
    Page.Fill(0xffffffffu);
    TCanvas c = MakeCanvas(pmCopy, kPen, kBrush);
    c.Brush.SetStyle(bsClear);
    Draw(c);
    const std::vector<std::uint32_t> clear = Page.Pixels();
    for (std::size_t i = 0; i < cover.size(); ++i) {
        ASSERT_EQ(cover[i] == cvOutline, clear[i] == ToPixel(kPen)) << "pixel " << i;
    }
}

// Each covered pixel changes exactly once, so a second call restores the page.
TEST_P(ShapeProperty, NotInvertsCoveredPixelsOnceAndTwiceRestores) {
    const std::vector<TCover> cover = Coverage();
    Page.FillRandom(7);
    const std::vector<std::uint32_t> before = Page.Pixels();
    TCanvas c = MakeCanvas(pmNot, kPen, kBrush);
    Draw(c);
    const std::vector<std::uint32_t> once = Page.Pixels();
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const std::uint32_t expected = cover[i] == cvNone ? before[i] : before[i] ^ 0x00ffffffu;
        ASSERT_EQ(once[i], expected) << "pixel " << i;
    }
    Draw(c);
    EXPECT_EQ(Page.Pixels(), before);
    EXPECT_TRUE(Page.GuardIntact());
}

TEST_P(ShapeProperty, XorUsesPenOnOutlineAndBrushOnInterior) {
    constexpr TColor pen = 0x00123456;
    constexpr TColor brush = 0x00a0b0c0;
    const std::vector<TCover> cover = Coverage();
    Page.FillRandom(11);
    const std::vector<std::uint32_t> before = Page.Pixels();
    TCanvas c = MakeCanvas(pmXor, pen, brush);
    Draw(c);
    const std::vector<std::uint32_t> once = Page.Pixels();
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const std::uint32_t mask = cover[i] == cvOutline    ? ToPixel(pen) & 0x00ffffffu
                                   : cover[i] == cvInterior ? ToPixel(brush) & 0x00ffffffu
                                                            : 0u;
        ASSERT_EQ(once[i], before[i] ^ mask) << "pixel " << i;
    }
    Draw(c);
    EXPECT_EQ(Page.Pixels(), before);
}

std::vector<TParam> AllParams() {
    std::vector<TParam> params;
    for (std::size_t shape = 0; shape < ShapeCases().size(); ++shape) {
        for (int width : {1, 2, 7, 10, 16, 17, 18}) {
            for (TBrushStyle brush : {bsClear, bsSolid}) {
                for (int scale : {1, 2}) {
                    params.push_back({shape, width, brush, scale});
                }
            }
        }
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ShapeProperty, testing::ValuesIn(AllParams()), ParamName);

} // namespace
