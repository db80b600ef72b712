#include "figure/Figure.h"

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
    if (CircleNext > a - 2) {
        CircleNext = -1;
    }
    CircleNext = CircleNext + 1;
    CirclePhase = CirclePhase + 1;
    if (CirclePhase > 2 * a - 1) {
        CirclePhase = 0;
    }
    if (CirclePhase < a) {
        CircleFrom = 0;
        CircleTo = CircleNext;
    } else {
        CircleFrom = CircleNext;
        CircleTo = a;
    }
}

void TFigure::AdvanceSquares() {
    SquareNext = SquareNext + 1;
    SquareDone = SquareNext;
    if (SquareNext == 4 * SquareCount - 1) {
        SquareNext = 1;
    }
}

void TFigure::AdvanceHexagons() {
    if (HexNext > HexCount - 2) {
        HexNext = -1;
    }
    HexNext = HexNext + 1;
    HexPhase = HexPhase + 1;
    if (HexPhase > 2 * HexCount - 1) {
        HexPhase = 0;
    }
    if (HexPhase < HexCount) {
        HexFrom = 0;
        HexTo = HexNext;
    } else {
        HexFrom = HexNext;
        HexTo = HexCount;
    }
}

void TFigure::AdvanceTriangles() {
    const int t = SquareCount - 1;
    if (TriNext > t - 2) {
        TriNext = -1;
    }
    TriNext = TriNext + 1;
    TriPhase = TriPhase + 1;
    if (TriPhase > t) {
        TriPhase = 0;
    }
    if (TriPhase < t) {
        TriFrom = 0;
        TriTo = TriNext;
    } else {
        TriFrom = TriNext;
        TriTo = t;
    }
}
