/*
 * Sets up a page with its figure and canvas, and turns its repaint into forms that can be drawn
 * again. RepaintCalls records the calls, CaptureCallSpans finds the spans of each, and these are
 * either painted through the canvas or flattened by PlainRunsOf into runs. Captured calls point
 * into the call list, so that list must outlive them unchanged. Separately, LargestTick searches
 * the animation for the tick that covers the most pixels.
 */
#include "RepaintScene.h"

#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"
#include "probe/SpanCapture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int ButtonPanelWidth = 134;
constexpr int ButtonPanelHeight = 297;
constexpr int ReverseLabelHeight = 49;

// Reads Design and the figure's counts, so those must be set first. With a SquareCount of 10,
// SquareDone becomes 39 and the Tri window runs from 1 to 9.
void FillWindows(TFigure& f) {
    const int rings = f.Design == dkHex ? f.HexRingCount : f.CircleCount;
    f.SquareDone = 4 * f.SquareCount - 1;
    f.CircleFrom = 0;
    f.CircleTo = rings;
    f.HexFrom = 0;
    f.HexTo = f.HexCount;
    f.TriFrom = 1;
    f.TriTo = f.SquareCount - 1;
}

int Arg(const TCanvasCall& c, std::size_t i) {
    return static_cast<int>(c.Args[i]);
}

std::vector<TPoint> PointsOf(const TCanvasCall& c) {
    std::vector<TPoint> points;
    // Takes the numbers in pairs; an odd one at the end is dropped, so five numbers give two
    // points.
    for (std::size_t i = 0; i + 1 < c.Args.size(); i += 2) {
        points.push_back({Arg(c, i), Arg(c, i + 1)});
    }
    return points;
}

} // namespace

TRepaintScene::TRepaintScene(TDesign design, int width, int height)
    : Width(width), Height(height),
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    // No chooser or about panel to centre.
    static_cast<TPageLayout&>(Figure) =
        LayOut({width, height, {ButtonPanelWidth, ButtonPanelHeight}, ReverseLabelHeight, {}, {}})
            .Page;
    Figure.PenIndex = 7;
    Figure.ComputeSquares();
    Figure.ComputeHexagons();
    Figure.ResetSequences();
    Figure.Design = design;
    // Ticks run from 1 to LastStep + 1, so 30 circles give a LastStep of 28 and 29 ticks. Fewer
    // than two rings make it negative, which means no tick.
    Figure.LastStep = design == dkHex ? Figure.HexRingCount - 2 : Figure.CircleCount - 2;
    FillWindows(Figure);
    PageColor = Palette[0];
    // The canvas draws straight into Pixels, so the vector must not be resized afterwards. The
    // stride equals the width, which leaves no padding between rows.
    Canvas.SetSurface({Pixels.data(), width, height, width});
    Canvas.Pen = {pmNot, 1, Palette[5]};
    Canvas.Brush.SetStyle(bsClear);
}

TCallList RepaintCalls(const TRepaintScene& scene) {
    // Redraw really paints while it is being recorded, so it works on a copy and the scene's own
    // pixels stay as they were.
    TPagePixels pixels = scene.Pixels;
    TCanvas canvas({pixels.data(), scene.Width, scene.Height, scene.Width});
    canvas.Pen = scene.Canvas.Pen;
    canvas.Brush = scene.Canvas.Brush;
    TCallList calls;
    const TCallLog log(canvas, calls);
    Redraw(canvas, scene.Figure, scene.Layout, scene.PageColor);
    return calls;
}

// Any style other than solid comes back as a clear brush, and its recorded colour is dropped.
TBrush BrushOf(const TCanvasCall& call) {
    TBrush brush;
    if (call.BrushStyle == bsSolid) {
        brush.SetColor(call.BrushColor);
    } else {
        brush.SetStyle(bsClear);
    }
    return brush;
}

// Sets the pen and brush before each call, so calls can be replayed singly or out of order; both
// stay on the canvas afterwards.
void Replay(TCanvas& canvas, const TCanvasCall& c) {
    canvas.Pen = c.Pen;
    canvas.Brush = BrushOf(c);
    switch (c.Kind) {
    case ckRectangle:
        canvas.Rectangle(Arg(c, 0), Arg(c, 1), Arg(c, 2), Arg(c, 3));
        break;
    case ckRoundRect:
        canvas.RoundRect(Arg(c, 0), Arg(c, 1), Arg(c, 2), Arg(c, 3), Arg(c, 4), Arg(c, 5));
        break;
    case ckEllipse:
        canvas.Ellipse(Arg(c, 0), Arg(c, 1), Arg(c, 2), Arg(c, 3));
        break;
    case ckPolyline:
        canvas.Polyline(PointsOf(c));
        break;
    case ckSetPixel:
        canvas.SetPixel(Arg(c, 0), Arg(c, 1), static_cast<TColor>(c.Args[2]));
        break;
    case ckFloodFill:
        canvas.FloodFill(Arg(c, 0), Arg(c, 1), static_cast<TColor>(c.Args[2]));
        break;
    }
}

void Replay(TCanvas& canvas, const TCallList& calls) {
    for (const TCanvasCall& c : calls) {
        Replay(canvas, c);
    }
}

std::vector<TCapturedCall> CaptureCallSpans(TCanvas& canvas, const TCallList& calls) {
    std::vector<TCapturedCall> out;
    out.reserve(calls.size());
    for (const TCanvasCall& c : calls) {
        TCapturedCall r{&c, {}};
        // A pixel write keeps an empty span list but still gets its entry, so indices match the
        // call list.
        if (c.Kind != ckSetPixel) {
            r.Spans = CaptureSpans(canvas, [&](TCanvas& cv) { Replay(cv, c); });
        }
        out.push_back(std::move(r));
    }
    return out;
}

// The spans come apart from the call so that a caller can pass just one band's share. A pixel
// write ignores them and relies on the canvas's clip instead.
void PaintCapturedCall(TCanvas& canvas, const TCapturedCall& r, std::span<const TSpan> spans) {
    canvas.Pen = r.Call->Pen;
    canvas.Brush = BrushOf(*r.Call);
    if (r.Call->Kind == ckSetPixel) {
        Replay(canvas, *r.Call);
    } else {
        PaintSpans(canvas, spans);
    }
}

void PaintCaptured(TCanvas& canvas, const std::vector<TCapturedCall>& calls) {
    for (const TCapturedCall& r : calls) {
        PaintCapturedCall(canvas, r, r.Spans);
    }
}

void AppendPlainRuns(const TCanvas& canvas, TRect clip, const TCapturedCall& r,
                     std::span<const TSpan> spans, TPlainRuns& out) {
    const TCanvasCall& c = *r.Call;
    if (c.Kind != ckSetPixel) {
        // The interior goes through the pen's mode too, with the brush's colour. A polyline gets
        // no interior even under a solid brush.
        const TRasterOp brush = MakeRasterOp(c.Pen.Mode, c.BrushColor);
        AppendPlainRuns(canvas.Surface(), spans, MakeRasterOp(c.Pen.Mode, c.Pen.Color),
                        c.BrushStyle == bsSolid && c.Kind != ckPolyline ? &brush : nullptr, out);
        return;
    }
    const TScale s = canvas.Scale();
    const auto device = [&](int v) { return static_cast<std::int32_t>(s.Device(v)); };
    // The far edge is the device position of the next logical pixel, so neighbouring blocks meet
    // without gap or overlap. If Device doubles, pixel (3, 5) covers columns 6 to 7 and rows 10 to
    // 11: two runs of 2.
    const TRect block =
        TRect{device(Arg(c, 0)), device(Arg(c, 1)), device(Arg(c, 0) + 1), device(Arg(c, 1) + 1)}
            .Intersected(clip);
    for (int y = block.Top; y < block.Bottom; ++y) {
        const TSurface& surface = canvas.Surface();
        // An And of 0 makes the run a plain copy, whatever the pen's mode.
        out.push_back({static_cast<std::size_t>(surface.Row(y) + block.Left - surface.Bits),
                       static_cast<std::uint32_t>(block.Right - block.Left),
                       {0u, ToPixel(static_cast<TColor>(c.Args[2]))}});
    }
}

TPlainRuns PlainRunsOf(const TCanvas& canvas, const std::vector<TCapturedCall>& calls) {
    TPlainRuns runs;
    for (const TCapturedCall& r : calls) {
        AppendPlainRuns(canvas, canvas.Clip(), r, r.Spans, runs);
    }
    return runs;
}

std::int64_t CoveredBy(TRepaintScene& scene, int t) {
    TPainters painters(scene.Figure, scene.Canvas);
    // The lambda ignores its canvas because the painters are already bound to scene.Canvas, the
    // one being captured.
    const TSpanList spans =
        CaptureSpans(scene.Canvas, [&](TCanvas&) { DrawDesignStep(painters, scene.Figure, t); });
    std::int64_t covered = 0;
    for (const TSpan& s : spans) {
        // Overlaps count each time: spans 0 to 10 and 5 to 15 on one row add up to 20.
        covered += s.X1 - s.X0;
    }
    return covered;
}

int LargestTick(TRepaintScene& scene) {
    int best = 1;
    // Starting below zero lets tick 1 win even if it covers nothing. The strict comparison keeps
    // the earliest of equals: 50, 80, 80 gives tick 2.
    std::int64_t most = -1;
    for (int t = 1; t <= scene.Figure.LastStep + 1; ++t) {
        const std::int64_t covered = CoveredBy(scene, t);
        if (covered > most) {
            most = covered;
            best = t;
        }
    }
    return best;
}
