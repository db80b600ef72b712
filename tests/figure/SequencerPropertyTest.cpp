/*
 * Drives the four shape sequencers of a figure with random presses and compares their counters
 * with closed formulas. Checker keeps its own press counts beside the figure: Press advances one
 * sequencer and proves that the other three stood still, then CheckAll derives phase, next index
 * and window bounds from the counts. Failures collect as text in a log, which the test reads after
 * each press so that the message can name the page height, design and press. The bounds must be
 * computed and the design set before a Checker is built, because its constructor resets the figure
 * and sizes its ring model from them. Two further tests pin down which count bounds the circles
 * and the triangles.
 */
#include "figure/Figure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Long random press sequences on pages of many sizes, in every design, each
// checked against an independent model of what the presses since the last
// reset must have produced.
namespace {

// The first four values must stay 0 to 3 in this order, because the random test casts roll % 4 to
// this type.
enum TKind { skCircles, skSquares, skHexagons, skTriangles, skReset };

// Holds copies of the counters, so the state before a press survives the press. The window arrays
// are in the order next, from, to, phase.
struct Snapshot {
    int circles[4];
    int squares[2];
    int hexagons[4];
    int triangles[4];

    explicit Snapshot(const TFigure& f)
        : circles{f.CircleNext, f.CircleFrom, f.CircleTo, f.CirclePhase}, squares{f.SquareNext,
                                                                                  f.SquareDone},
          hexagons{f.HexNext, f.HexFrom, f.HexTo, f.HexPhase}, triangles{f.TriNext, f.TriFrom,
                                                                         f.TriTo, f.TriPhase} {}
};

bool Same(const int* a, const int* b, int n) {
    for (int i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Remainder that is never negative for a positive m, unlike the built-in operator: Mod(-2, 4) is
// 2, where -2 % 4 is -2.
int Mod(int x, int m) {
    return ((x % m) + m) % m;
}

class Checker {
  public:
    explicit Checker(TFigure& f) : F(f) { Reset(); }

    // Puts the figure and the model back to the start together. RingOdd gets at least one element
    // even when the bound is zero, so that ring 0 can be marked: the start window already contains
    // it before the first press.
    void Reset() {
        F.ResetSequences();
        CirclePresses = SquarePresses = HexPresses = TriPresses = 0;
        SquareWrapped = false;
        RingOdd.assign(static_cast<std::size_t>(std::max(CircleBound(), 1)), false);
        RingOdd[0] = true;
    }

    void Press(TKind kind) {
        const Snapshot before(F);
        switch (kind) {
        case skCircles:
            // The flip has to come before the advance, since CircleNext names the ring this press
            // draws. Below a bound of 2 the model makes no claim about the start index, so it is
            // not used as a subscript.
            if (CircleBound() >= 2) {
                RingOdd[static_cast<std::size_t>(F.CircleNext)].flip();
            }
            F.AdvanceCircles();
            ++CirclePresses;
            break;
        case skSquares:
            F.AdvanceSquares();
            ++SquarePresses;
            // Latches at the first press after which the next step no longer equals the press
            // count, and stays set until a reset. CheckSquares then judges whether that press was
            // the right one.
            SquareWrapped = SquareWrapped || F.SquareNext != SquarePresses;
            break;
        case skHexagons:
            F.AdvanceHexagons();
            ++HexPresses;
            break;
        case skTriangles:
            F.AdvanceTriangles();
            ++TriPresses;
            break;
        case skReset:
            Reset();
            return;
        }
        const Snapshot after(F);
        // The sequencers must be independent: a press may change only the counters of its own
        // kind.
        Expect(kind == skCircles || Same(before.circles, after.circles, 4), "circles moved");
        Expect(kind == skSquares || Same(before.squares, after.squares, 2), "squares moved");
        Expect(kind == skHexagons || Same(before.hexagons, after.hexagons, 4), "hexagons moved");
        Expect(kind == skTriangles || Same(before.triangles, after.triangles, 4),
               "triangles moved");
    }

    void CheckAll() {
        CheckCircles();
        CheckSquares();
        CheckHexagons();
        CheckTriangles();
        CheckHexReads();
    }

    std::string Errors() const { return Log.str(); }

  private:
    TFigure& F;
    int CirclePresses = 0;
    int SquarePresses = 0;
    int HexPresses = 0;
    int TriPresses = 0;
    bool SquareWrapped = false;
    std::vector<bool> RingOdd;
    std::ostringstream Log;

    // Read afresh at each call, so the bound follows Design. Changing the design without a reset
    // would leave RingOdd at the old size.
    int CircleBound() const { return F.Design == dkHex ? F.HexRingCount : F.CircleCount; }

    void Expect(bool ok, const char* what) {
        if (!ok) {
            Log << what << "; ";
        }
    }

    static bool WindowInside(int from, int to, int bound) {
        return 0 <= from && from <= to && to <= bound;
    }

    void CheckCircles() {
        const int a = CircleBound();
        if (a < 2) {
            Expect(CirclePresses == 0 || F.CircleNext == 0, "small circle bound: next not 0");
            return;
        }
        // The phase starts at 1 and runs through twice the bound. With a bound of 4, three presses
        // give phase 4 and next 0, and seven give phase 0.
        Expect(F.CirclePhase == Mod(1 + CirclePresses, 2 * a), "circle phase");
        Expect(F.CircleNext == F.CirclePhase % a, "circle next != phase mod a");
        Expect(WindowInside(F.CircleFrom, F.CircleTo, a), "circle window outside bound");
        for (int k = 0; k < a; ++k) {
            const bool inWindow = F.CircleFrom <= k && k < F.CircleTo;
            // Drawing a ring a second time takes it out again. With a bound of 4, four presses
            // draw 1, 2, 3 and 0; ring 0 has then been drawn twice, counting the start, and the
            // window is 1 up to but not including 4.
            Expect(inWindow == RingOdd[static_cast<std::size_t>(k)],
                   "circle window != rings drawn an odd number of times");
        }
    }

    void CheckSquares() {
        const int s = F.SquareCount;
        if (s <= 0) {
            Expect(F.SquareNext == SquarePresses && F.SquareDone == SquarePresses,
                   "squares without wrap");
            return;
        }
        // Before the wrap both counters simply equal the press count. With two squares that holds
        // through press 6, and press 7 has to wrap.
        if (!SquareWrapped) {
            Expect(F.SquareDone == SquarePresses, "square done != presses before wrap");
            Expect(F.SquareNext == SquarePresses, "square next != presses before wrap");
            Expect(SquarePresses <= 4 * s - 2, "square wrap came late");
            return;
        }
        const int wrapPress = 4 * s - 1;
        Expect(SquarePresses >= wrapPress, "square wrap came early");
        // From the wrap on the presses cycle through steps 1 … 4s - 2.
        Expect(F.SquareNext == 1 + Mod(SquarePresses - wrapPress, wrapPress - 1),
               "square next after wrap");
        Expect(F.SquareDone == (F.SquareNext == 1 ? wrapPress : F.SquareNext),
               "square done after wrap");
    }

    void CheckHexagons() {
        const int h = F.HexCount;
        if (h < 2) {
            Expect(HexPresses == 0 || F.HexNext == 0, "small hex bound: next not 0");
            return;
        }
        // The phase starts one past the count, half a cycle ahead of the circles. With four
        // hexagons the start is phase 5 and next 3; after three presses the phase is 0 and next is
        // Mod(-2, 4) = 2.
        Expect(F.HexPhase == Mod(h + 1 + HexPresses, 2 * h), "hex phase");
        Expect(F.HexNext == Mod(F.HexPhase - 2, h), "hex next != (phase - 2) mod count");
        Expect(WindowInside(F.HexFrom, F.HexTo, h), "hex window outside bound");
    }

    void CheckTriangles() {
        const int t = F.SquareCount - 1;
        if (t < 2) {
            Expect(TriPresses == 0 || F.TriNext == 0, "small triangle bound: next not 0");
            return;
        }
        // Phase and next index have different periods, t + 1 and t, so they drift apart and the
        // same phase meets different triangles.
        Expect(F.TriPhase == TriPresses % (t + 1), "triangle phase");
        Expect(F.TriNext == (TriPresses + 1) % t, "triangle next");
        Expect(WindowInside(F.TriFrom, F.TriTo, t), "triangle window outside bound");
    }

    // What the painters would read in the hexagon design: the next shapes
    // (once a press has moved them off the start value) and every window entry.
    void CheckHexReads() {
        if (F.Design != dkHex) {
            return;
        }
        Expect(F.HexRingInRange(F.CircleNext), "next ring not in range");
        for (int k = F.CircleFrom; k < F.CircleTo; ++k) {
            Expect(F.HexRingInRange(k), "windowed ring not in range");
        }
        // With no hexagons counted, the start value must be reported as out of range, but one
        // press moves next to 0, which must be readable.
        if (HexPresses > 0 || F.HexCount >= 1) {
            Expect(F.HexInRange(F.HexNext), "next hexagon not in range");
        } else {
            Expect(!F.HexInRange(F.HexNext), "tiny page start hexagon reported in range");
        }
        for (int j = F.HexFrom; j < F.HexTo; ++j) {
            Expect(F.HexInRange(j), "windowed hexagon not in range");
        }
    }
};

// Takes each height from 0 to 80, where the counts are small and the special cases for bounds
// below 2 apply, then samples every eleventh height up to 774.
std::vector<int> CentreHeights() {
    std::vector<int> ys;
    for (int y = 0; y <= 80; ++y) {
        ys.push_back(y);
    }
    for (int y = 81; y <= 780; y += 11) {
        ys.push_back(y);
    }
    return ys;
}

TEST(SequencerProperties, HoldOverRandomPressesForEveryPageAndDesign) {
    // The fixed seed makes a failing press number repeatable with the same standard library.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> kinds(0, 99);
    const TDesign designs[] = {dkBox, dkHex, dkTri2, dkBunch};
    for (const int y : CentreHeights()) {
        for (const TDesign design : designs) {
            TFigure f;
            f.Center = {400, y};
            f.ComputeSquares();
            f.ComputeHexagons();
            f.Design = design;
            Checker checker(f);
            checker.CheckAll();
            for (int press = 1; press <= 1500; ++press) {
                const int roll = kinds(random);
                // A reset now and then, so that each bound runs from many starts.
                checker.Press(roll == 0 ? skReset : static_cast<TKind>(roll % 4));
                checker.CheckAll();
                const std::string errors = checker.Errors();
                ASSERT_TRUE(errors.empty()) << "Center.Y = " << y << ", design " << design
                                            << ", press " << press << ": " << errors;
            }
        }
    }
}

// The circle bound follows the design: in the hexagon design the rings wrap at
// the hexagon ring count, elsewhere at the circle count.
TEST(SequencerProperties, CircleBoundFollowsDesign) {
    struct Case {
        TDesign design;
        int wrapsAt;
    };
    const Case cases[] = {{dkBox, 24}, {dkHex, 19}, {dkTri2, 24}, {dkBunch, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << c.design);
        TFigure f;
        f.Center = {248, 283};
        f.ComputeSquares();
        f.ComputeHexagons();
        f.Design = c.design;
        f.ResetSequences();
        int highestNext = 0;
        int highestPhase = 0;
        // Four times the bound is two full phase cycles, so both maxima are reached: 23 and 47 for
        // a bound of 24, 18 and 37 for 19.
        for (int press = 0; press < 4 * c.wrapsAt; ++press) {
            f.AdvanceCircles();
            highestNext = std::max(highestNext, f.CircleNext);
            highestPhase = std::max(highestPhase, f.CirclePhase);
        }
        EXPECT_EQ(highestNext, c.wrapsAt - 1);
        EXPECT_EQ(highestPhase, 2 * c.wrapsAt - 1);
    }
}

TEST(SequencerProperties, TrianglesTakeTheirBoundFromTheSquares) {
    TFigure f;
    f.SquareCount = 24;
    // The circle and hexagon counts are small decoys: a triangle bound taken from either would
    // wrap far too early.
    f.CircleCount = 3;
    f.HexCount = 2;
    f.ResetSequences();
    int highestNext = 0;
    int highestPhase = 0;
    // With 24 squares the triangle bound is 23, so next repeats every 23 presses and the phase
    // every 24. After 24 * 23 = 552 presses both are back at their start values together.
    for (int press = 0; press < 24 * 23; ++press) {
        f.AdvanceTriangles();
        highestNext = std::max(highestNext, f.TriNext);
        highestPhase = std::max(highestPhase, f.TriPhase);
    }
    EXPECT_EQ(highestNext, 22);
    EXPECT_EQ(highestPhase, 23);
    EXPECT_EQ(f.TriNext, 1);
    EXPECT_EQ(f.TriPhase, 0);
    EXPECT_EQ(f.TriFrom, 0);
    EXPECT_EQ(f.TriTo, 1);
}

} // namespace
