/*
 * Checks that reversing the colours inverts just the page's own pixels, and that a flood erase
 * fills up to the page colour and then paints the chrome again. Each test starts from a repainted
 * page with a square and a ring on top. Reversal is checked against a snapshot and the chrome
 * mask, while most erase tests compare the whole buffer with a separate, simple fill. That
 * expected buffer has to be computed before the erase, because it starts from the page's current
 * pixels.
 */
#include "drawing/Page.h"

#include "DrawingFixture.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <queue>

namespace {

constexpr int PageW = 240;
constexpr int PageH = 200;

// A page as a repaint leaves it, with something drawn over it afterwards, as
// the animation would.
void PaintDesign(TTestPage& page) {
    Redraw(page.Canvas, page.Figure, page.Layout, page.PageColor);
    TPainters p = page.Painters();
    p.DrawSquare(2);
    p.DrawCircle(4);
}

TEST(ColourReverse, InvertsThePageOnceAndRestoresItExactlyTheSecondTime) {
    // The mask depends only on the page size, so one serves both starting states.
    const std::vector<bool> chrome = ChromeMask(PageW, PageH);
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        TTestPage page(PageW, PageH, dkBox);
        page.Figure.Reversed = reversed;
        PaintDesign(page);
        // A copy, since both reversals work on the page's buffer in place.
        const std::vector<std::uint32_t> before = page.Pixels;

        ReverseColors(page.Canvas, page.Figure, page.Layout, page.PageColor);
        EXPECT_EQ(page.Figure.Reversed, !reversed);
        int wrong = 0;
        int inverted = 0;
        for (int y = 0; y < page.Height; ++y) {
            for (int x = 0; x < page.Width; ++x) {
                const std::size_t i = page.IndexOf(x, y);
                const bool invert = page.InPage(x, y) && !chrome[i];
                inverted += invert ? 1 : 0;
                // Mismatches are counted, so a broken reversal gives one failure instead of
                // thousands. Chrome and column pixels must equal the snapshot exactly.
                wrong += page.Pixels[i] != (invert ? Inverted(before[i]) : before[i]) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Guards against a mask that covers nearly everything, which would leave little inversion
        // to test: more than 24000 of the 48000 page pixels must have been inverted.
        EXPECT_GT(inverted, PageW * PageH / 2);

        ReverseColors(page.Canvas, page.Figure, page.Layout, page.PageColor);
        EXPECT_EQ(page.Figure.Reversed, reversed);
        EXPECT_EQ(Difference(page, before, page.Pixels), "");
    }
}

TEST(ColourReverse, LeavesTheBlockRightOfTheLabelAsItWas) {
    TTestPage page(PageW, PageH, dkBox);
    PaintDesign(page);
    const TPoint o = page.Layout.PaletteOrigin;
    // The block is as high as the label and ends 4 pixels above the palette: rows o.Y - 53 up to,
    // but not including, o.Y - 4.
    const int top = o.Y - TTestPage::ReverseLabelHeight - 4;
    const TRect block{o.X + 58, top, o.X + 124, o.Y - 4};
    // Makes sure the block is there to begin with; comparing a plain background with itself would
    // prove less.
    ASSERT_EQ(page.At(o.X + 90, top + 20), FromPixel(Inverted(ToPixel(page.PageColor))))
        << "the repaint shows the block inverted";
    const auto blockPixels = [&] {
        std::vector<TColor> out;
        for (int y = block.Top; y < block.Bottom; ++y) {
            for (int x = block.Left; x < block.Right; ++x) {
                out.push_back(page.At(x, y));
            }
        }
        return out;
    };
    const std::vector<TColor> before = blockPixels();

    ReverseColors(page.Canvas, page.Figure, page.Layout, page.PageColor);
    EXPECT_EQ(blockPixels(), before);
}

// The expected result of a flood erase: the border fill done here pixel by
// pixel over 4-neighbours, then the chrome painted again.
std::vector<std::uint32_t> ExpectedErase(const TTestPage& page, TPoint at) {
    TTestPage expected(PageW, PageH, dkBox);
    // Both pages have the same dimensions, so the copy fits the storage that the expected page's
    // canvas already points to.
    expected.Pixels = page.Pixels;
    const std::uint32_t border = ToPixel(page.PageColor);
    const auto index = [&](int x, int y) { return page.IndexOf(x, y); };
    std::queue<TPoint> todo;
    const bool onSurface = at.X >= 0 && at.Y >= 0 && at.X < page.Width && at.Y < page.Height;
    // The range test must come first, as the index of a point off the surface is meaningless. A
    // start on the page colour queues nothing, so only the chrome is painted.
    if (onSurface && expected.Pixels[index(at.X, at.Y)] != border) {
        expected.Pixels[index(at.X, at.Y)] = border;
        todo.push(at);
    }
    while (!todo.empty()) {
        const TPoint q = todo.front();
        todo.pop();
        for (const TPoint n : {TPoint{q.X + 1, q.Y}, TPoint{q.X - 1, q.Y}, TPoint{q.X, q.Y + 1},
                               TPoint{q.X, q.Y - 1}}) {
            if (n.X >= 0 && n.Y >= 0 && n.X < page.Width && n.Y < page.Height &&
                expected.Pixels[index(n.X, n.Y)] != border) {
                // Pixels take the border colour when queued, not when taken out, so none is queued
                // twice and the loop ends.
                expected.Pixels[index(n.X, n.Y)] = border;
                todo.push(n);
            }
        }
    }
    DrawChrome(expected.Canvas, expected.Layout, page.PageColor, raLeave);
    return expected.Pixels;
}

TEST(FloodErase, FillsWhatIsConnectedThroughPixelsNotOfThePageColour) {
    struct TCase {
        const char* Name;
        bool Reversed;
        TPoint At;
        // Both the return value expected of FloodErase and whether pixels of the page itself must
        // change.
        bool Fills;
    };
    // Ring 4 (radius 55) crosses the horizontal through the centre at x = 175.
    const TCase cases[] = {
        {"a stroke on a plain page", false, {175, 100}, true},
        {"the background of a reversed page", true, {5, 100}, true},
        {"a stroke of a reversed page", true, {175, 100}, false},
        {"the page colour", false, {5, 100}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage page(PageW, PageH, dkBox);
        page.Figure.Reversed = c.Reversed;
        PaintDesign(page);
        // Taken before the erase, which alters the pixels this starts from.
        const std::vector<std::uint32_t> expected = ExpectedErase(page, c.At);
        const std::vector<std::uint32_t> before = page.Pixels;

        EXPECT_EQ(FloodErase(page.Canvas, page.Layout, page.PageColor, c.At), c.Fills);
        EXPECT_EQ(Difference(page, expected, page.Pixels), "");
        int pageChanged = 0;
        for (int y = 0; y < PageH; ++y) {
            // Only the page is counted: painting the chrome again can change pixels in the column
            // even when nothing is filled.
            for (int x = 0; x < PageW; ++x) {
                const std::size_t i = page.IndexOf(x, y);
                pageChanged += before[i] != page.Pixels[i] ? 1 : 0;
            }
        }
        EXPECT_EQ(pageChanged > 0, c.Fills);
    }
}

TEST(FloodErase, AFillThatRunsIntoTheFramesHasThemPaintedAgain) {
    TTestPage page(PageW, PageH, dkBox);
    // Reversing makes the background differ from the page colour, so a fill that starts on the
    // frame can run on into the page.
    page.Figure.Reversed = true;
    PaintDesign(page);
    // X stays -1 if the search finds no grey pixel, which the assertion below catches.
    TPoint frame{-1, 50};
    for (int x = PageW - 3; x <= PageW + 3; ++x) {
        if (page.At(x, 50) == Palette[15]) {
            frame.X = x;
            break;
        }
    }
    ASSERT_GE(frame.X, 0) << "no grey frame next to the right edge of the page";
    const std::vector<std::uint32_t> expected = ExpectedErase(page, frame);

    EXPECT_TRUE(FloodErase(page.Canvas, page.Layout, page.PageColor, frame));
    EXPECT_EQ(Difference(page, expected, page.Pixels), "");
    // The fill starts on this pixel and so erases it; it is grey again only because the chrome is
    // painted last.
    EXPECT_EQ(page.At(frame.X, 50), Palette[15]);
    EXPECT_EQ(page.At(5, 100), page.PageColor) << "the fill ran on into the page";
}

TEST(FloodErase, ThePageColourOfTheFormBoundsTheFillNotTheColoursOnScreen) {
    TTestPage page(PageW, PageH, dkBox);
    page.Figure.Reversed = true;
    PaintDesign(page);
    // On a reversed page the background is white and the strokes black.
    ASSERT_EQ(page.At(5, 100), clWhite);
    ASSERT_EQ(page.At(175, 100), page.PageColor);
    ASSERT_TRUE(FloodErase(page.Canvas, page.Layout, page.PageColor, {5, 100}));
    EXPECT_EQ(page.At(5, 100), page.PageColor);
    // A far corner, to show that the fill spreads over the background and not just around its
    // start.
    EXPECT_EQ(page.At(PageW - 10, 5), page.PageColor);
    EXPECT_EQ(page.At(page.Figure.Center.X + 20, page.Figure.Center.Y), clWhite)
        << "inside ring 0, bounded by its black stroke";
}

// Painting the chrome again leaves the frame of the colour-reverse area
// uninverted where the repaint's inverted block overlaps it.
TEST(FloodErase, OutsideTheSurfaceDoesNothingButPaintTheChrome) {
    TTestPage page(PageW, PageH, dkBox);
    PaintDesign(page);
    // One expected buffer serves all five points, since a start off the surface fills nothing. It
    // also requires that painting the chrome repeatedly gives the same pixels as painting it once.
    const std::vector<std::uint32_t> expected = ExpectedErase(page, {-1, -1});
    // Width and Height are the first column and row past the surface. The extreme values would
    // overflow if an index were computed before the range check.
    for (const TPoint at : {TPoint{-1, 5}, TPoint{5, -1}, TPoint{page.Width, 5},
                            TPoint{5, page.Height}, TPoint{INT32_MIN, INT32_MAX}}) {
        EXPECT_FALSE(FloodErase(page.Canvas, page.Layout, page.PageColor, at));
        EXPECT_EQ(Difference(page, expected, page.Pixels), "");
    }
}

} // namespace
