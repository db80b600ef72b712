#pragma once

#include "canvas/Types.h"
#include "figure/Layout.h"

#include <cstdint>

// The design on show.
enum TDesign : std::uint8_t { dkBox = 0, dkHex = 1, dkTri2 = 2, dkBunch = 3 };

// Room for the largest build of ComputeHexagons (N = 26: 27 hexagons, 54 radii),
// so it always fits; readers ask HexInRange / HexRingInRange before they read.
inline constexpr int HexPointsCapacity = 27 * 7;
inline constexpr int HexRadiiCapacity = 54;

// The state of the current design, its geometry and its step sequencers, on
// the page that the last layout set out (PageRect, Center, PaletteOrigin,
// SwatchPos and the rest of TPageLayout). Every field starts at zero, as a
// freshly created form's do.
struct TFigure : TPageLayout {
    TDesign Design = dkBox;
    int LastStep = 0;

    bool Reversed = false;
    int PenIndex = 0;
    int SquareTraceIndex = 0;
    int CircleTraceIndex = 0;

    TRect SquareRect;
    int SquareStep = 0;
    int SquareCount = 0;
    int SquareNext = 0;
    int SquareDone = 0;

    int CircleStep = 0;
    int CircleCount = 0;
    int CircleNext = 0;
    int CircleFrom = 0;
    int CircleTo = 0;
    int CirclePhase = 0;

    int HexCount = 0;
    int HexNext = 0;
    int HexFrom = 0;
    int HexTo = 0;
    int HexPhase = 0;
    int HexRingCount = 0;
    int HexRadii[HexRadiiCapacity] = {};
    TPoint HexPoints[HexPointsCapacity];

    int TriNext = 0;
    int TriFrom = 0;
    int TriTo = 0;
    int TriPhase = 0;

    // Geometry from Center.
    static double RoundOff(double x);
    void ComputeSquares();
    void ComputeHexagons();

    // Sequencers.
    void ResetSequences();
    void AdvanceCircles();
    void AdvanceSquares();
    void AdvanceHexagons();
    void AdvanceTriangles();

    // Trace colour indices from PenIndex.
    void ChooseTraceColors();

    // Whether hexagon j / ring k of the hexagon design was filled by the last
    // ComputeHexagons; painters draw nothing for indices out of range.
    // Hexagons 0 … N and radii 0 … 2N + 1 of the last build are in range;
    // before the first build nothing is, and stale entries of an earlier,
    // larger page never are.
    [[nodiscard]] bool HexInRange(int j) const;
    [[nodiscard]] bool HexRingInRange(int k) const;

    friend bool operator==(const TFigure&, const TFigure&) = default;

  private:
    // Hexagons written by the last ComputeHexagons (N + 1), zero before it runs:
    // HexCount alone cannot tell a fresh figure from a one-hexagon page.
    int HexBuilt = 0;

    void StoreHexagon(int i);
};
