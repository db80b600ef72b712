#pragma once

#include <cstdint>
#include <vector>

// Which paint a span takes: the pen's (outline) or the brush's (interior).
enum TSpanPart : std::uint8_t { spOutline, spInterior };

// Device pixels [X0, X1) of row Y, already clipped.
struct TSpan {
    std::int32_t Y = 0;
    std::int32_t X0 = 0;
    std::int32_t X1 = 0;
    TSpanPart Part = spOutline;
};

using TSpanList = std::vector<TSpan>;
