#pragma once

#include "canvas/Canvas.h"
#include "drawing/BandPool.h"
#include "drawing/Bands.h"
#include "drawing/Page.h"
#include "figure/Figure.h"

// Rebuilds the page from the figure's state: a blank page, the shapes that the
// sequencer windows of the design hold, the inversion of the page when
// Reversed, and the chrome with the reverse-area block inverted.
//
// It does not start the design animation: the caller enables its timer right
// after, so the animation draws the rest of the design over this page.
void Redraw(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout, TColor pageColor);

// The same repaint, to the pixel and to the pen and brush it leaves, drawn
// band by band (DrawInBands): every call of the repaint is replayed, in the
// same order, into one band of about `bandRows` device rows at a time. A band stays in
// the cache while every shape crosses it, where drawing shape after shape
// streams the whole page through the cache for each large shape.
// Rows per band that measured best at 3840 x 2160 (about 1 MB of page a band).
inline constexpr int RepaintBandRows = 64;

// The bands are spread over the threads of `pool` (TBandPool::Shared() when
// none is given), each thread drawing whole bands; the pixels, the pen and
// brush left, the changes the canvas holds and the tiles its watcher sees are
// those of one thread.
void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows);
void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows, TBandPool& pool);
