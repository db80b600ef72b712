/*
 * Derives the squares, hexagon corners and ring radii from Center, which must be set first. Counts
 * come from integer division of Center.Y, so a partial step is dropped. ComputeHexagons fills the
 * tables through StoreHexagon and keeps the number built in HexBuilt, the bound of both range
 * checks.
 */
#include "figure/Figure.h"

namespace {

constexpr int HexSpacing = 26;
constexpr int HexHalfSpacing = HexSpacing / 2;
constexpr int HexMaxN = 26;
// 1/sqrt(3) to nine places; the rounding of the corners depends on exactly this value.
constexpr double HexFactor = HexSpacing * 0.577350269;

int Truncated(double x) {
    return static_cast<int>(x);
}

} // namespace

double TFigure::RoundOff(double x) {
    if (x > 0) {
        x = x + 0.5;
    }
    if (x < 0) {
        x = x - 0.5;
    }
    return x;
}

void TFigure::ComputeSquares() {
    SquareStep = 11;
    // With Center.Y = 300 this gives 300 / 11 - 1 = 26 and d = 286, so the square's top lies at
    // 14.
    SquareCount = Center.Y / SquareStep - 1;
    const int d = SquareStep * SquareCount;
    SquareRect = {Center.X - d, Center.Y - d, Center.X + d, Center.Y + d};
    CircleStep = SquareStep;
    CircleCount = Center.Y / CircleStep - 1;
}

void TFigure::StoreHexagon(int i) {
    const int r = HexSpacing * (i + 1);
    const int a = Truncated(RoundOff((i + 1) * HexFactor));
    // Rounded on its own rather than taken as 2 * a: at i = 26, a is 405 but b is 811.
    const int b = Truncated(RoundOff((i + 1) * (2.0 * HexFactor)));
    const int x = Center.X;
    const int y = Center.Y;
    const int first = 7 * i;
    const int ring = 2 * i;
    TPoint* p = &HexPoints[first];
    p[0] = {x + b, y};
    p[1] = {x + a, y + r};
    p[2] = {x - a, y + r};
    p[3] = {x - b, y};
    p[4] = {x - a, y - r};
    p[5] = {x + a, y - r};
    p[6] = {x + b, y};
    HexRadii[ring] = r - HexHalfSpacing - 1;
    HexRadii[ring + 1] = r - 1;
}

void TFigure::ComputeHexagons() {
    int n = Center.Y / HexSpacing;
    if (n > HexMaxN) {
        n = HexMaxN;
    }
    // A negative centre gives a negative n and builds nothing.
    HexBuilt = n < 0 ? 0 : n + 1;
    for (int i = 0; i < HexBuilt; ++i) {
        StoreHexagon(i);
    }
    // The sequencers run over fewer shapes than are stored: n = 11 builds 12 hexagons and 24
    // radii, but counts 10 and 21.
    HexCount = n - 1;
    HexRingCount = 2 * n - 1;
}

bool TFigure::HexInRange(int j) const {
    return j >= 0 && j < HexBuilt;
}

bool TFigure::HexRingInRange(int k) const {
    return k >= 0 && k < 2 * HexBuilt;
}
