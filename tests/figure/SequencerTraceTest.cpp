/*
 * Replays short press sequences against tables written out row by row, so a failure points at one
 * press and one counter. Sequencer bundles the member pointers of one shape kind, which lets a
 * single Replay drive circles, hexagons and triangles; squares have no window and get their own
 * loop. The figures are given their counts directly instead of computing a page. Those counts must
 * be set before the reset, since the start state depends on them.
 */
#include "figure/Figure.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace {

// One row of a trace: the index the press draws, then the state after it.
struct WindowRow {
    int drawn;
    int next;
    int from;
    int to;
    int phase;
};

// The fields and the advance method must belong to the same shape kind; the types are alike, so
// the compiler would accept a mix.
struct Sequencer {
    int TFigure::*next;
    int TFigure::*from;
    int TFigure::*to;
    int TFigure::*phase;
    void (TFigure::*advance)();
};

constexpr Sequencer Circles{&TFigure::CircleNext, &TFigure::CircleFrom, &TFigure::CircleTo,
                            &TFigure::CirclePhase, &TFigure::AdvanceCircles};
constexpr Sequencer Hexagons{&TFigure::HexNext, &TFigure::HexFrom, &TFigure::HexTo,
                             &TFigure::HexPhase, &TFigure::AdvanceHexagons};
constexpr Sequencer Triangles{&TFigure::TriNext, &TFigure::TriFrom, &TFigure::TriTo,
                              &TFigure::TriPhase, &TFigure::AdvanceTriangles};

void ExpectState(const TFigure& f, const Sequencer& s, const WindowRow& row) {
    EXPECT_EQ(f.*s.next, row.next);
    EXPECT_EQ(f.*s.from, row.from);
    EXPECT_EQ(f.*s.to, row.to);
    EXPECT_EQ(f.*s.phase, row.phase);
}

// Row 0 is the start state after the reset; every later row is one press.
template <std::size_t N> void Replay(TFigure& f, const Sequencer& s, const WindowRow (&rows)[N]) {
    f.ResetSequences();
    {
        SCOPED_TRACE("reset");
        ExpectState(f, s, rows[0]);
    }
    for (std::size_t press = 1; press < N; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        // Checks the index before the press, because a press draws the current next value and then
        // moves on. This also ties each row's first column to the next column of the row above.
        EXPECT_EQ(f.*s.next, rows[press].drawn);
        (f.*s.advance)();
        ExpectState(f, s, rows[press]);
    }
}

TEST(SequencerTrace, CirclesWithBoundFour) {
    // The window grows from 0 up to phase 4, then loses its lower end, and is empty at phase 0.
    const WindowRow rows[] = {
        {0, 1, 0, 1, 1}, {1, 2, 0, 2, 2}, {2, 3, 0, 3, 3}, {3, 0, 0, 4, 4}, {0, 1, 1, 4, 5},
        {1, 2, 2, 4, 6}, {2, 3, 3, 4, 7}, {3, 0, 0, 0, 0}, {0, 1, 0, 1, 1},
    };
    // The two figures swap the counts 4 and 9, so the same table passes only if the design picks
    // the right one.
    TFigure box;
    box.CircleCount = 4;
    box.HexRingCount = 9;
    Replay(box, Circles, rows);

    TFigure hex;
    hex.Design = dkHex;
    hex.CircleCount = 9;
    hex.HexRingCount = 4;
    Replay(hex, Circles, rows);
}

TEST(SequencerTrace, HexagonsWithBoundFour) {
    // In phases 0 to 3 the window is 0 to next, and in phases 4 to 7 it is next to 4. The reset
    // row is the exception: it has phase 5 and next 3 but a full window. Press 8 reaches phase 5
    // again with window 3 to 4, so the cycle returns to row 1 and not to row 0.
    const WindowRow rows[] = {
        {0, 3, 0, 4, 5}, {3, 0, 0, 4, 6}, {0, 1, 1, 4, 7}, {1, 2, 0, 2, 0}, {2, 3, 0, 3, 1},
        {3, 0, 0, 0, 2}, {0, 1, 0, 1, 3}, {1, 2, 2, 4, 4}, {2, 3, 3, 4, 5}, {3, 0, 0, 4, 6},
    };
    TFigure f;
    f.HexCount = 4;
    Replay(f, Hexagons, rows);
}

TEST(SequencerTrace, TrianglesWithSquareCountFive) {
    // Five squares give four triangles and five phases. The window is 0 to next, except in phase
    // 4, where it is next to 4: press 4 gives 1 to 4, but press 9 gives 2 to 4.
    const WindowRow rows[] = {
        {0, 1, 0, 1, 0}, {1, 2, 0, 2, 1}, {2, 3, 0, 3, 2}, {3, 0, 0, 0, 3},
        {0, 1, 1, 4, 4}, {1, 2, 0, 2, 0}, {2, 3, 0, 3, 1}, {3, 0, 0, 0, 2},
        {0, 1, 0, 1, 3}, {1, 2, 2, 4, 4}, {2, 3, 0, 3, 0},
    };
    TFigure f;
    f.SquareCount = 5;
    Replay(f, Triangles, rows);
}

TEST(SequencerTrace, SquaresWithSquareCountTwo) {
    struct Row {
        int drawn;
        int next;
        int done;
    };
    // At the wrap the two counters part: press 7 draws step 6 and leaves done at 7 while next goes
    // back to 1. Press 8 draws step 1 and brings done down to 2.
    const Row rows[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 5, 5},
                        {5, 6, 6}, {6, 1, 7}, {1, 2, 2}, {2, 3, 3}};
    TFigure f;
    f.SquareCount = 2;
    f.ResetSequences();
    EXPECT_EQ(f.SquareNext, 0);
    EXPECT_EQ(f.SquareDone, 0);
    int press = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "press " << ++press);
        EXPECT_EQ(f.SquareNext, row.drawn);
        f.AdvanceSquares();
        EXPECT_EQ(f.SquareNext, row.next);
        EXPECT_EQ(f.SquareDone, row.done);
    }
}

TEST(SequencerTrace, TwentyFourSquaresWrapAfterPress95) {
    TFigure f;
    f.SquareCount = 24;
    f.ResetSequences();
    for (int press = 1; press <= 94; ++press) {
        f.AdvanceSquares();
    }
    EXPECT_EQ(f.SquareNext, 94);
    f.AdvanceSquares();
    EXPECT_EQ(f.SquareDone, 95);
    EXPECT_EQ(f.SquareNext, 1);
    f.AdvanceSquares();
    EXPECT_EQ(f.SquareDone, 2);
    EXPECT_EQ(f.SquareNext, 2);
}

// The hexagon window after the first press: all hexagons in use stay in it
// from three on, while two leave it empty.
TEST(SequencerTrace, FirstHexagonPressWindow) {
    struct Case {
        int hexCount;
        int from;
        int to;
    };
    // The press moves the phase from count + 1 to count + 2. For two hexagons that is 4, which
    // wraps to 0 and gives the empty window; for three it is 5 of 6, still in the half where the
    // window runs from next to the count.
    const Case cases[] = {{2, 0, 0}, {3, 0, 3}, {9, 0, 9}, {25, 0, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HexCount = " << c.hexCount);
        TFigure f;
        f.HexCount = c.hexCount;
        f.ResetSequences();
        EXPECT_EQ(f.HexNext, c.hexCount - 1);
        f.AdvanceHexagons();
        EXPECT_EQ(f.HexNext, 0);
        EXPECT_EQ(f.HexFrom, c.from);
        EXPECT_EQ(f.HexTo, c.to);
    }
}

TEST(ResetSequences, SetsReversedAndTraceColoursFromThePen) {
    TFigure f;
    f.Reversed = false;
    f.PenIndex = 4;
    f.SquareTraceIndex = 0;
    f.CircleTraceIndex = 0;
    f.ResetSequences();
    EXPECT_TRUE(f.Reversed);
    EXPECT_EQ(f.SquareTraceIndex, 8);
    EXPECT_EQ(f.CircleTraceIndex, 13);

    // The second pen shows that a reset works the traces out again and does not keep the earlier
    // pair.
    f.PenIndex = 7;
    f.ResetSequences();
    EXPECT_EQ(f.SquareTraceIndex, 9);
    EXPECT_EQ(f.CircleTraceIndex, 6);
}

// A reset after presses restores every start window, whatever was drawn.
TEST(ResetSequences, RestoresStartStateAfterPresses) {
    TFigure f;
    f.CircleCount = f.SquareCount = 24;
    f.HexCount = 9;
    f.ResetSequences();
    for (int i = 0; i < 7; ++i) {
        f.AdvanceCircles();
        f.AdvanceSquares();
        f.AdvanceHexagons();
        f.AdvanceTriangles();
    }
    f.ResetSequences();
    EXPECT_EQ(f.CircleNext, 1);
    EXPECT_EQ(f.CircleFrom, 0);
    EXPECT_EQ(f.CircleTo, 1);
    EXPECT_EQ(f.CirclePhase, 1);
    EXPECT_EQ(f.SquareNext, 0);
    EXPECT_EQ(f.SquareDone, 0);
    EXPECT_EQ(f.HexNext, 8);
    EXPECT_EQ(f.HexFrom, 0);
    EXPECT_EQ(f.HexTo, 9);
    EXPECT_EQ(f.HexPhase, 10);
    EXPECT_EQ(f.TriNext, 1);
    EXPECT_EQ(f.TriFrom, 0);
    EXPECT_EQ(f.TriTo, 1);
    EXPECT_EQ(f.TriPhase, 0);
}

} // namespace
