#pragma once

#include "canvas/Canvas.h"
#include "drawing/BandPool.h"
#include "drawing/Commands.h"
#include "figure/Figure.h"

// A page that the whole of a canvas shows, with the figure and page colour of
// the form on a page of that size: what a design's run builds there is what
// the form's page shows after the same commands.
class TShowPage {
  public:
    // Lays the page out on the canvas's surface (in logical pixels of its
    // scale) as a resize of the form does.
    explicit TShowPage(TCanvas& canvas, TBandPool& pool = TBandPool::Shared());

    // Colour pair `colour` (a swatch, 0 … 13), then design `design` chosen
    // and the page rebuilt for it, as the form's repaint does; the run's
    // ticks follow.
    void Begin(TDesign design, int colour);
    // One tick of the run; Ends once its last shape is drawn.
    TRunAfter Tick();
    // The colour reverse, and the flood erase of the stripe at `at`.
    void Reverse();
    bool Erase(TPoint at);

    [[nodiscard]] const TFigure& Figure() const { return Fig; }
    [[nodiscard]] TColor PageColor() const { return Color; }

  private:
    TCanvas& Cv;
    TBandPool& Pool;
    TFigure Fig;
    TColor Color = 0;
    int Tag = 0;
};

// A design's whole run on the canvas: the page as the form's shows it once
// the run has ended.
void RenderRun(TCanvas& canvas, TDesign design, int colour);
