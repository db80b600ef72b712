#pragma once

#include "Rasterize.h"
#include "Types.h"

#include <array>
#include <cstdint>
#include <span>

class TCanvas;

enum TCallKind : std::uint8_t {
    ckRectangle,
    ckRoundRect,
    ckEllipse,
    ckPolyline,
    ckSetPixel,
    ckFloodFill
};

// One drawing call as it was made, in logical pixels: its arguments in order
// (a colour as its TColor value); a polyline has its points instead.
struct TShapeCall {
    TCallKind Kind = ckRectangle;
    std::array<std::int64_t, 6> Values{};
    std::uint8_t Count = 0;
    std::span<const TPoint> Points;
    [[nodiscard]] std::span<const std::int64_t> Args() const { return {Values.data(), Count}; }
};

// Sees the calls made on one canvas from outside it (a log of the calls, a
// capture of the spans they cover), with the canvas as each call finds it.
// Calls made on the canvas's siblings, on other threads, are not seen.
class TCallSink {
  public:
    // Told of each call from Rectangle to FloodFill before it draws anything.
    // For a shape (Rectangle to Polyline) it may answer a row sink, which is
    // given the shape's rows in place of the surface; nullptr paints as usual.
    virtual TRowSink* Called(const TShapeCall& call, const TCanvas& canvas) = 0;

  protected:
    TCallSink() = default;
    ~TCallSink() = default;
    TCallSink(const TCallSink&) = default;
    TCallSink& operator=(const TCallSink&) = default;
};
