// The heaviest repaint of each design at 3840 x 2160: every sequencer window
// at its widest, the page inversion and the chrome. Four ways of drawing the
// same calls:
//   canvas             the repaint replayed band by band (RedrawInBands)
//   canvas-sequential  the repaint, one call after another (Redraw)
//   floor          the calls' spans computed beforehand, applied in order
//   qpainter       the same calls through QPainter with raster operations
#include "RepaintScene.h"
#include "drawing/Redraw.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace {

constexpr int BenchWidth = 3840;
constexpr int BenchHeight = 2160;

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

TPagePixels RepaintedPixels(TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    Redraw(scene.Canvas, scene.Figure, scene.Layout, scene.PageColor);
    return scene.Pixels;
}

// A call with its spans recorded beforehand; a pixel write is kept as it is.
struct TRecordedCall {
    const TCanvasCall* Call;
    TSpanList Spans;
};

std::vector<TRecordedCall> RecordSpans(TCanvas& canvas, const TCallLog& calls) {
    std::vector<TRecordedCall> out;
    out.reserve(calls.size());
    for (const TCanvasCall& c : calls) {
        TRecordedCall r{&c, {}};
        if (c.Kind != ckSetPixel) {
            canvas.BeginRecording(r.Spans);
            Replay(canvas, c);
            canvas.EndRecording();
        }
        out.push_back(std::move(r));
    }
    return out;
}

void ApplyRecorded(TCanvas& canvas, const std::vector<TRecordedCall>& calls) {
    for (const TRecordedCall& r : calls) {
        canvas.Pen = r.Call->Pen;
        canvas.Brush = BrushOf(*r.Call);
        if (r.Call->Kind == ckSetPixel) {
            Replay(canvas, *r.Call);
        } else {
            canvas.ApplySpans(r.Spans);
        }
    }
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
TPagePixels OnFreshScene(TDesign design,
                                        const std::function<void(TRepaintScene&)>& repaint) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    repaint(scene);
    return scene.Pixels;
}

bool SameAsRepaint(benchmark::State& state, TDesign design, const char* what,
                   const std::function<void(TRepaintScene&)>& repaint) {
    if (OnFreshScene(design, repaint) != RepaintedPixels(design)) {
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

void CanvasRepaint(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const int rows = RepaintBandRows;
    const auto banded = [rows](TRepaintScene& s) {
        RedrawInBands(s.Canvas, s.Figure, s.Layout, s.PageColor, rows);
    };
    if (!SameAsRepaint(state, design, "the band replay", banded)) {
        return;
    }
    for (auto _ : state) {
        banded(scene);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
}

void FloorRepaint(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const TCallLog calls = RepaintCalls(scene);
    const std::vector<TRecordedCall> recorded = RecordSpans(scene.Canvas, calls);
    if (!SameAsRepaint(state, design, "the call list",
                       [&calls](TRepaintScene& s) { Replay(s.Canvas, calls); }) ||
        !SameAsRepaint(state, design, "the recorded spans",
                       [&recorded](TRepaintScene& s) { ApplyRecorded(s.Canvas, recorded); })) {
        return;
    }
    std::size_t spans = 0;
    for (const TRecordedCall& r : recorded) {
        spans += r.Spans.size();
    }
    for (auto _ : state) {
        ApplyRecorded(scene.Canvas, recorded);
        benchmark::DoNotOptimize(scene.Pixels.data());
    }
    state.counters["spans"] = static_cast<double>(spans);
}

void QPainterRepaint(benchmark::State& state, TDesign design) {
    TRepaintScene scene(design, BenchWidth, BenchHeight);
    const TCallLog calls = RepaintCalls(scene);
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

std::string Name(TDesign d, const char* backend) {
    return std::string("Repaint/") + DesignName(d) + "-heaviest/" + backend + "/" +
           std::to_string(BenchWidth) + "x" + std::to_string(BenchHeight);
}

const bool Registered = [] {
    for (TDesign d : {dkBox, dkHex, dkTri2, dkBunch}) {
        benchmark::RegisterBenchmark(Name(d, "canvas").c_str(), CanvasRepaint, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "canvas-sequential").c_str(), SequentialRepaint, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "floor").c_str(), FloorRepaint, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name(d, "qpainter").c_str(), QPainterRepaint, d)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
