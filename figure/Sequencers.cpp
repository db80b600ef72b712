#include "figure/Figure.h"

namespace {

// A sequencer's window over `count` shapes. Next steps 0 … count - 1 round
// and Phase 0 … period - 1 round; while Phase < count the window is the
// shapes before Next, [0, Next), after that the shapes from Next on,
// [Next, count).
struct TWindow {
    int& Next;
    int& From;
    int& To;
    int& Phase;
};

void AdvanceWindow(TWindow w, int count, int period) {
    if (w.Next > count - 2) {
        w.Next = -1;
    }
    w.Next = w.Next + 1;
    w.Phase = w.Phase + 1;
    if (w.Phase > period - 1) {
        w.Phase = 0;
    }
    if (w.Phase < count) {
        w.From = 0;
        w.To = w.Next;
    } else {
        w.From = w.Next;
        w.To = count;
    }
}

} // namespace

void TFigure::ResetSequences() {
    Reversed = true;
    ChooseTraceColors();
    SquareNext = 0;
    SquareDone = 0;
    CircleNext = 1;
    CircleFrom = 0;
    CircleTo = 1;
    CirclePhase = 1;
    HexNext = HexCount - 1;
    HexFrom = 0;
    HexTo = HexCount;
    HexPhase = HexCount + 1;
    TriNext = 1;
    TriFrom = 0;
    TriTo = 1;
    TriPhase = 0;
}

void TFigure::AdvanceCircles() {
    const int a = Design == dkHex ? HexRingCount : CircleCount;
    AdvanceWindow({CircleNext, CircleFrom, CircleTo, CirclePhase}, a, 2 * a);
}

void TFigure::AdvanceSquares() {
    SquareNext = SquareNext + 1;
    SquareDone = SquareNext;
    if (SquareNext == 4 * SquareCount - 1) {
        SquareNext = 1;
    }
}

void TFigure::AdvanceHexagons() {
    AdvanceWindow({HexNext, HexFrom, HexTo, HexPhase}, HexCount, 2 * HexCount);
}

// Unlike the rings and hexagons, the triangles' phase runs only one past their
// count, so their window shrinks for a single step of each round.
void TFigure::AdvanceTriangles() {
    const int t = SquareCount - 1;
    AdvanceWindow({TriNext, TriFrom, TriTo, TriPhase}, t, t + 1);
}
