/*
 * Takes a shape's rows as spans by naming the capture itself as the row sink; PaintSpans later
 * puts such a list on a canvas.
 */
#include "probe/SpanCapture.h"

// A polyline has no interior, whatever the brush.
TRowSink* TSpanCapture::Called(const TShapeCall& call, const TCanvas& canvas) {
    // Kept for the Row calls that follow, which carry neither shape nor brush.
    Interior = call.Kind != ckPolyline && canvas.Brush.Style() == bsSolid;
    return this;
}

void TSpanCapture::Row(std::int32_t y, std::span<const TInterval> outline,
                       std::span<const TInterval> interior) {
    for (const TInterval& r : outline) {
        Out.push_back({y, r.X0, r.X1, spOutline});
    }
    if (Interior) {
        for (const TInterval& r : interior) {
            Out.push_back({y, r.X0, r.X1, spInterior});
        }
    }
}

void PaintSpans(TCanvas& canvas, std::span<const TSpan> spans) {
    const TRect clip = canvas.Clip();
    if (clip.Empty()) {
        return;
    }
    canvas.RowPainter().Spans(spans, clip);
}
