/*
 * Compares pages drawn by the code under test with pages whose pixels are known another way. The
 * rebuild and step tests draw a second page by naming each shape to a painter, the reversal test
 * derives the wanted pixels from an unreversed page, and the last test uses a snapshot of the page
 * itself. Figure state is set before drawing, because the drawing calls choose shapes from it.
 * Results are compared pixel by pixel, so a missing, extra or misplaced shape shows up as a
 * difference.
 */
#include "drawing/Redraw.h"

#include "DrawingFixture.h"
#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int PageW = 240;
constexpr int PageH = 200;
// Fills both pages before a rebuild: a pixel that the reference paints but Redraw misses keeps
// this colour and fails the comparison.
constexpr TColor Garbage = 0x123456;

using TDraw = std::function<void(TPainters&)>;

// Page 240 x 200: SquareCount = CircleCount = 8, HexCount 2, HexRingCount 5.
struct TRedrawCase {
    const char* Name;
    TDesign Design;
    std::function<void(TFigure&)> Presses;
    TDraw Expected; // the shapes the rebuilt page shows, in the order drawn
};

TEST(Redraw, RebuildsTheShapesOfTheSequencerWindowsOfTheDesign) {
    const std::vector<TRedrawCase> cases = {
        {"box after a reset: ring 0", dkBox, [](TFigure&) {},
         [](TPainters& p) { p.DrawCircle(0); }},
        {"hexagons after a reset: every hexagon in use and ring 0", dkHex, [](TFigure&) {},
         [](TPainters& p) {
             // With HexCount 2, indices 0 and 1 are the whole set, so a reset hexagon window
             // starts full while the ring window starts with ring 0 alone.
             p.DrawHexagon(0, 10);
             p.DrawHexagon(1, 10);
             p.DrawCircle(0);
         }},
        {"triangles after a reset: ring 0 and pair 0", dkTri2, [](TFigure&) {},
         [](TPainters& p) {
             p.DrawCircle(0);
             p.DrawTriangles(0);
         }},
        {"bunch after a reset: ring 0", dkBunch, [](TFigure&) {},
         [](TPainters& p) { p.DrawCircle(0); }},
        {"box after three square and two circle presses", dkBox,
         [](TFigure& f) {
             // The square window is empty after a reset but the circle window already holds ring
             // 0, so three square presses show squares 0 to 2 and just two circle presses show
             // rings 0 to 2.
             f.AdvanceSquares();
             f.AdvanceSquares();
             f.AdvanceSquares();
             f.AdvanceCircles();
             f.AdvanceCircles();
         },
         [](TPainters& p) {
             p.DrawSquare(0);
             p.DrawSquare(1);
             p.DrawSquare(2);
             p.DrawCircle(0);
             p.DrawCircle(1);
             p.DrawCircle(2);
         }},
        {"triangles after two triangle presses", dkTri2,
         [](TFigure& f) {
             // Pair 0 is there from the reset, so two presses widen the window to pairs 0, 1 and
             // 2.
             f.AdvanceTriangles();
             f.AdvanceTriangles();
         },
         [](TPainters& p) {
             p.DrawCircle(0);
             p.DrawTriangles(0);
             p.DrawTriangles(1);
             p.DrawTriangles(2);
         }},
        {"bunch repaints no triangle pair", dkBunch,
         [](TFigure& f) {
             f.AdvanceTriangles();
             f.AdvanceTriangles();
             f.AdvanceSquares();
         },
         [](TPainters& p) {
             // The one square press shows as square 0, whereas the two triangle presses move the
             // figure's state without adding a shape to the rebuilt page.
             p.DrawSquare(0);
             p.DrawCircle(0);
         }},
        {"hexagons after two hexagon presses", dkHex,
         [](TFigure& f) {
             f.AdvanceHexagons();
             f.AdvanceHexagons();
         },
         // HexCount 2: the first press empties the window, the second makes it [0, 1)
         [](TPainters& p) {
             p.DrawHexagon(0, 10);
             p.DrawCircle(0);
         }},
    };
    for (const TRedrawCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage page(PageW, PageH, c.Design);
        TTestPage reference(PageW, PageH, c.Design);
        // A reversed figure would come out inverted, and the reference below has no inverting
        // step.
        page.Figure.Reversed = false;
        c.Presses(page.Figure);
        page.Fill(Garbage);
        reference.Fill(Garbage);

        Redraw(page.Canvas, page.Figure, page.Layout, page.PageColor);

        // The order matters: clearing wipes the fill inside the page rectangle and would wipe the
        // shapes too if it came after them, and the chrome goes on last, over whatever the shapes
        // left there.
        ClearPage(reference.Canvas, reference.Layout.PageRect, reference.PageColor);
        TPainters painters = reference.Painters();
        c.Expected(painters);
        DrawChrome(reference.Canvas, reference.Layout, reference.PageColor, raInvert);
        EXPECT_EQ(Difference(page, reference.Pixels, page.Pixels), "");
    }
}

// Reversal must invert exactly the pixels inside the page that are not chrome. Pixels outside the
// page and chrome pixels have to match the plain page unchanged.
TEST(Redraw, AReversedFigureShowsThePageInverted) {
    const std::vector<bool> chrome = ChromeMask(PageW, PageH);
    for (TDesign design : {dkBox, dkHex, dkTri2, dkBunch}) {
        SCOPED_TRACE(static_cast<int>(design));
        TTestPage plain(PageW, PageH, design);
        TTestPage reversed(PageW, PageH, design);
        plain.Figure.Reversed = false;
        reversed.Figure.Reversed = true;
        Redraw(plain.Canvas, plain.Figure, plain.Layout, plain.PageColor);
        Redraw(reversed.Canvas, reversed.Figure, reversed.Layout, reversed.PageColor);

        // Mismatches are counted and checked once per design, so a broken inversion gives one
        // failure instead of one for each wrong pixel.
        int wrong = 0;
        for (int y = 0; y < plain.Height; ++y) {
            for (int x = 0; x < plain.Width; ++x) {
                const std::size_t i = plain.IndexOf(x, y);
                const bool invert = plain.InPage(x, y) && !chrome[i];
                const std::uint32_t want = invert ? Inverted(plain.Pixels[i]) : plain.Pixels[i];
                wrong += reversed.Pixels[i] != want ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        // The loop only relates the two pages to each other and would still pass if both had a
        // wrong base colour. This pins one pixel of the reversed page to an absolute colour.
        EXPECT_EQ(reversed.At(5, 100), clWhite);
    }
}

// One tick drawn alone on a fresh page, so a case does not include the shapes of earlier ticks.
struct TStepCase {
    TDesign Design;
    int Tick;
    TDraw Expected;
};

// LastStep: 6 outside the hexagon design, 3 in it.
TEST(DesignStep, EachTickDrawsTheStepsOfItsDesignInOrder) {
    // The ticks include the first and last of a run, which goes from 1 to LastStep + 1: 1 to 7
    // outside the hexagon design, 1 to 4 in it.
    const std::vector<TStepCase> cases = {
        {dkBox, 1,
         [](TPainters& p) {
             p.DrawCircle(1);
             p.DrawSquare(1);
         }},
        {dkBox, 7,
         [](TPainters& p) {
             p.DrawCircle(7);
             p.DrawSquare(7);
         }},
        {dkHex, 1, [](TPainters& p) { p.DrawCircle(1); }},
        {dkHex, 2,
         [](TPainters& p) {
             // Hexagons join on even ticks only, at half the tick, wrapped by HexCount 2: tick 2
             // gives hexagon 1, and tick 4 gives 2, which wraps to hexagon 0.
             p.DrawCircle(2);
             p.DrawHexagon(1, 16);
         }},
        {dkHex, 3, [](TPainters& p) { p.DrawCircle(3); }},
        {dkHex, 4,
         [](TPainters& p) {
             p.DrawCircle(4);
             p.DrawHexagon(0, 16);
         }},
        {dkTri2, 1,
         [](TPainters& p) {
             // Triangle pairs run against the rings, at SquareCount minus the tick: 8 - 1 = 7
             // here, 8 - 7 = 1 on the last tick, and 8 - 2 = 6 for the bunch at tick 2.
             p.DrawTriangles(7);
             p.DrawCircle(1);
         }},
        {dkTri2, 7,
         [](TPainters& p) {
             p.DrawTriangles(1);
             p.DrawCircle(7);
         }},
        {dkBunch, 2,
         [](TPainters& p) {
             p.DrawTriangles(6);
             p.DrawSquare(2);
             p.DrawCircle(2);
         }},
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "design " << static_cast<int>(c.Design) << " tick " << c.Tick);
        TTestPage page(PageW, PageH, c.Design);
        TTestPage reference(PageW, PageH, c.Design);
        TPainters painters = page.Painters();
        DrawDesignStep(painters, page.Figure, c.Tick);
        TPainters expected = reference.Painters();
        c.Expected(expected);
        EXPECT_EQ(Difference(page, reference.Pixels, page.Pixels), "");
        // Guards against an empty pass: if neither the step nor the expected calls drew anything,
        // the comparison above would succeed on two untouched pages.
        EXPECT_FALSE(
            Difference(page, TTestPage(PageW, PageH, c.Design).Pixels, page.Pixels).empty());
    }
}

// A step must undo itself when drawn a second time. Each tick is drawn exactly twice, once per
// run, so the page has to return to its starting pixels even where shapes of different ticks
// cross.
TEST(DesignStep, ARunDrawnTwiceTakesTheDesignOffAgain) {
    for (TDesign design : {dkBox, dkHex, dkTri2, dkBunch}) {
        SCOPED_TRACE(static_cast<int>(design));
        TTestPage page(PageW, PageH, design);
        page.Figure.Reversed = false;
        Redraw(page.Canvas, page.Figure, page.Layout, page.PageColor);
        // Set after the rebuild, which would paint over it, and before the snapshot, so this
        // pixel's colour is part of what the second run has to restore.
        page.Canvas.SetPixel(page.Figure.Center.X, page.Figure.Center.Y, Palette[1]);
        const std::vector<std::uint32_t> before = page.Pixels;
        TPainters painters = page.Painters();
        // The bound is inclusive: LastStep 6 gives seven ticks and LastStep 3 gives four. Both
        // loops need the same range, or some tick would be drawn once and stay visible.
        for (int t = 1; t <= page.Figure.LastStep + 1; ++t) {
            DrawDesignStep(painters, page.Figure, t);
        }
        // Without this check, steps that draw nothing would also leave the page equal to the
        // snapshot.
        EXPECT_FALSE(Difference(page, before, page.Pixels).empty());
        for (int t = 1; t <= page.Figure.LastStep + 1; ++t) {
            DrawDesignStep(painters, page.Figure, t);
        }
        EXPECT_EQ(Difference(page, before, page.Pixels), "");
    }
}

} // namespace
