/*
 * Checks the shape painters by comparing whole pixel buffers, using the fact that inverting and
 * XOR-ing undo themselves when repeated. Some tests draw a shape or a full cycle of steps again
 * and expect the earlier page back; others draw the same outline on a second page with plain
 * canvas calls and expect equal buffers. The last one feeds indices that have no built shape and
 * expects neither pixels nor canvas state to change. Fresh pages keep the cases apart, except in
 * that last test, where nothing should be drawn.
 */
#include "DrawingFixture.h"
#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

constexpr int PageW = 240;
constexpr int PageH = 200;

// Page 240 x 200: centre (120, 100), SquareCount 8, SquareRect (32, 12, 208, 188),
// hexagons 0 … 3 built, HexCount 2, HexRingCount 5.
struct TTwiceCase {
    const char* Name;
    TDesign Design;
    std::function<void(TPainters&)> Draw;
};

// Gives the shapes under test a mixed background, so that a painter which overwrites pixels
// instead of inverting them cannot restore it by luck.
void DrawBackground(TPainters& p) {
    p.DrawCircle(1);
    p.DrawTriangles(2);
    p.DrawHexagon(1, 10);
    p.DrawSquare(2);
}

TEST(Painters, EachPainterDrawnTwiceRestoresThePageButTheCentrePixel) {
    const std::vector<TTwiceCase> cases = {
        {"ring 0", dkBox, [](TPainters& p) { p.DrawCircle(0); }},
        {"ring 5", dkBox, [](TPainters& p) { p.DrawCircle(5); }},
        {"ring 12 beyond the surface", dkTri2, [](TPainters& p) { p.DrawCircle(12); }},
        {"hex ring 3", dkHex, [](TPainters& p) { p.DrawCircle(3); }},
        {"square 0", dkBox, [](TPainters& p) { p.DrawSquare(0); }},
        {"square 3", dkBox, [](TPainters& p) { p.DrawSquare(3); }},
        {"flat rectangle 8", dkBox, [](TPainters& p) { p.DrawSquare(8); }},
        {"flat rectangle 10", dkBox, [](TPainters& p) { p.DrawSquare(10); }},
        {"square 18", dkBox, [](TPainters& p) { p.DrawSquare(18); }},
        {"flat rectangle 26", dkBox, [](TPainters& p) { p.DrawSquare(26); }},
        {"square 0 with trace", dkBunch, [](TPainters& p) { p.DrawSquare(0); }},
        {"square 5 with trace", dkBunch, [](TPainters& p) { p.DrawSquare(5); }},
        {"triangles 0", dkTri2, [](TPainters& p) { p.DrawTriangles(0); }},
        {"triangles 1", dkTri2, [](TPainters& p) { p.DrawTriangles(1); }},
        {"triangles 7", dkBunch, [](TPainters& p) { p.DrawTriangles(7); }},
        {"hexagon 0 at 10", dkHex, [](TPainters& p) { p.DrawHexagon(0, 10); }},
        {"hexagon 1 at 16", dkHex, [](TPainters& p) { p.DrawHexagon(1, 16); }},
        {"hexagon 3 at 10", dkBox, [](TPainters& p) { p.DrawHexagon(3, 10); }},
    };
    for (const TTwiceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage page(PageW, PageH, c.Design);
        TPainters p = page.Painters();
        DrawBackground(p);
        // A ring sets the centre pixel to red outright, which a second drawing does not undo.
        // Setting it before the snapshot makes that write change nothing, so the buffers can be
        // compared in full.
        page.Canvas.SetPixel(page.Figure.Center.X, page.Figure.Center.Y, Palette[1]);
        const std::vector<std::uint32_t> before = page.Pixels;

        c.Draw(p);
        // Without this, a painter that draws nothing would pass the restore check below. Even ring
        // 12, with radius 11 * 13 = 143, still shows near the page corners, which lie about 156
        // from the centre.
        EXPECT_FALSE(Difference(page, before, page.Pixels).empty()) << "the shape drew nothing";
        // This must hold after a single drawing too. The two triangles of a pair meet at the
        // centre and both invert it, which cancels out; flat rectangle 8 has strokes on rows 81 to
        // 97 and 102 to 118 and so misses row 100.
        EXPECT_EQ(page.At(page.Figure.Center.X, page.Figure.Center.Y), Palette[1]);
        c.Draw(p);
        EXPECT_EQ(Difference(page, before, page.Pixels), "");
    }
}

// The pixels one hexagon inverts on an otherwise blank page, as ascending indices.
std::vector<std::size_t> CoverageOf(int j, int width) {
    TTestPage page(PageW, PageH, dkHex);
    const std::vector<std::uint32_t> blank = page.Pixels;
    page.Painters().DrawHexagon(j, width);
    return Changed(blank, page.Pixels);
}

TEST(Painters, HexagonsOfWidths10And16DoNotCancel) {
    for (int j : {0, 2}) {
        SCOPED_TRACE(j);
        const std::vector<std::size_t> narrow = CoverageOf(j, 10);
        const std::vector<std::size_t> wide = CoverageOf(j, 16);
        std::vector<std::size_t> band;
        // A pixel covered by both strokes is inverted twice and returns to black, so what remains
        // is the set covered by exactly one of them. The algorithm needs sorted input, which
        // Changed delivers.
        std::set_symmetric_difference(narrow.begin(), narrow.end(), wide.begin(), wide.end(),
                                      std::back_inserter(band));
        // An empty band would mean that both widths cover the same pixels, and the comparison
        // below would then accept a blank page.
        ASSERT_FALSE(band.empty());

        TTestPage page(PageW, PageH, dkHex);
        const std::vector<std::uint32_t> blank = page.Pixels;
        page.Painters().DrawHexagon(j, 10);
        page.Painters().DrawHexagon(j, 16);
        EXPECT_EQ(Changed(blank, page.Pixels), band);
    }
}

struct TSquareCase {
    int Step;
    TDesign Design;
    // The box as passed to Rectangle, before the pen widens it. Right and bottom are exclusive:
    // with Right at 175 the outline's last column is 174.
    TRect Expected;
    bool Trace;
};

// The reference: the rectangle drawn with a 17-pixel inverting pen, and the
// one-pixel XOR trace where the design has one.
void DrawReferenceSquare(TTestPage& page, const TRect& r, bool trace) {
    TCanvas& cv = page.Canvas;
    cv.Brush.SetStyle(bsClear);
    cv.Pen.Mode = pmNot;
    cv.Pen.Width = 17;
    cv.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    if (trace) {
        // The trace reuses the same box, so it runs along the middle of the 17-pixel stroke.
        // XOR-ed over inverted pixels, its colour on a black page is white XOR the trace colour.
        cv.Pen.Width = 1;
        cv.Pen.Mode = pmXor;
        cv.Pen.Color = Palette[page.Figure.SquareTraceIndex];
        cv.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
}

TEST(Painters, SquareStepsDrawTheSquaresAndFlatRectanglesOfTheirRange) {
    // SquareCount n = 8, SquareStep s = 11, centre (120, 100).
    const std::vector<TSquareCase> cases = {
        {0, dkBox, {32, 12, 208, 188}, false},
        {3, dkBox, {65, 45, 175, 155}, false},
        {3, dkBunch, {65, 45, 175, 155}, true},
        {8, dkBox, {120 - 22, 100 - 11, 120 + 22, 100 + 11}, false},    // 2s by s
        {9, dkBox, {120 - 55, 100 - 11, 120 + 55, 100 + 11}, false},    // 5s by s
        {11, dkBunch, {120 - 77, 100 - 33, 120 + 77, 100 + 33}, false}, // 7s by 3s
        {19, dkBunch, {65, 45, 175, 155}, false},                       // square 3, no trace
        {24, dkBox, {120 - 22, 100 - 11, 120 + 22, 100 + 11}, false},
        {25, dkBunch, {120 - 55, 100 - 11, 120 + 55, 100 + 11}, false},
    };
    for (const TSquareCase& c : cases) {
        SCOPED_TRACE(c.Step);
        TTestPage page(PageW, PageH, c.Design);
        // The reference has the same design, so that its layout, figure and trace colour match the
        // page under test.
        TTestPage reference(PageW, PageH, c.Design);
        page.Painters().DrawSquare(c.Step);
        DrawReferenceSquare(reference, c.Expected, c.Trace);
        EXPECT_EQ(Difference(page, reference.Pixels, page.Pixels), "");
    }
}

TEST(Painters, TrianglePairsAreTwoPolylinesFromTheSquareSidesToTheCentre) {
    struct TCase {
        int Pair;
        int Width;
        // Distance from the sides of SquareRect, 11 per pair: pair 6 is inset by 66.
        int Inset;
    };
    for (const TCase c : {TCase{0, 18, 0}, TCase{1, 18, 11}, TCase{2, 16, 22}, TCase{6, 16, 66}}) {
        SCOPED_TRACE(c.Pair);
        TTestPage page(PageW, PageH, dkTri2);
        TTestPage reference(PageW, PageH, dkTri2);
        page.Painters().DrawTriangles(c.Pair);

        // Pair 1 gives the corners (43, 23) and (197, 177).
        const int l = 32 + c.Inset;
        const int r = 208 - c.Inset;
        const int t = 12 + c.Inset;
        const int b = 188 - c.Inset;
        const TPoint centre{120, 100};
        // The first point is repeated at the end, because a polyline does not close itself.
        const TPoint left[] = {{l, t}, {l, b}, centre, {l, t}};
        const TPoint right[] = {{r, t}, {r, b}, centre, {r, t}};
        // Only the width is set; the inverting mode comes from the canvas's rest state. Where the
        // two triangles overlap at the centre, the reference therefore cancels out just as the
        // painter must.
        reference.Canvas.Pen.Width = c.Width;
        reference.Canvas.Polyline(left);
        reference.Canvas.Polyline(right);
        EXPECT_EQ(Difference(page, reference.Pixels, page.Pixels), "");
    }
}

// Everything a full cycle of square steps leaves: nothing, or in the bunch
// design the traces of the shrinking squares.
TEST(Painters, AFullCycleOfSquareStepsRestoresThePageButTheBunchTraces) {
    for (TDesign design : {dkBox, dkBunch}) {
        SCOPED_TRACE(static_cast<int>(design));
        TTestPage page(PageW, PageH, design);
        TTestPage reference(PageW, PageH, design);
        // A ring on both pages gives the squares something to cross, so restoring is tested on
        // more than plain black.
        page.Painters().DrawCircle(3);
        reference.Painters().DrawCircle(3);
        const std::vector<std::uint32_t> before = page.Pixels;

        const int n = page.Figure.SquareCount;
        // The shapes repeat after 2n steps, so 4n = 32 steps invert each one twice and the strokes
        // vanish. The traces belong to the first n steps only, are XOR-ed once and stay.
        for (int k = 0; k < 4 * n; ++k) {
            page.Painters().DrawSquare(k);
        }
        if (design == dkBunch) {
            TCanvas& cv = reference.Canvas;
            cv.Pen.Width = 1;
            cv.Pen.Mode = pmXor;
            cv.Pen.Color = Palette[reference.Figure.SquareTraceIndex];
            const TRect& sq = reference.Figure.SquareRect;
            for (int k = 0; k < n; ++k) {
                // With a step of 11 the insets run from 0 to 77; the last trace has the box (109,
                // 89, 131, 111).
                const int d = k * reference.Figure.SquareStep;
                cv.Rectangle(sq.Left + d, sq.Top + d, sq.Right - d, sq.Bottom - d);
            }
            // Makes sure the traces really remain, rather than both pages being equally bare.
            EXPECT_FALSE(Difference(page, before, page.Pixels).empty());
        }
        EXPECT_EQ(Difference(page, reference.Pixels, page.Pixels), "");
    }
}

// Indices that name no built hexagon or ring draw nothing and leave the pen
// and brush alone: on a tiny page, and for entries left over from a larger one.
TEST(Painters, HexagonAndHexRingIndicesOutOfRangeDrawNothing) {
    TTestPage tiny(60, 40, dkHex); // centre y 20: only hexagon 0 and rings 0, 1 are built
    // The case for hexagon -1 depends on this: a page this small leaves a negative count, and a
    // sequence that starts from it hands the painter a negative index.
    ASSERT_EQ(tiny.Figure.HexCount, -1);

    TTestPage shrunk(PageW, 600, dkHex); // hexagons 0 … 11 built, then a page of centre y 100
    // Only the centre moves; the surface stays 600 high. The recomputation, in the constructor's
    // order, builds fewer entries and leaves the old ones behind in the tables, where an index
    // check against the table size alone would still accept them.
    shrunk.Figure.Center = {120, 100};
    shrunk.Figure.ComputeSquares();
    shrunk.Figure.ComputeHexagons();
    shrunk.Figure.ResetSequences();

    struct TCase {
        const char* Name;
        // A pointer, because test pages cannot be copied. Both pages outlive the list of cases.
        TTestPage* Page;
        std::function<void(TPainters&)> Draw;
    };
    // INT_MAX and INT_MIN catch a range check that does arithmetic on the index first, since
    // signed overflow is undefined. The two ticks reach the painters through DrawDesignStep, with
    // step numbers that only the larger page had.
    const std::vector<TCase> cases = {
        {"hexagon -1 (HexNext after a tiny reset)", &tiny,
         [](TPainters& p) { p.DrawHexagon(-1, 10); }},
        {"hexagon -2", &tiny, [](TPainters& p) { p.DrawHexagon(-2, 10); }},
        {"hexagon 1 of a tiny page", &tiny, [](TPainters& p) { p.DrawHexagon(1, 16); }},
        {"hexagon 27", &tiny, [](TPainters& p) { p.DrawHexagon(27, 16); }},
        {"hexagon INT_MAX", &tiny, [](TPainters& p) { p.DrawHexagon(INT_MAX, 10); }},
        {"hexagon INT_MIN", &tiny, [](TPainters& p) { p.DrawHexagon(INT_MIN, 10); }},
        {"ring 2 of a tiny page", &tiny, [](TPainters& p) { p.DrawCircle(2); }},
        {"ring -1", &tiny, [](TPainters& p) { p.DrawCircle(-1); }},
        {"ring 54", &tiny, [](TPainters& p) { p.DrawCircle(54); }},
        {"ring INT_MAX", &tiny, [](TPainters& p) { p.DrawCircle(INT_MAX); }},
        {"left-over hexagon 5", &shrunk, [](TPainters& p) { p.DrawHexagon(5, 16); }},
        {"left-over ring 10", &shrunk, [](TPainters& p) { p.DrawCircle(10); }},
        {"carried-over tick 40", &shrunk,
         [&shrunk](TPainters& p) { DrawDesignStep(p, shrunk.Figure, 40); }},
        {"carried-over tick 13", &shrunk,
         [&shrunk](TPainters& p) { DrawDesignStep(p, shrunk.Figure, 13); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage& page = *c.Page;
        // A width of 3 and a solid brush differ from the rest state, so a painter that sets up its
        // pen or brush before rejecting the index is noticed even though no pixel changes.
        page.Canvas.Pen.Width = 3;
        page.Canvas.Pen.Color = Palette[9];
        page.Canvas.Brush.SetColor(Palette[4]);
        const TCanvasState state = StateOf(page.Canvas);
        // Taken anew for each case, so a stray drawing in one does not make the following ones
        // fail as well.
        const std::vector<std::uint32_t> before = page.Pixels;
        TPainters p = page.Painters();
        c.Draw(p);
        EXPECT_EQ(Difference(page, before, page.Pixels), "");
        EXPECT_TRUE(StateOf(page.Canvas) == state);
    }

    // The entries that a tiny page does build are drawn.
    const std::vector<std::uint32_t> blank = tiny.Pixels;
    // The counterpart to the cases above: painters that refused every index would pass them all.
    // Ring 1 and hexagon 0 are within what the tiny page builds.
    tiny.Painters().DrawCircle(1);
    tiny.Painters().DrawHexagon(0, 10);
    EXPECT_FALSE(Difference(tiny, blank, tiny.Pixels).empty());
}

} // namespace
