#pragma once

#include "Pen.h"
#include "Scale.h"
#include "Types.h"

#include <cstdint>

// What a drawing call reads besides its arguments: where it may draw (device
// pixels), with which pen and brush, at how many device pixels a logical one.
struct TPainterState {
    TRect Clip;
    TPen Pen;
    TBrush Brush;
    TScale Scale;
    friend bool operator==(const TPainterState&, const TPainterState&) = default;
};

// What a restore puts back of the state saved: all of it, or the clip alone,
// for drawing whose pen and brush are meant to outlast it.
enum TSaveParts : std::uint8_t { svAll, svClip };
