#pragma once

#include "canvas/Canvas.h"
#include "figure/Figure.h"
#include "figure/Layout.h"

#include <cstdint>

enum TReverseArea : std::uint8_t {
    raLeave,  // the block right of the colour-reverse label keeps what it shows
    raInvert, // the block is inverted once more at the end
};

// Fills the page with the page colour (its one-pixel outline takes the pen
// colour in force). Leaves pmNot, width 1, clear brush.
void ClearPage(TCanvas& canvas, const TRect& page, TColor pageColor);

// Frames, palette backdrop and swatches in pmCopy, then optionally the
// reverse-area block in pmNot. Leaves pmNot, width 1, white pen, solid brush
// in the page colour.
void DrawChrome(TCanvas& canvas, const TPageLayout& layout, TColor pageColor,
                TReverseArea reverseArea);

// One rectangle over the right part of the colour-reverse area, in the canvas
// state in force (at its call sites pmNot with a solid brush: an inversion).
void FrameReverseArea(TCanvas& canvas, const TPageLayout& layout);

// Inverts every pixel of the page rectangle: brush colour := page colour
// (which makes the brush solid), then a rectangle in the pen mode and width in
// force. The first paint uses it as it stands; the colour reverse and the
// repaint set width 1 first.
void InvertPageRect(TCanvas& canvas, const TRect& page, TColor pageColor);

// The colour reverse: inverts the page at once, toggles figure.Reversed and
// paints the chrome again, leaving the reverse-area block as it was.
void ReverseColors(TCanvas& canvas, TFigure& figure, const TPageLayout& layout, TColor pageColor);

// The flood erase at a click: every pixel connected to `at` through pixels not
// of the page colour takes the page colour (from a point on the page, only
// inside the page rectangle, so a stripe never runs into the controls), then
// the chrome is painted again (without the reverse-area block). Returns
// whether anything was filled.
bool FloodErase(TCanvas& canvas, const TPageLayout& layout, TColor pageColor, TPoint at);
