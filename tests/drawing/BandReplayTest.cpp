/*
 * Checks that painting a figure in bands of rows gives what one whole repaint gives. Each case
 * builds two equal pages, prepares them alike, and runs Redraw on one and RedrawInBands on the
 * other. The pixels, the pen and brush, the clip and the damage bounds must then agree, so the
 * plain repaint serves as the reference.
 */
#include "DrawingFixture.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

#include <gtest/gtest.h>

namespace {

// Every window at its widest: all square steps the button reaches, all rings,
// all hexagons in use, all but one triangle pair.
void FillWindows(TFigure& f) {
    // The hexagon design has a ring count of its own; the other designs use CircleCount.
    const int rings = f.Design == dkHex ? f.HexRingCount : f.CircleCount;
    f.SquareDone = 4 * f.SquareCount - 1;
    f.CircleFrom = 0;
    f.CircleTo = rings;
    f.HexFrom = 0;
    f.HexTo = f.HexCount;
    f.TriFrom = 1;
    f.TriTo = f.SquareCount - 1;
}

struct TBandCase {
    TDesign Design;
    bool Reversed;
    int BandRows;
    int Scale;
    TRect Clip; // empty: the whole surface
};

TEST(RedrawInBands, GivesTheSamePixelsStateAndChangedAreaAsTheRepaint) {
    const TBandCase cases[] = {
        {dkBox, true, 1, 1, {}},
        {dkBox, false, 7, 1, {}},
        {dkHex, true, 16, 1, {}},
        {dkTri2, true, 33, 1, {}},
        {dkBunch, true, 64, 1, {}},
        {dkBunch, false, 1000, 1, {}},
        {dkHex, false, 5, 1, {13, 17, 190, 151}},
        {dkTri2, true, 3, 2, {}},
        {dkBox, true, 9, 2, {40, 41, 300, 290}},
        {dkBunch, true, 0, 1, {}},
        {dkBox, true, 8, 1, {50, 50, 50, 90}},
    };
    for (const TBandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << static_cast<int>(c.Design) << " rows "
                                        << c.BandRows << " scale " << c.Scale);
        // At scale 2 the surface holds the page at twice its size.
        const int pageW = c.Scale == 1 ? 240 : 120;
        const int pageH = c.Scale == 1 ? 200 : 100;
        TTestPage sequential(pageW, pageH, c.Design);
        TTestPage banded(pageW, pageH, c.Design);
        for (TTestPage* page : {&sequential, &banded}) {
            FillWindows(page->Figure);
            page->Figure.Reversed = c.Reversed;
            page->Canvas.SetScale(c.Scale);
            // Looks at the right edge, not at emptiness: {50, 50, 50, 90} has no width but is set
            // as a clip, while {} leaves the clip alone.
            if (c.Clip.Right > 0) {
                page->Canvas.SetClip(c.Clip);
            }
            // A background that shows any pixel only one of the two paints. The damage is dropped
            // afterwards so that the bounds compared below come from the redraw alone.
            page->Fill(0x123456);
            page->Canvas.DiscardDamage();
        }
        Redraw(sequential.Canvas, sequential.Figure, sequential.Layout, sequential.PageColor);
        // The row counts run from 0 to 1000, more than the page is high, and none may change the
        // result.
        RedrawInBands(banded.Canvas, banded.Figure, banded.Layout, banded.PageColor, c.BandRows);

        EXPECT_EQ(Difference(banded, sequential.Pixels, banded.Pixels), "");
        EXPECT_TRUE(StateOf(banded.Canvas) == StateOf(sequential.Canvas));
        EXPECT_EQ(banded.Canvas.Clip(), sequential.Canvas.Clip());
        EXPECT_EQ(banded.Canvas.TakeDamageBounds(), sequential.Canvas.TakeDamageBounds());
    }
}

} // namespace
