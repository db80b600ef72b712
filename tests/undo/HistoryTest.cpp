// The undo history on a real canvas: each kind of drawing taken back to the
// pixel and done again, the state handed back each way, and what makes the
// history forget.
#include "undo/History.h"

#include "tests/canvas/TestSurface.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Puts n where a test can read it back: the tests look at Figure.CircleNext to tell which of
// several states Undo or Redo handed over.
TPageState StateNumbered(int n) {
    TPageState s;
    s.Figure.CircleNext = n;
    s.FormBits = static_cast<std::uint32_t>(n);
    return s;
}

// Page stands before Canvas because members are built in that order and Canvas is made from Page's
// surface. The page starts as noise, so a pixel put back wrongly is likely to show.
class HistoryTest : public ::testing::Test {
  protected:
    HistoryTest() : Page(100, 70), Canvas(Page.Surface()) { Page.FillRandom(1); }

    // Something drawn over most of the page, different for each n.
    void Draw(int n) {
        // The pen inverts what lies below it, so a second Draw with the same n gives the old page
        // back. Keep n below 30: the box runs from n to 60 - n in height, which is 20 to 40 for n
        // = 20 and nothing at 30.
        Canvas.Pen = {pmNot, 3, clBlack};
        Canvas.Ellipse(n, n, 90 - n, 60 - n);
    }

    TGuardedSurface Page;
    TCanvas Canvas;
};

} // namespace

// Each case runs on the same noise with a history of its own. Undo must return the state given to
// Begin (1), and Redo the state given to Undo (2), so each call trades the caller's present state
// for the stored one.
TEST_F(HistoryTest, EachDrawingCallIsTakenBackToThePixelAndDoneAgain) {
    struct Case {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
    };
    const Case cases[] = {
        {"rectangle",
         [](TCanvas& c) {
             c.Pen = {pmNot, 1, clBlack};
             c.Rectangle(5, 5, 60, 40);
         }},
        {"filled ellipse",
         [](TCanvas& c) {
             c.Pen = {pmCopy, 1, clWhite};
             c.Brush.SetColor(0x00ff00);
             // The ellipse reaches past the left, right and bottom edges of the 100 by 70 page, so
             // undo is also tried on a clipped shape.
             c.Ellipse(-20, 10, 130, 90);
         }},
        {"wide polyline",
         [](TCanvas& c) {
             c.Pen = {pmXor, 9, 0x123456};
             const std::array<TPoint, 3> points{{{0, 0}, {99, 35}, {10, 69}}};
             c.Polyline(points);
         }},
        {"pixel", [](TCanvas& c) { c.SetPixel(99, 69, 0xabcdef); }},
        {"flood fill",
         [](TCanvas& c) {
             c.Brush.SetColor(0x0000ff);
             c.FloodFill(50, 35, 0x0000ff);
         }},
        {"erase",
         [](TCanvas& c) {
             c.EraseOutside({10, 10, 40, 40}, 0xff808080u);
         }},
        {"at scale 3",
         [](TCanvas& c) {
             c.SetScale(3);
             c.Pen = {pmNot, 2, clBlack};
             c.RoundRect(2, 2, 30, 20, 6, 6);
             c.SetScale(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.FillRandom(7);
        TUndoHistory history(Canvas);
        const auto before = Page.Pixels();
        history.Begin(StateNumbered(1));
        c.Draw(Canvas);
        const auto after = Page.Pixels();
        // A case that drew nothing would pass the comparisons below without testing them, so it
        // stops here.
        ASSERT_NE(after, before);
        (void)Canvas.TakeDamage();

        const std::optional<TPageState> back = history.Undo(StateNumbered(2));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Figure.CircleNext, 1);
        EXPECT_EQ(Page.Pixels(), before);
        EXPECT_FALSE(Canvas.TakeDamage().empty()); // the next flush shows it

        const std::optional<TPageState> again = history.Redo(StateNumbered(3));
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Figure.CircleNext, 2);
        EXPECT_EQ(Page.Pixels(), after);
        EXPECT_TRUE(Page.GuardIntact());
    }
}

// pages[n] is the page after action n, and pages[0] the one before the first. Undoing action n
// therefore has to show pages[n - 1].
TEST_F(HistoryTest, ActionsAreTakenBackLastFirstAndANewOneDropsWhatWasUndone) {
    TUndoHistory history(Canvas);
    std::vector<std::vector<std::uint32_t>> pages{Page.Pixels()};
    for (int n = 1; n <= 4; ++n) {
        history.Begin(StateNumbered(n));
        Draw(n);
        pages.push_back(Page.Pixels());
    }
    for (int n = 4; n >= 2; --n) {
        ASSERT_EQ(history.Undo(StateNumbered(n + 1))->Figure.CircleNext, n);
        EXPECT_EQ(Page.Pixels(), pages[static_cast<std::size_t>(n - 1)]);
    }
    // Actions 4, 3 and 2 are undone by now. Redo brings back action 2 with state 3, the one passed
    // in when it was undone, which leaves actions 1 and 2 to undo and 3 and 4 to redo.
    ASSERT_EQ(history.Redo(StateNumbered(2))->Figure.CircleNext, 3);
    EXPECT_EQ(Page.Pixels(), pages[2]);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(history.RedoCount(), 2u);

    // The new action takes the place of the undone 3 and 4: nothing is left to redo, and the count
    // goes from 2 to 3.
    history.Begin(StateNumbered(3));
    Draw(9);
    EXPECT_FALSE(history.Redo(StateNumbered(10)).has_value());
    EXPECT_EQ(history.UndoCount(), 3u);
    ASSERT_TRUE(history.Undo(StateNumbered(10)).has_value());
    EXPECT_EQ(Page.Pixels(), pages[2]);
}

TEST_F(HistoryTest, AnActionThatChangesNothingIsNotKeptButAChangeOfStateAloneIs) {
    TUndoHistory history(Canvas);
    history.Begin(StateNumbered(1));
    Draw(5);
    history.Begin(StateNumbered(2));
    Draw(6);
    Draw(6); // drawn twice with the inverting pen: the page as it was
    // Begin also closes the action before it. That one ended with the same pixels and the same
    // state 2 it began with, so only the first action counts.
    history.Begin(StateNumbered(2));
    EXPECT_EQ(history.UndoCount(), 1u);

    // The open action changed the state, not the page.
    const auto page = Page.Pixels();
    ASSERT_EQ(history.Undo(StateNumbered(3))->Figure.CircleNext, 2);
    EXPECT_EQ(Page.Pixels(), page);
    EXPECT_EQ(history.UndoCount(), 1u);

    // Nothing done since the undo: what was undone can still be done again.
    history.Begin(StateNumbered(2));
    EXPECT_EQ(history.Redo(StateNumbered(2))->Figure.CircleNext, 3);
}

// Three actions and one undo leave something on both sides of the history, so the test sees undo
// and redo emptied alike. The refused calls must not touch either page.
TEST_F(HistoryTest, AChangeOutsideAnyActionOrANewSurfaceForgetsEverything) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
    };
    // The same size as Page, so the size alone cannot tell the two surfaces apart.
    TGuardedSurface other(100, 70, 0xff0000ffu);
    const Case cases[] = {
        {"drawn after an undo", [this] { Draw(20); }},
        {"erased after an undo", [this] { Canvas.EraseOutside({}, 0xff000000u); }},
        {"another surface", [this, &other] { Canvas.SetSurface(other.Surface()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The last case leaves the canvas on the other surface, so each round starts by going back
        // to Page, before its history is made.
        Canvas.SetSurface(Page.Surface());
        TUndoHistory history(Canvas);
        for (int n = 1; n <= 3; ++n) {
            history.Begin(StateNumbered(n));
            Draw(n);
        }
        ASSERT_TRUE(history.Undo(StateNumbered(4)).has_value());
        c.Change();
        const auto page = Page.Pixels();
        const auto otherPage = other.Pixels();
        EXPECT_FALSE(history.Undo(StateNumbered(5)).has_value());
        EXPECT_FALSE(history.Redo(StateNumbered(5)).has_value());
        EXPECT_EQ(Page.Pixels(), page);
        EXPECT_EQ(other.Pixels(), otherPage);
        EXPECT_TRUE(other.GuardIntact());
    }
}

TEST_F(HistoryTest, TheOldestActionsGoFirstWhenTheLimitsAreReached) {
    TUndoHistory history(Canvas, {.Actions = 3, .Bytes = std::size_t{1} << 30});
    std::vector<std::vector<std::uint32_t>> pages{Page.Pixels()};
    for (int n = 1; n <= 5; ++n) {
        history.Begin(StateNumbered(n));
        Draw(n);
        pages.push_back(Page.Pixels());
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    while (history.Undo(StateNumbered(0)).has_value()) {
    }
    // Of five actions the last three were kept, so undoing them all ends at the page before action
    // 3, which is pages[2].
    EXPECT_EQ(Page.Pixels(), pages[2]);

    // Noise packs to its full size: a few tiles of it fill the budget.
    const std::size_t budget = std::size_t{5} * 4096;
    TUndoHistory small(Canvas, {.Actions = 100, .Bytes = budget});
    for (int n = 0; n < 12; ++n) {
        small.Begin(StateNumbered(n));
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 32; ++y) {
                // Each action fills one block of 32 by 32 pixels, 4096 bytes at four bytes a
                // pixel, and goes round three blocks. The values depend on n, so a block visited
                // again really changes.
                Canvas.SetPixel(x + 32 * (n % 3), y, static_cast<TColor>(n * 7919 + x * 31 + y));
            }
        }
        EXPECT_LE(small.Bytes(), budget);
    }
    small.Begin(StateNumbered(12));
    EXPECT_GE(small.UndoCount(), 2u);
    EXPECT_LT(small.UndoCount(), 12u);
}

// The 12 tiles of noise come to 49152 bytes, over the budget of 32768. The small first action is
// forgotten along with the big one, and the refused undo leaves the page alone.
TEST_F(HistoryTest, AnActionTooBigToKeepLeavesNothingToUndo) {
    TUndoHistory history(Canvas, {.Actions = 100, .Bytes = std::size_t{8} * 4096});
    history.Begin(StateNumbered(1));
    Draw(1);
    history.Begin(StateNumbered(2));
    Page.FillRandom(3);
    Canvas.EraseOutside({}, 0xff000000u); // every one of its 12 tiles
    history.Begin(StateNumbered(3));
    const auto page = Page.Pixels();
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_FALSE(history.Undo(StateNumbered(3)).has_value());
    EXPECT_EQ(Page.Pixels(), page);
}
