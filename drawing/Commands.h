#pragma once

#include "canvas/Canvas.h"
#include "canvas/PageMemory.h"
#include "drawing/BandPool.h"
#include "figure/Figure.h"
#include "figure/Layout.h"

#include <cstdint>

// What the form's commands do to the figure and the canvas, below any front
// end: the form, the screensaver and the picture of a whole run play these
// same rules, so a design is the same wherever it is shown.

// The page of a given size alone, with the column's chrome beyond its right
// edge (off a surface of exactly that size).
[[nodiscard]] TPageLayout PageOfSize(int width, int height);

// The last tick of a design's run on the figure's page.
[[nodiscard]] int LastStepOf(const TFigure& figure, TDesign design);

// Choosing a design sets it and its run's length; the chooser resets the
// sequences when it closes, and then the box design starts with the colours
// the right way round.
void SetDesign(TFigure& figure, TDesign design);
void DesignChosen(TFigure& figure);
// The three in the order the chooser takes them.
void ChooseDesign(TFigure& figure, TDesign design);

// A colour pair: the page takes swatch `index`, the pen its partner, and the
// traces follow the pen. Returns the new page colour, which the caller gives
// its page (the form repaints on it).
[[nodiscard]] TColor TakeColourPair(TFigure& figure, TCanvas& canvas, int index);

// One tick of the design animation: tick `tag + 1` is drawn. The run goes on
// until the tick after the design's last step has been drawn; then the count
// starts again from zero.
enum class TRunAfter : std::uint8_t { GoesOn, Ends };
struct TRunTick {
    int Tag = 0;
    TRunAfter After = TRunAfter::GoesOn;
};
TRunTick TickDesignRun(TCanvas& canvas, const TFigure& figure, int tag, TBandPool& pool);
