#pragma once

#include "canvas/Canvas.h"
#include "figure/Figure.h"

#include <cstdint>

// What the next action goes on from, besides the page's pixels: the figure's
// state (step counters, colours, Reversed, the design), the page colour, the
// canvas's pen and brush, and FormBits: what the form shows round the page,
// in bits of the form's own choosing (which panels show, the cursor, whether
// the page is blank).
struct TPageState {
    TFigure Figure;
    TColor PageColor = 0;
    TPen Pen;
    TBrush Brush;
    std::uint32_t FormBits = 0;

    friend bool operator==(const TPageState&, const TPageState&) = default;
};
