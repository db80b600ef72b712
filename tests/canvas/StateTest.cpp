#include "TestSurface.h"

#include <gtest/gtest.h>

// The painter state's stack: what a restore puts back, in which order, and
// the clip a logical rectangle narrows to.

namespace {

TPainterState Changed() {
    TPainterState s{{3, 4, 9, 8}, {pmXor, 5, 0x00123456}, {}, 3};
    s.Brush.SetStyle(bsClear);
    return s;
}

TEST(PainterState, RestorePutsBackWhatItWasSavedWithInReverseOrder) {
    TGuardedSurface page(40, 30);
    TCanvas c(page.Surface());
    c.Pen = {pmNot, 2, 0x00ff0000};
    c.Brush.SetColor(0x0000ff00);
    c.SetScale(2);
    const TPainterState first = c.State();

    c.Save();
    c.SetState(Changed());
    const TPainterState second = c.State();
    EXPECT_EQ(second, Changed());
    c.Save(svClip);
    c.SetState(first);
    c.SetClip({0, 0, 1, 1});
    c.Pen.Width = 9;

    c.Restore();
    // Only the clip comes back: the pen, brush and scale of the drawing stay.
    EXPECT_EQ(c.Clip(), second.Clip);
    EXPECT_EQ(c.Pen.Width, 9);
    EXPECT_EQ(c.Brush, first.Brush);
    EXPECT_EQ(c.Scale(), first.Scale);
    c.Restore();
    EXPECT_EQ(c.State(), first);
    // Nothing left to restore: the state stays as it is.
    c.Pen.Width = 4;
    c.Restore();
    EXPECT_EQ(c.Pen.Width, 4);
}

TEST(PainterState, TheGuardRestoresOnLeavingItsScope) {
    TGuardedSurface page(40, 30);
    TCanvas c(page.Surface());
    const TPainterState before = c.State();
    {
        const TCanvasSave saved(c);
        c.SetState(Changed());
        {
            const TCanvasSave clipOnly(c, svClip);
            c.ClipTo({0, 0, 2, 2});
            c.Pen.Mode = pmCopy;
        }
        EXPECT_EQ(c.Clip(), Changed().Clip);
        EXPECT_EQ(c.Pen.Mode, pmCopy);
    }
    EXPECT_EQ(c.State(), before);
}

// A state put in force or restored never reaches beyond the surface, even one
// saved on a larger surface.
TEST(PainterState, ItsClipIsCutToTheSurface) {
    TGuardedSurface large(40, 30);
    TGuardedSurface small(10, 6);
    TCanvas c(large.Surface());
    c.Save();
    c.SetSurface(small.Surface());
    c.Restore();
    EXPECT_EQ(c.Clip(), (TRect{0, 0, 10, 6}));
    c.SetState({{-5, -5, 50, 50}, {}, {}, 9});
    EXPECT_EQ(c.Clip(), (TRect{0, 0, 10, 6}));
    EXPECT_EQ(c.Scale(), 4);
}

struct TClipToCase {
    const char* Name;
    int Scale;
    TRect Before; // device pixels
    TRect Logical;
    TRect After; // device pixels
};

TEST(PainterState, ClipToNarrowsTheClipByALogicalRectangle) {
    const TClipToCase cases[] = {
        {"inside, scale 1", 1, {0, 0, 40, 30}, {5, 6, 20, 25}, {5, 6, 20, 25}},
        {"scale 2 doubles it", 2, {0, 0, 40, 30}, {5, 6, 10, 12}, {10, 12, 20, 24}},
        {"cut to the clip in force", 2, {12, 0, 40, 20}, {5, 6, 30, 30}, {12, 12, 40, 20}},
        {"apart from the clip: empty", 1, {0, 0, 10, 10}, {20, 20, 30, 30}, {}},
        {"far off: no overflow", 4, {0, 0, 40, 30}, {-(1 << 30), 2, 1 << 30, 3}, {0, 8, 40, 12}},
    };
    for (const TClipToCase& k : cases) {
        TGuardedSurface page(40, 30);
        TCanvas c(page.Surface());
        c.SetScale(k.Scale);
        c.SetClip(k.Before);
        c.ClipTo(k.Logical);
        EXPECT_EQ(c.Clip(), k.After) << k.Name;
        // Nothing is drawn outside it.
        c.Pen = {pmCopy, 1, clBlack};
        c.Brush.SetColor(clBlack);
        c.Rectangle(-10, -10, 100, 100);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool in = x >= k.After.Left && x < k.After.Right && y >= k.After.Top &&
                                y < k.After.Bottom;
                ASSERT_EQ(page.At(x, y), in ? 0xff000000u : 0xffffffffu)
                    << k.Name << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
