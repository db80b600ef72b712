// The heaviest repaint of each design at 3840 x 2160: every sequencer window
// at its widest, the page inversion and the chrome. Ways of drawing the same
// calls:
//   canvas             the repaint replayed band by band (RedrawInBands) on
//                      one thread
//   canvas-pool        the same bands over the repaint's own pool of threads
//                      (TBandPool::Shared(), as the program paints; wall time)
// The two canvas rows are also run at 8192 x 8192.
//   canvas-sequential  the repaint, one call after another (Redraw)
//   floor              the calls' pixels written by a plain loop from spans
//                      computed beforehand, band by band in the canvas's order:
//                      what writing them costs, with no damage and no dispatch
//   floor-sequential   the same runs call after call
//   replay             the calls' spans computed beforehand, applied band by
//                      band through the canvas's own span routine: all that is
//                      left when rasterizing costs nothing
//   replay-sequential  the same spans applied call after call
//   qpainter           the same calls through QPainter with raster operations,
//                      its fills on Qt's thread pool (wall time)
//   qpainter-1thread   the same inside a task of that pool: on one thread
#include "OneThread.h"
#include "RepaintScene.h"
#include "drawing/Redraw.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <span>
#include <string>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;

struct TSize {
    int W = BenchWidth;
    int H = BenchHeight;
};

// The largest screen the program is meant for: only the canvas's two repaints
// are run there, as what must fit in one tick.
constexpr TSize LargeSize{8192, 8192};

const char* DesignName(TDesign d) {
    switch (d) {
    case dkBox:
        return "box";
    case dkHex:
        return "hex";
    case dkTri2:
        return "tri2";
    case dkBunch:
        return "bunch";
    }
    return "?";
}

TPagePixels RepaintedPixels(TDesign design, TSize size) {
    TRepaintScene scene(design, size.W, size.H);
    Redraw(scene.Canvas, scene.Figure, scene.Layout, scene.PageColor);
    return scene.Pixels;
}

// Spans of each call in row order, and for each band of rows where each
// call's spans in it begin and end.
struct TBandedCalls {
    std::vector<TCapturedCall> Calls;
    int BandRows = 1;
    std::vector<std::vector<std::span<const TSpan>>> Bands; // [band][call]
};

TBandedCalls BandCalls(std::vector<TCapturedCall> calls, int height, int bandRows) {
    TBandedCalls out{std::move(calls), bandRows, {}};
    for (TCapturedCall& r : out.Calls) {
        std::stable_sort(r.Spans.begin(), r.Spans.end(),
                         [](const TSpan& a, const TSpan& b) { return a.Y < b.Y; });
    }
    for (int top = 0; top < height; top += bandRows) {
        std::vector<std::span<const TSpan>> band;
        for (const TCapturedCall& r : out.Calls) {
            const auto below = [](const TSpan& s, int y) { return s.Y < y; };
            const auto first = std::lower_bound(r.Spans.begin(), r.Spans.end(), top, below);
            const auto last = std::lower_bound(first, r.Spans.end(), top + bandRows, below);
            band.emplace_back(&*r.Spans.begin() + (first - r.Spans.begin()),
                              static_cast<std::size_t>(last - first));
        }
        out.Bands.push_back(std::move(band));
    }
    return out;
}

// A pixel write lands in its own band only, through the band's clip.
void PaintBanded(TCanvas& canvas, const TBandedCalls& banded) {
    const TRect clip = canvas.Clip();
    for (std::size_t b = 0; b < banded.Bands.size(); ++b) {
        const int top = static_cast<int>(b) * banded.BandRows;
        canvas.SetClip({clip.Left, top, clip.Right, top + banded.BandRows});
        for (std::size_t i = 0; i < banded.Calls.size(); ++i) {
            PaintCapturedCall(canvas, banded.Calls[i], banded.Bands[b][i]);
        }
    }
    canvas.SetClip(clip);
}

QColor ToQColor(TColor c) {
    return {static_cast<int>(c & 0xffu), static_cast<int>((c >> 8) & 0xffu),
            static_cast<int>((c >> 16) & 0xffu)};
}

QPainter::CompositionMode ModeOf(TPenMode m) {
    switch (m) {
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmCopy:
        break;
    }
    return QPainter::CompositionMode_Source;
}

int Arg(const TCanvasCall& c, std::size_t i) {
    return static_cast<int>(c.Args[i]);
}

QRect BoxOf(const TCanvasCall& c) {
    return {Arg(c, 0), Arg(c, 1), Arg(c, 2) - Arg(c, 0), Arg(c, 3) - Arg(c, 1)};
}

void PaintCall(QPainter& p, const TCanvasCall& c) {
    p.setCompositionMode(ModeOf(c.Pen.Mode));
    p.setPen(QPen(ToQColor(c.Pen.Color), c.Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.BrushStyle == bsSolid ? QBrush(ToQColor(c.BrushColor)) : QBrush());
    switch (c.Kind) {
    case ckRectangle:
        p.drawRect(BoxOf(c));
        break;
    case ckRoundRect:
        p.drawRoundedRect(BoxOf(c), Arg(c, 4) / 2.0, Arg(c, 5) / 2.0);
        break;
    case ckEllipse:
        p.drawEllipse(BoxOf(c));
        break;
    case ckPolyline: {
        QPolygon poly;
        for (std::size_t i = 0; i + 1 < c.Args.size(); i += 2) {
            poly << QPoint(Arg(c, i), Arg(c, i + 1));
        }
        p.drawPolyline(poly);
        break;
    }
    case ckSetPixel:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(ToQColor(static_cast<TColor>(c.Args[2])));
        p.drawPoint(Arg(c, 0), Arg(c, 1));
        break;
    case ckFloodFill: // the repaint makes none
        break;
    }
}

// Each repaint also inverts the reverse-area block outside the page, so only
// the first repaint of a fresh window is compared.
TPagePixels OnFreshScene(TDesign design, TSize size,
                         const std::function<void(TRepaintScene&)>& repaint) {
    TRepaintScene scene(design, size.W, size.H);
    repaint(scene);
    return scene.Pixels;
}

bool SameAsRepaint(benchmark::State& state, TDesign design, const char* what,
                   const std::function<void(TRepaintScene&)>& repaint, TSize size = {}) {
    if (OnFreshScene(design, size, repaint) != RepaintedPixels(design, size)) {
        state.SkipWithError((std::string(what) + " does not give the repaint's pixels").c_str());
        return false;
    }
    return true;
}

void SequentialRepaint(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    for (auto _ : state) {
        Redraw(scene.Canvas, scene.Figure, scene.Layout, scene.PageColor);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["calls"] = static_cast<double>(RepaintCalls(scene).size());
}

void CanvasRepaint(benchmark::State& state, TDesign design, TBandPool& pool, TSize size) {
    TRepaintScene scene(design, size.W, size.H);
    const int rows = RepaintBandRows;
    const auto banded = [rows, &pool](TRepaintScene& s) {
        RedrawInBands(s.Canvas, s.Figure, s.Layout, s.PageColor, rows, pool);
    };
    if (!SameAsRepaint(state, design, "the band replay", banded, size)) {
        return;
    }
    for (auto _ : state) {
        banded(scene);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["threads"] = pool.Threads();
}

TBandPool& OneThread() {
    static TBandPool pool(1);
    return pool;
}

// Whether a repaint's spans are applied band by band or call after call.
enum TOrder : std::uint8_t { orBands, orCalls };

// The plain runs of the banded calls, band by band, each call's in its band
// (a pixel write cut to the band, as the band's clip cuts it).
TPlainRuns BandedPlainRuns(const TCanvas& canvas, const TBandedCalls& banded) {
    TPlainRuns runs;
    const TRect clip = canvas.Clip();
    for (std::size_t b = 0; b < banded.Bands.size(); ++b) {
        const int top = static_cast<int>(b) * banded.BandRows;
        const TRect band = clip.Intersected({clip.Left, top, clip.Right, top + banded.BandRows});
        for (std::size_t i = 0; i < banded.Calls.size(); ++i) {
            AppendPlainRuns(canvas, band, banded.Calls[i], banded.Bands[b][i], runs);
        }
    }
    return runs;
}

void PlainFloorRepaint(benchmark::State& state, TDesign design, TOrder order) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const TCallList calls = RepaintCalls(scene);
    const std::vector<TCapturedCall> captured = CaptureCallSpans(scene.Canvas, calls);
    const TPlainRuns runs =
        order == orBands
            ? BandedPlainRuns(scene.Canvas, BandCalls(captured, BenchHeight, RepaintBandRows))
            : PlainRunsOf(scene.Canvas, captured);
    WritePlainRuns(scene.Pixels.data(), runs);
    if (scene.Pixels != RepaintedPixels(design, {})) {
        state.SkipWithError("the plain runs do not give the repaint's pixels");
        return;
    }
    for (auto _ : state) {
        WritePlainRuns(scene.Pixels.data(), runs);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["runs"] = static_cast<double>(runs.size());
}

void ReplayRepaint(benchmark::State& state, TDesign design, TOrder order) {
    const bool inBands = order == orBands;
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const TCallList calls = RepaintCalls(scene);
    const std::vector<TCapturedCall> captured = CaptureCallSpans(scene.Canvas, calls);
    const TBandedCalls banded = BandCalls(captured, BenchHeight, RepaintBandRows);
    if (!SameAsRepaint(state, design, "the call list",
                       [&calls](TRepaintScene& s) { Replay(s.Canvas, calls); }) ||
        !SameAsRepaint(state, design, "the captured spans",
                       [&captured](TRepaintScene& s) { PaintCaptured(s.Canvas, captured); }) ||
        !SameAsRepaint(state, design, "the banded spans",
                       [&banded](TRepaintScene& s) { PaintBanded(s.Canvas, banded); })) {
        return;
    }
    std::size_t spans = 0;
    for (const TCapturedCall& r : captured) {
        spans += r.Spans.size();
    }
    for (auto _ : state) {
        if (inBands) {
            PaintBanded(scene.Canvas, banded);
        } else {
            PaintCaptured(scene.Canvas, captured);
        }
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["spans"] = static_cast<double>(spans);
}

void QPainterRepaint(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const TCallList calls = RepaintCalls(scene);
    QImage image(reinterpret_cast<uchar*>(scene.Pixels.data()), BenchWidth, BenchHeight,
                 qsizetype{BenchWidth} * 4, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const TCanvasCall& c : calls) {
            PaintCall(p, c);
        }
        p.end();
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
}

std::string Name(TDesign d, const char* backend, TSize size = {}) {
    return std::string("Repaint/") + DesignName(d) + "-heaviest/" + backend + "/" +
           std::to_string(size.W) + "x" + std::to_string(size.H);
}

const bool Registered = [] {
    for (TDesign d : {dkBox, dkHex, dkTri2, dkBunch}) {
        for (TSize size : {TSize{}, LargeSize}) {
            benchmark::RegisterBenchmark(
                Name(d, "canvas", size).c_str(),
                [d, size](benchmark::State& state) { CanvasRepaint(state, d, OneThread(), size); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(Name(d, "canvas-pool", size).c_str(),
                                         [d, size](benchmark::State& state) {
                                             CanvasRepaint(state, d, TBandPool::Shared(), size);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(Name(d, "canvas-sequential").c_str(), SequentialRepaint, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "floor").c_str(), PlainFloorRepaint, d, orBands)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "floor-sequential").c_str(), PlainFloorRepaint, d,
                                     orCalls)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "replay").c_str(), ReplayRepaint, d, orBands)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "replay-sequential").c_str(), ReplayRepaint, d,
                                     orCalls)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "qpainter").c_str(), QPainterRepaint, d)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(
            Name(d, "qpainter-1thread").c_str(),
            [d](benchmark::State& state) { RunOnOneThread([&] { QPainterRepaint(state, d); }); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace
