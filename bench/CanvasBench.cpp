// The canvas against QPainter on a QImage of the same size, and against its
// floor: the same spans, rasterized once beforehand and applied with the
// canvas's own span routine, so that canvas/floor is the cost of rasterizing.
// Names are Shape/backend/WxH, backend canvas, qpainter or floor.

#include "canvas/Canvas.h"
#include "canvas/Raster.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TSize {
    int W;
    int H;
};

constexpr TSize kSizes[] = {{1920, 1080}, {3840, 2160}};

// One page for all backends of a size: the canvas's buffer is the image's.
struct TPage {
    explicit TPage(TSize size) : Image(size.W, size.H, QImage::Format_RGB32) {
        Image.fill(Qt::white);
        Canvas.SetSurface({reinterpret_cast<std::uint32_t*>(Image.bits()), size.W, size.H,
                           static_cast<int>(Image.bytesPerLine() / 4)});
    }
    QImage Image;
    TCanvas Canvas;
};

// A shape as both backends draw it.
struct TShape {
    std::string Name;
    std::function<void(TCanvas&)> Setup; // pen and brush
    std::function<void(TCanvas&, TSize)> Draw;
    std::function<void(QPainter&, TSize)> Paint; // empty: no QPainter version
};

std::vector<TPoint> Hexagon(TSize s) {
    std::vector<TPoint> p;
    for (int i = 0; i <= 6; ++i) {
        const double a = 3.14159265358979 / 3.0 * (i % 6);
        const TPoint centre{s.W / 2, s.H / 2};
        p.push_back({static_cast<int>(std::lround(centre.X + 1000 * std::cos(a))),
                     static_cast<int>(std::lround(centre.Y + 1000 * std::sin(a)))});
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
    auto circleBox = [](TSize s) { return QRect(s.W / 2 - 500, s.H / 2 - 500, 1000, 1000); };
    return {
        {"Ring", [](TCanvas& c) { StrokeSetup(c, pmNot, 7); },
         [](TCanvas& c, TSize s) {
             c.Ellipse(s.W / 2 - 500, s.H / 2 - 500, s.W / 2 + 500, s.H / 2 + 500);
         },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 7, notMode, false);
             p.drawEllipse(circleBox(s));
         }},
        {"XorCircle", [](TCanvas& c) { StrokeSetup(c, pmXor, 1); },
         [](TCanvas& c, TSize s) {
             c.Ellipse(s.W / 2 - 500, s.H / 2 - 500, s.W / 2 + 500, s.H / 2 + 500);
         },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 1, xorMode, false);
             p.drawEllipse(circleBox(s));
         }},
        {"Square", [](TCanvas& c) { StrokeSetup(c, pmNot, 17); },
         [](TCanvas& c, TSize s) {
             c.Rectangle(s.W / 2 - 1000, s.H / 2 - 1000, s.W / 2 + 1000, s.H / 2 + 1000);
         },
         [=](QPainter& p, TSize s) {
             SetQtPen(p, 17, notMode, false);
             p.drawRect(QRect(s.W / 2 - 1000, s.H / 2 - 1000, 1999, 1999));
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
         }},
    };
}

std::string Name(const std::string& shape, const char* backend, TSize s) {
    return shape + "/" + backend + "/" + std::to_string(s.W) + "x" + std::to_string(s.H);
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
    benchmark::RegisterBenchmark(Name(shape.Name, "floor", size).c_str(),
                                 [shape, size](benchmark::State& state) {
                                     TPage page(size);
                                     shape.Setup(page.Canvas);
                                     TSpanList spans;
                                     page.Canvas.BeginRecording(spans);
                                     shape.Draw(page.Canvas, size);
                                     page.Canvas.EndRecording();
                                     for (auto _ : state) {
                                         page.Canvas.ApplySpans(spans);
                                         benchmark::ClobberMemory();
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond);
    if (shape.Paint) {
        benchmark::RegisterBenchmark(Name(shape.Name, "qpainter", size).c_str(),
                                     [shape, size](benchmark::State& state) {
                                         TPage page(size);
                                         for (auto _ : state) {
                                             QPainter painter(&page.Image);
                                             shape.Paint(painter, size);
                                             painter.end();
                                             benchmark::ClobberMemory();
                                         }
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

void MemsetPage(benchmark::State& state, TSize size) {
    TPage page(size);
    std::uint8_t value = 0;
    for (auto _ : state) {
        std::memset(page.Image.bits(), ++value, static_cast<std::size_t>(page.Image.sizeInBytes()));
        benchmark::ClobberMemory();
    }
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

void RegisterPageBenchmarks(TSize size) {
    for (const char* shape : {"PageSpan", "FloodFill"}) {
        benchmark::RegisterBenchmark(Name(shape, "floor", size).c_str(), MemsetPage, size)
            ->Unit(benchmark::kMicrosecond);
    }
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
    return true;
}();

} // namespace
