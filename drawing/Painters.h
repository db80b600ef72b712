#pragma once

#include "canvas/Canvas.h"
#include "figure/Figure.h"

// The four shape painters of a design. Each draws its main shape in the pen
// mode in force (pmNot at rest), so drawing the same shape twice takes it off
// again; the one-pixel traces are XOR-ed and drawn twice cancel as well.
// Nothing they draw leaves the figure's PageRect: on a page taller than it is
// wide the outer shapes would otherwise run over the control column.
//
// What each leaves on the canvas:
//   DrawCircle     pmNot, width 1, pen Palette[PenIndex], clear brush
//   DrawSquare     pmNot, width 17 (1 after a trace), clear brush
//   DrawTriangles  width 18 (pairs 0 and 1) or 16, brush untouched
//   DrawHexagon    width `width`, brush untouched
//
// Indices that name nothing in the hexagon tables (a ring of the hexagon
// design outside HexRingInRange, a hexagon outside HexInRange) draw nothing
// and leave the canvas state untouched, so no table is ever read out of range.
class TPainters {
  public:
    TPainters(const TFigure& figure, TCanvas& canvas) : Fig(figure), Cv(canvas) {}

    void DrawCircle(int k);
    void DrawSquare(int k);
    void DrawTriangles(int k);
    void DrawHexagon(int j, int width);

  private:
    const TFigure& Fig;
    TCanvas& Cv;

    [[nodiscard]] TRect SquareOfStep(int k) const;
};
