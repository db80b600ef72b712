#pragma once

#include "canvas/Canvas.h"
#include "canvas/Spans.h"
#include "probe/SinkScope.h"

#include <cstdint>
#include <span>

// Span capture: the spans a shape call covers, taken in place of painting
// them, so that the rasterizer can be measured apart from the painting and
// the spans painted later. While a capture lives, the shape calls of its
// canvas (Rectangle to Polyline) append their spans to `out`, already
// clipped, and paint nothing; pixel writes and fills paint as usual. The
// canvas's call sink comes back when it ends.
class TSpanCapture final : public TCallSink, public TRowSink {
  public:
    TSpanCapture(TCanvas& canvas, TSpanList& out) : Out(out), Installed(canvas, *this) {}

    TRowSink* Called(const TShapeCall& call, const TCanvas& canvas) override;
    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override;

  private:
    TSpanList& Out;
    bool Interior = false; // whether the call in hand paints its interior
    TSinkScope Installed;
};

// The spans of whatever `draw` does to the canvas, which keeps its pixels.
template <typename Draw> TSpanList CaptureSpans(TCanvas& canvas, Draw&& draw) {
    TSpanList spans;
    const TSpanCapture capture(canvas, spans);
    draw(canvas);
    return spans;
}

// Paints spans on the canvas with the pen and brush in force, through the
// span routine of its own calls; spans captured under another clip are cut to
// the clip in force.
void PaintSpans(TCanvas& canvas, std::span<const TSpan> spans);
