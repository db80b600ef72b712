#pragma once

#include "Floor.h"
#include "canvas/Canvas.h"
#include "canvas/PageMemory.h"
#include "canvas/Spans.h"
#include "drawing/Page.h"
#include "figure/Figure.h"
#include "probe/CallLog.h"

#include <cstdint>
#include <span>
#include <vector>

// A window of the given client size laid out as the form lays it out, black
// page and white pen, with the figure of one design at its heaviest repaint:
// every sequencer window at its widest, the page reversed.
struct TRepaintScene {
    TRepaintScene(TDesign design, int width, int height);
    TRepaintScene(const TRepaintScene&) = delete;
    TRepaintScene& operator=(const TRepaintScene&) = delete;

    int Width;
    int Height;
    TPagePixels Pixels; // laid out as the form's page image: the same memory, no padding
    TCanvas Canvas;
    TFigure Figure;
    const TPageLayout& Layout = Figure;
    TColor PageColor = 0;
};

// The calls that the repaint of the scene makes, in its order, each with the
// pen and brush in force: the canvas's log of the real Redraw, run on a copy
// of the scene's pixels.
TCallList RepaintCalls(const TRepaintScene& scene);

// Makes the calls on a canvas, one after another, each with its own pen and
// brush.
void Replay(TCanvas& canvas, const TCallList& calls);
void Replay(TCanvas& canvas, const TCanvasCall& call);

// The call's brush as the canvas held it.
TBrush BrushOf(const TCanvasCall& call);

// A call with its spans captured beforehand; a pixel write is kept as it is.
struct TCapturedCall {
    const TCanvasCall* Call;
    TSpanList Spans;
};

// The calls' spans as the canvas rasterizes them (nothing is drawn).
std::vector<TCapturedCall> CaptureCallSpans(TCanvas& canvas, const TCallList& calls);

// Paints spans of the call with its pen and brush; a pixel write is replayed.
void PaintCapturedCall(TCanvas& canvas, const TCapturedCall& r, std::span<const TSpan> spans);
void PaintCaptured(TCanvas& canvas, const std::vector<TCapturedCall>& calls);

// The pixels the call's spans (or its pixel write, cut to `clip`) change,
// as the plain floor writes them, with the call's pen and brush.
void AppendPlainRuns(const TCanvas& canvas, TRect clip, const TCapturedCall& r,
                     std::span<const TSpan> spans, TPlainRuns& out);
TPlainRuns PlainRunsOf(const TCanvas& canvas, const std::vector<TCapturedCall>& calls);

// Pixels the design animation's tick t covers on the scene.
std::int64_t CoveredBy(TRepaintScene& scene, int t);
// The tick of the scene's design that covers the most pixels.
int LargestTick(TRepaintScene& scene);
