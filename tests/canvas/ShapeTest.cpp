/*
 * Checks rules that drawing a shape must keep over a table of shapes, pen widths, brushes and
 * scales. ForEachCase builds the combinations and hands each to a test's lambda with a page of its
 * own. All tests but the span one start from Coverage, which draws in copy mode and sorts the
 * pixels into outline, interior and untouched by their colour; that map then says what the page
 * must hold, also in another pen mode. The steps of a lambda share one page, so it is refilled
 * where a drawing must start afresh.
 */
#include "ShapeCases.h"
#include "TestSurface.h"
#include "probe/SpanCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Coverage tells the parts apart by pixel value alone, so these two must differ from each other
// and from the blank page's 0xffffffff.
constexpr TColor kPen = 0x00000001;
constexpr TColor kBrush = 0x00000002;

enum TCover : std::uint8_t { cvNone, cvOutline, cvInterior };

// One row of the table: a shape, a pen width the program uses, a brush and a scale.
struct TCase {
    // Points into ForEachCase's static vector, which outlives the case.
    const TShapeCase* Shape;
    int Width;
    TBrushStyle Brush;
    int Scale;
};

std::string Describe(const TCase& c) {
    return c.Shape->Name + " width " + std::to_string(c.Width) +
           (c.Brush == bsSolid ? " solid" : " clear") + " scale " + std::to_string(c.Scale);
}

// Runs check(case, page) for every case, each on a fresh guarded page.
template <typename Check> void ForEachCase(Check&& check) {
    static const std::vector<TShapeCase> shapes = ShapeCases();
    for (const TShapeCase& shape : shapes) {
        for (int width : {1, 2, 7, 10, 16, 17, 18}) {
            for (TBrushStyle brush : {bsClear, bsSolid}) {
                for (int scale : {1, 2}) {
                    const TCase c{&shape, width, brush, scale};
                    SCOPED_TRACE(Describe(c));
                    // The page grows with the scale, 64 or 128 pixels each way, so a shape keeps
                    // its place relative to the edges.
                    TGuardedSurface page(64 * scale, 64 * scale);
                    check(c, page);
                    // An ASSERT in the lambda leaves only the lambda, so the loop has to stop
                    // itself after a fatal failure. A failed EXPECT lets the remaining cases run.
                    if (testing::Test::HasFatalFailure()) {
                        return;
                    }
                }
            }
        }
    }
}

TCanvas MakeCanvas(const TCase& c, TGuardedSurface& page, TPenMode mode, TColor pen, TColor brush) {
    TCanvas canvas(page.Surface());
    canvas.SetScale(c.Scale);
    canvas.Pen = {mode, c.Width, pen};
    canvas.Brush.SetColor(brush);
    if (c.Brush == bsClear) {
        canvas.Brush.SetStyle(bsClear);
    }
    return canvas;
}

// What the call covers, seen as pmCopy on a blank page.
std::vector<TCover> Coverage(const TCase& c, TGuardedSurface& page) {
    page.Fill(0xffffffffu);
    TCanvas canvas = MakeCanvas(c, page, pmCopy, kPen, kBrush);
    c.Shape->Draw(canvas);
    std::vector<TCover> cover;
    // A pixel of any other value counts as cvNone here, which is why the first test checks that
    // such pixels are still blank.
    for (std::uint32_t p : page.Pixels()) {
        cover.push_back(p == ToPixel(kPen)     ? cvOutline
                        : p == ToPixel(kBrush) ? cvInterior
                                               : cvNone);
    }
    return cover;
}

TEST(ShapeProperty, CopyPaintsOutlineAndInteriorOnly) {
    ForEachCase([](const TCase& c, TGuardedSurface& page) {
        const std::vector<TCover> cover = Coverage(c, page);
        std::size_t outline = 0;
        std::size_t interior = 0;
        // Coverage leaves its drawing on the page, so these are the pixels that cover was made
        // from, index for index.
        const std::vector<std::uint32_t> pixels = page.Pixels();
        for (std::size_t i = 0; i < cover.size(); ++i) {
            outline += cover[i] == cvOutline;
            interior += cover[i] == cvInterior;
            if (cover[i] == cvNone) {
                ASSERT_EQ(pixels[i], 0xffffffffu) << "pixel " << i << " took a foreign value";
            }
        }
        EXPECT_GT(outline, 0u);
        if (c.Brush == bsClear) {
            EXPECT_EQ(interior, 0u);
        }
        EXPECT_TRUE(page.GuardIntact());
    });
}

// The brush adds an interior; it never moves the outline.
TEST(ShapeProperty, BrushDoesNotChangeTheOutline) {
    ForEachCase([](const TCase& c, TGuardedSurface& page) {
        const std::vector<TCover> cover = Coverage(c, page);
        // Without this the first drawing's outline would still be there, and one missing from the
        // second would go unnoticed.
        page.Fill(0xffffffffu);
        TCanvas canvas = MakeCanvas(c, page, pmCopy, kPen, kBrush);
        canvas.Brush.SetStyle(bsClear);
        c.Shape->Draw(canvas);
        const std::vector<std::uint32_t> clear = page.Pixels();
        for (std::size_t i = 0; i < cover.size(); ++i) {
            ASSERT_EQ(cover[i] == cvOutline, clear[i] == ToPixel(kPen)) << "pixel " << i;
        }
    });
}

// Each covered pixel changes exactly once, so a second call restores the page.
TEST(ShapeProperty, NotInvertsCoveredPixelsOnceAndTwiceRestores) {
    ForEachCase([](const TCase& c, TGuardedSurface& page) {
        const std::vector<TCover> cover = Coverage(c, page);
        page.FillRandom(7);
        const std::vector<std::uint32_t> before = page.Pixels();
        TCanvas canvas = MakeCanvas(c, page, pmNot, kPen, kBrush);
        c.Shape->Draw(canvas);
        const std::vector<std::uint32_t> once = page.Pixels();
        for (std::size_t i = 0; i < cover.size(); ++i) {
            // The flip spares the top byte: 0x12345678 becomes 0x12cba987. A pixel painted twice
            // in one call would flip back and fail the check.
            const std::uint32_t expected = cover[i] == cvNone ? before[i] : before[i] ^ 0x00ffffffu;
            ASSERT_EQ(once[i], expected) << "pixel " << i;
        }
        c.Shape->Draw(canvas);
        EXPECT_EQ(page.Pixels(), before);
        EXPECT_TRUE(page.GuardIntact());
    });
}

// Spans captured from a call and painted later paint what the call paints.
TEST(ShapeProperty, CapturedSpansPaintWhatTheCallDoes) {
    ForEachCase([](const TCase& c, TGuardedSurface& page) {
        page.Fill(0xffffffffu);
        const std::vector<std::uint32_t> blank = page.Pixels();
        TCanvas canvas = MakeCanvas(c, page, pmCopy, kPen, kBrush);
        c.Shape->Draw(canvas);
        const std::vector<std::uint32_t> drawn = page.Pixels();
        page.Fill(0xffffffffu);
        const TSpanList spans = CaptureSpans(canvas, [&](TCanvas& cv) { c.Shape->Draw(cv); });
        // Checked before PaintSpans, since pixels painted by the capture itself could make the
        // last comparison pass.
        ASSERT_EQ(page.Pixels(), blank) << "a span capture painted";
        PaintSpans(canvas, spans);
        EXPECT_EQ(page.Pixels(), drawn);
    });
}

TEST(ShapeProperty, XorUsesPenOnOutlineAndBrushOnInterior) {
    constexpr TColor pen = 0x00123456;
    constexpr TColor brush = 0x00a0b0c0;
    ForEachCase([&](const TCase& c, TGuardedSurface& page) {
        const std::vector<TCover> cover = Coverage(c, page);
        page.FillRandom(11);
        const std::vector<std::uint32_t> before = page.Pixels();
        TCanvas canvas = MakeCanvas(c, page, pmXor, pen, brush);
        c.Shape->Draw(canvas);
        const std::vector<std::uint32_t> once = page.Pixels();
        for (std::size_t i = 0; i < cover.size(); ++i) {
            // The top byte is masked off because the xor must leave it as it was, and cvNone gives
            // 0, an unchanged pixel. The map was drawn with kPen and kBrush in copy mode, so this
            // also demands that colours and mode do not alter the covered area.
            const std::uint32_t mask = cover[i] == cvOutline    ? ToPixel(pen) & 0x00ffffffu
                                       : cover[i] == cvInterior ? ToPixel(brush) & 0x00ffffffu
                                                                : 0u;
            ASSERT_EQ(once[i], before[i] ^ mask) << "pixel " << i;
        }
        c.Shape->Draw(canvas);
        EXPECT_EQ(page.Pixels(), before);
    });
}

} // namespace
