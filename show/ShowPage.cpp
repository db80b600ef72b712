/*
 * Keeps the figure, page colour and run position for one canvas and hands them to the drawing
 * commands. The constructor sizes the figure to the surface, Begin repaints the page for a design,
 * and Tick then advances the run. Begin comes before Tick, because it puts the run back to its
 * start.
 */
#include "show/ShowPage.h"

#include "drawing/Page.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

TShowPage::TShowPage(TCanvas& canvas, TBandPool& pool) : Cv(canvas), Pool(pool) {
    const TSurface& s = canvas.Surface();
    // The client page whose device pixels fit the surface at the canvas's scale.
    const TScale scale = canvas.Scale();
    // Assigns only the layout part of the figure; the squares, hexagons and sequences are computed
    // from it afterwards.
    static_cast<TPageLayout&>(Fig) = PageOfSize(static_cast<int>(scale.ClientBefore(s.Width)),
                                                static_cast<int>(scale.ClientBefore(s.Height)));
    Fig.ComputeSquares();
    Fig.ComputeHexagons();
    Fig.ResetSequences();
    SetDesign(Fig, dkBox);
    Cv.Pen.Color = Palette[5];
    Cv.Pen.Mode = pmNot;
    Cv.Brush.SetStyle(bsClear);
}

void TShowPage::Begin(TDesign design, int colour) {
    Color = TakeColourPair(Fig, Cv, colour);
    Cv.Brush.SetColor(Color);
    ChooseDesign(Fig, design);
    Cv.ResetClip();
    RedrawInBands(Cv, Fig, Fig, Color, RepaintBandRows, Pool);
    Tag = 0;
}

TRunAfter TShowPage::Tick() {
    const TRunTick tick = TickDesignRun(Cv, Fig, Tag, Pool);
    // The position returned by one tick is where the next one starts.
    Tag = tick.Tag;
    return tick.After;
}

void TShowPage::Reverse() {
    ReverseColors(Cv, Fig, Fig, Color);
}

bool TShowPage::Erase(TPoint at) {
    return FloodErase(Cv, Fig, Color, at);
}

void RenderRun(TCanvas& canvas, TDesign design, int colour) {
    TShowPage page(canvas);
    page.Begin(design, colour);
    // The body is empty because the condition does the drawing.
    while (page.Tick() == TRunAfter::GoesOn) {
    }
}
