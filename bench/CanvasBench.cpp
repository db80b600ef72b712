// The canvas against QPainter on a QImage of the same size, and against its
// floor: for a stroke the same pixels written by a plain loop from spans
// captured beforehand (Floor.h), so that canvas/floor is all the canvas adds
// to writing them, and the same spans replayed through the canvas's own span
// routine (replay), so that canvas/replay is the cost of rasterizing; for what
// covers the whole page, one plain read-modify-write pass over its bytes,
// which no loop of the canvas can undercut. Names are Shape/backend/WxH,
// backend canvas, floor, replay, qpainter (QPainter as a program gets it: its
// span fills on Qt's thread pool, wall time) or qpainter-1thread (the same
// loop inside a task of that pool, where QPainter keeps its fills on the
// calling thread: the raw engine). Every shape is sized to the page, so that
// it draws the same share of it at every size.

#include "Floor.h"
#include "OneThread.h"
#include "canvas/Canvas.h"
#include "canvas/PageMemory.h"
#include "canvas/Raster.h"
#include "canvas/RunWriters.h"
#include "probe/SpanCapture.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TSize {
    int W;
    int H;
};

constexpr TSize kSizes[] = {{1920, 1080}, {3840, 2160}};

// One page for all backends of a size, in the memory the form's page image
// has: the canvas's buffer is the image's.
struct TPage {
    explicit TPage(TSize size)
        : Pixels(static_cast<std::size_t>(size.W) * static_cast<std::size_t>(size.H), 0xffffffffu),
          Image(reinterpret_cast<uchar*>(Pixels.data()), size.W, size.H, qsizetype{size.W} * 4,
                QImage::Format_RGB32) {
        Canvas.SetSurface({Pixels.data(), size.W, size.H, size.W});
    }
    TPagePixels Pixels;
    QImage Image;
    TCanvas Canvas;
};

// Half the side of the page-high square that the shapes are drawn in.
int Reach(TSize s) {
    return s.H * 45 / 100;
}

// What a shape's floor is: its own spans written by a plain loop, or one
// read-modify-write pass over every pixel of the page.
enum TFloorKind : std::uint8_t { fkCapturedSpans, fkPagePass };

// A shape as both backends draw it.
struct TShape {
    std::string Name;
    std::function<void(TCanvas&)> Setup; // pen and brush
    std::function<void(TCanvas&, TSize)> Draw;
    std::function<void(QPainter&, TSize)> Paint; // empty: no QPainter version
    TFloorKind Floor = fkCapturedSpans;
};

std::vector<TPoint> Hexagon(TSize s) {
    std::vector<TPoint> p;
    for (int i = 0; i <= 6; ++i) {
        const double a = 3.14159265358979 / 3.0 * (i % 6);
        const TPoint centre{s.W / 2, s.H / 2};
        p.push_back({static_cast<int>(std::lround(centre.X + Reach(s) * std::cos(a))),
                     static_cast<int>(std::lround(centre.Y + Reach(s) * std::sin(a)))});
    }
    return p;
}

// The pair of triangles whose upright sides are the sides of the page-high square.
std::vector<TPoint> Triangle(TSize s, int side) {
    const int cx = s.W / 2;
    const int x = cx + side * s.H / 2;
    return {{x, 0}, {x, s.H}, {cx, s.H / 2}, {x, 0}};
}

QPolygon ToPolygon(const std::vector<TPoint>& points) {
    QPolygon q;
    for (const TPoint& p : points) {
        q << QPoint(p.X, p.Y);
    }
    return q;
}

void SetQtPen(QPainter& p, int width, QPainter::CompositionMode mode, bool brush) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(mode);
    QPen pen(QColor(0x20, 0x80, 0x40));
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(brush ? QBrush(QColor(0x20, 0x80, 0x40)) : QBrush(Qt::NoBrush));
}

void StrokeSetup(TCanvas& c, TPenMode mode, int width) {
    c.Pen = {mode, width, 0x00408020};
    c.Brush.SetStyle(bsClear);
}

std::vector<TShape> Shapes() {
    const auto notMode = QPainter::RasterOp_NotDestination;
    const auto xorMode = QPainter::RasterOp_SourceXorDestination;
    auto circleBox = [](TSize s) {
        return QRect(s.W / 2 - Reach(s), s.H / 2 - Reach(s), 2 * Reach(s), 2 * Reach(s));
    };
    auto ellipse = [](TCanvas& c, TSize s) {
        c.Ellipse(s.W / 2 - Reach(s), s.H / 2 - Reach(s), s.W / 2 + Reach(s), s.H / 2 + Reach(s));
    };
    return {
        {"Ring", [](TCanvas& c) { StrokeSetup(c, pmNot, 7); }, ellipse,
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 7, notMode, false);
             p.drawEllipse(circleBox(s));
         }},
        {"XorCircle", [](TCanvas& c) { StrokeSetup(c, pmXor, 1); }, ellipse,
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 1, xorMode, false);
             p.drawEllipse(circleBox(s));
         }},
        {"Square", [](TCanvas& c) { StrokeSetup(c, pmNot, 17); },
         [](TCanvas& c, TSize s) {
             c.Rectangle(s.W / 2 - Reach(s), s.H / 2 - Reach(s), s.W / 2 + Reach(s),
                         s.H / 2 + Reach(s));
         },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 17, notMode, false);
             p.drawRect(
                 QRect(s.W / 2 - Reach(s), s.H / 2 - Reach(s), 2 * Reach(s) - 1, 2 * Reach(s) - 1));
         }},
        {"Triangles", [](TCanvas& c) { StrokeSetup(c, pmNot, 16); },
         [](TCanvas& c, TSize s) {
             c.Polyline(Triangle(s, -1));
             c.Polyline(Triangle(s, 1));
         },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 16, notMode, false);
             p.drawPolyline(ToPolygon(Triangle(s, -1)));
             p.drawPolyline(ToPolygon(Triangle(s, 1)));
         }},
        {"Hexagon", [](TCanvas& c) { StrokeSetup(c, pmNot, 10); },
         [](TCanvas& c, TSize s) { c.Polyline(Hexagon(s)); },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 10, notMode, false);
             p.drawPolyline(ToPolygon(Hexagon(s)));
         }},
        {"PageInvert",
         [](TCanvas& c) {
             c.Pen = {pmNot, 1, clWhite};
             c.Brush.SetColor(clBlack);
         },
         [](TCanvas& c, TSize s) { c.Rectangle(0, 0, s.W, s.H); },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 1, notMode, true);
             p.drawRect(QRect(0, 0, s.W - 1, s.H - 1));
         },
         fkPagePass},
    };
}

std::string Name(const std::string& shape, const char* backend, TSize s) {
    return shape + "/" + backend + "/" + std::to_string(s.W) + "x" + std::to_string(s.H);
}

void ReadWriteFloor(benchmark::State& state, TSize size, TRect box) {
    TPage page(size);
    for (auto _ : state) {
        InvertBox(page.Canvas.Surface(), box);
        benchmark::ClobberMemory();
    }
}

TSpanList ShapeSpans(TPage& page, const TShape& shape, TSize size) {
    shape.Setup(page.Canvas);
    return CaptureSpans(page.Canvas, [&](TCanvas& c) { shape.Draw(c, size); });
}

void ReplayedSpans(benchmark::State& state, const TShape& shape, TSize size) {
    TPage page(size);
    const TSpanList spans = ShapeSpans(page, shape, size);
    for (auto _ : state) {
        PaintSpans(page.Canvas, spans);
        benchmark::ClobberMemory();
    }
}

void PlainFloor(benchmark::State& state, const TShape& shape, TSize size) {
    TPage page(size);
    const TSpanList spans = ShapeSpans(page, shape, size);
    const TCanvas& c = page.Canvas;
    const TRasterOp brush = MakeRasterOp(c.Pen.Mode, c.Brush.Color());
    TPlainRuns runs;
    AppendPlainRuns(c.Surface(), spans, MakeRasterOp(c.Pen.Mode, c.Pen.Color),
                    c.Brush.Style() == bsSolid ? &brush : nullptr, runs);
    for (auto _ : state) {
        WritePlainRuns(page.Pixels.data(), runs);
        benchmark::ClobberMemory();
    }
}

void RegisterShape(const TShape& shape, TSize size) {
    benchmark::RegisterBenchmark(Name(shape.Name, "canvas", size).c_str(),
                                 [shape, size](benchmark::State& state) {
                                     TPage page(size);
                                     shape.Setup(page.Canvas);
                                     for (auto _ : state) {
                                         shape.Draw(page.Canvas, size);
                                         benchmark::ClobberMemory();
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
    if (shape.Floor == fkPagePass) {
        benchmark::RegisterBenchmark(Name(shape.Name, "floor", size).c_str(), ReadWriteFloor, size,
                                     TRect{0, 0, size.W, size.H})
            ->Unit(benchmark::kMicrosecond);
    } else {
        benchmark::RegisterBenchmark(Name(shape.Name, "floor", size).c_str(), PlainFloor, shape,
                                     size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(Name(shape.Name, "replay", size).c_str(), ReplayedSpans, shape,
                                     size)
            ->Unit(benchmark::kMicrosecond);
    }
    if (!shape.Paint) {
        return;
    }
    const auto qpainter = [shape, size](benchmark::State& state) {
        TPage page(size);
        for (auto _ : state) {
            QPainter painter(&page.Image);
            shape.Paint(painter, size);
            painter.end();
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark(Name(shape.Name, "qpainter", size).c_str(), qpainter)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        Name(shape.Name, "qpainter-1thread", size).c_str(),
        [qpainter](benchmark::State& state) { RunOnOneThread([&] { qpainter(state); }); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

// The span routine over every row of the page.
void PageSpan(benchmark::State& state, TSize size) {
    TPage page(size);
    const TRasterOp invert = MakeRasterOp(pmNot, clBlack);
    const TSurface& s = page.Canvas.Surface();
    for (auto _ : state) {
        for (int y = 0; y < s.Height; ++y) {
            ApplyRun(s.Row(y), static_cast<std::size_t>(s.Width), invert);
        }
        benchmark::ClobberMemory();
    }
}

// A white region inside a black frame 8 pixels in from the edges, filled
// white again on each iteration, so every iteration does the same work.
void FloodFillPage(benchmark::State& state, TSize size) {
    TPage page(size);
    TCanvas& c = page.Canvas;
    c.Pen = {pmCopy, 1, clBlack};
    c.Brush.SetStyle(bsClear);
    c.Rectangle(8, 8, size.W - 8, size.H - 8);
    c.Brush.SetColor(clWhite);
    for (auto _ : state) {
        if (!c.FloodFill(size.W / 2, size.H / 2, clBlack)) {
            state.SkipWithError("fill failed");
        }
        benchmark::ClobberMemory();
    }
}

// A benchmark run with the run writer of one kind, then the widest again.
void WithWriter(benchmark::State& state, TRunWriterKind kind,
                const std::function<void(benchmark::State&)>& run) {
    if (!UseRunWriter(kind)) {
        state.SkipWithError("no writer of this kind on this CPU");
        return;
    }
    run(state);
    UseRunWriter(WidestRunWriter());
}

// The canvas with each kind of run writer, in the same run as the others:
// rows of their own, "(plain)", "(sse2)", "(avx2)", beside the same floor.
void RegisterWriterKinds(const std::vector<TShape>& shapes, TSize size) {
    const std::pair<TRunWriterKind, const char*> kinds[] = {
        {rwPlain, "canvas-plain"}, {rwSse2, "canvas-sse2"}, {rwAvx2, "canvas-avx2"}};
    for (const auto& [kind, backend] : kinds) {
        for (const TShape& shape : shapes) {
            if (shape.Name != "PageInvert" && shape.Name != "Triangles") {
                continue;
            }
            benchmark::RegisterBenchmark(Name(shape.Name, backend, size).c_str(),
                                         [shape, size, kind = kind](benchmark::State& state) {
                                             WithWriter(state, kind, [&](benchmark::State& st) {
                                                 TPage page(size);
                                                 shape.Setup(page.Canvas);
                                                 for (auto _ : st) {
                                                     shape.Draw(page.Canvas, size);
                                                     benchmark::ClobberMemory();
                                                 }
                                             });
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark(
            Name("PageSpan", backend, size).c_str(),
            [size, kind = kind](benchmark::State& state) {
                WithWriter(state, kind, [&](benchmark::State& st) { PageSpan(st, size); });
            })
            ->Unit(benchmark::kMicrosecond);
    }
}

void RegisterPageBenchmarks(TSize size) {
    // The fill reads every pixel inside the frame and writes each once.
    const TRect page{0, 0, size.W, size.H};
    const TRect inside{9, 9, size.W - 9, size.H - 9};
    benchmark::RegisterBenchmark(Name("PageSpan", "floor", size).c_str(), ReadWriteFloor, size,
                                 page)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Name("FloodFill", "floor", size).c_str(), ReadWriteFloor, size,
                                 inside)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Name("PageSpan", "canvas", size).c_str(), PageSpan, size)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Name("FloodFill", "canvas", size).c_str(), FloodFillPage, size)
        ->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    for (TSize size : kSizes) {
        for (const TShape& shape : Shapes()) {
            RegisterShape(shape, size);
        }
        RegisterPageBenchmarks(size);
    }
    RegisterWriterKinds(Shapes(), kSizes[1]);
    return true;
}();

} // namespace
