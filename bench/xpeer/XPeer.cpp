// The canvas benchmarks' strokes drawn by the X server into a pixmap of the
// page's size (GXxor and GXinvert, the same widths, round caps and joins,
// zero-width lines for the 1-pixel pen), beside the canvas in the same run,
// rounds alternating. The server's time is its CPU time (the first field of
// /proc/<pid>/schedstat) over a batch of draws ended by XSync; the canvas's
// the wall time of the same batch on this thread. Each side's changed pixels
// are counted from a white page: the server's thin arcs, caps and joins are
// its own, so the counts differ a little.
//
//   lumigram_xpeer SERVER_PID [ROUNDS]     (DISPLAY: a server of the page's size)
#include "canvas/Canvas.h"
#include "canvas/PageMemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kBatch = 50; // draws a timed batch makes

std::uint64_t ServerCpuNs(long pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    std::uint64_t ns = 0;
    f >> ns;
    return ns;
}

struct TShape {
    const char* Name;
    TPenMode Mode;
    int Width;
    std::function<void(TCanvas&, int, int)> Canvas;
    std::function<void(Display*, Drawable, GC, int, int)> Server;
};

int Reach(int h) {
    return h * 45 / 100;
}

std::vector<TPoint> Hexagon(int w, int h) {
    std::vector<TPoint> p;
    const TPoint centre{w / 2, h / 2};
    for (int i = 0; i <= 6; ++i) {
        const double a = 3.14159265358979 / 3.0 * (i % 6);
        p.push_back({static_cast<int>(std::lround(centre.X + Reach(h) * std::cos(a))),
                     static_cast<int>(std::lround(centre.Y + Reach(h) * std::sin(a)))});
    }
    return p;
}

std::vector<TPoint> Triangle(int w, int h, int side) {
    const int cx = w / 2;
    const int x = cx + side * h / 2;
    return {{x, 0}, {x, h}, {cx, h / 2}, {x, 0}};
}

void ServerLines(Display* d, Drawable p, GC gc, const std::vector<TPoint>& points) {
    std::vector<XPoint> xp;
    xp.reserve(points.size());
    for (const TPoint& q : points) {
        xp.push_back({static_cast<short>(q.X), static_cast<short>(q.Y)});
    }
    XDrawLines(d, p, gc, xp.data(), static_cast<int>(xp.size()), CoordModeOrigin);
}

// A canvas box (l, t, r, b), right and bottom exclusive, is the X arc or
// rectangle (l, t, r - l - 1, b - t - 1) through the centres of its pixels.
std::vector<TShape> Shapes() {
    const auto circle = [](TCanvas& c, int w, int h) {
        c.Ellipse(w / 2 - Reach(h), h / 2 - Reach(h), w / 2 + Reach(h), h / 2 + Reach(h));
    };
    const auto arc = [](Display* d, Drawable p, GC gc, int w, int h) {
        const int r = Reach(h);
        const auto side = static_cast<unsigned>(2 * r - 1);
        XDrawArc(d, p, gc, w / 2 - r, h / 2 - r, side, side, 0, 360 * 64);
    };
    return {
        {"Ring", pmNot, 7, circle, arc},
        {"XorCircle", pmXor, 1, circle, arc},
        {"Square", pmNot, 17,
         [](TCanvas& c, int w, int h) {
             c.Rectangle(w / 2 - Reach(h), h / 2 - Reach(h), w / 2 + Reach(h), h / 2 + Reach(h));
         },
         [](Display* d, Drawable p, GC gc, int w, int h) {
             const int r = Reach(h);
             const auto side = static_cast<unsigned>(2 * r - 1);
             XDrawRectangle(d, p, gc, w / 2 - r, h / 2 - r, side, side);
         }},
        {"Triangles", pmNot, 16,
         [](TCanvas& c, int w, int h) {
             c.Polyline(Triangle(w, h, -1));
             c.Polyline(Triangle(w, h, 1));
         },
         [](Display* d, Drawable p, GC gc, int w, int h) {
             ServerLines(d, p, gc, Triangle(w, h, -1));
             ServerLines(d, p, gc, Triangle(w, h, 1));
         }},
        {"Hexagon", pmNot, 10, [](TCanvas& c, int w, int h) { c.Polyline(Hexagon(w, h)); },
         [](Display* d, Drawable p, GC gc, int w, int h) { ServerLines(d, p, gc, Hexagon(w, h)); }},
    };
}

constexpr std::uint32_t kWhite = 0xffffffu;
constexpr TColor kPen = 0x00408020;

struct TServer {
    Display* D;
    Pixmap Page;
    GC Pen;
    GC Copy;
    int W;
    int H;
};

void Clear(const TServer& s) {
    XSetForeground(s.D, s.Copy, kWhite);
    XFillRectangle(s.D, s.Page, s.Copy, 0, 0, static_cast<unsigned>(s.W),
                   static_cast<unsigned>(s.H));
}

void SetServerPen(const TServer& s, const TShape& shape) {
    // The canvas's 1-pixel pen is the server's zero-width (thin) line.
    XSetLineAttributes(s.D, s.Pen, shape.Width == 1 ? 0 : static_cast<unsigned>(shape.Width),
                       LineSolid, CapRound, JoinRound);
    XSetFunction(s.D, s.Pen, shape.Mode == pmXor ? GXxor : GXinvert);
    XSetForeground(s.D, s.Pen, ToPixel(kPen) & 0xffffffu);
    XSetPlaneMask(s.D, s.Pen, 0xffffffu);
}

std::int64_t ServerChanged(const TServer& s, const TShape& shape) {
    Clear(s);
    shape.Server(s.D, s.Page, s.Pen, s.W, s.H);
    XImage* img = XGetImage(s.D, s.Page, 0, 0, static_cast<unsigned>(s.W),
                            static_cast<unsigned>(s.H), AllPlanes, ZPixmap);
    std::int64_t n = 0;
    for (int y = 0; y < s.H; ++y) {
        for (int x = 0; x < s.W; ++x) {
            n += (XGetPixel(img, x, y) & 0xffffffu) != kWhite;
        }
    }
    XDestroyImage(img);
    return n;
}

// Server CPU per draw, in microseconds.
double ServerBatch(const TServer& s, const TShape& shape, long pid) {
    XSync(s.D, False);
    const std::uint64_t before = ServerCpuNs(pid);
    for (int i = 0; i < kBatch; ++i) {
        shape.Server(s.D, s.Page, s.Pen, s.W, s.H);
    }
    XSync(s.D, False);
    return static_cast<double>(ServerCpuNs(pid) - before) / 1e3 / kBatch;
}

double CanvasBatch(TCanvas& c, const TShape& shape, int w, int h) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        shape.Canvas(c, w, h);
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / kBatch;
}

std::int64_t CanvasChanged(TPagePixels& pixels, TCanvas& c, const TShape& shape, int w, int h) {
    std::fill(pixels.begin(), pixels.end(), 0xffffffffu);
    shape.Canvas(c, w, h);
    return std::count_if(pixels.begin(), pixels.end(),
                         [](std::uint32_t p) { return p != 0xffffffffu; });
}

int Run(long pid, int rounds) {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "lumigram_xpeer: no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(d);
    const int w = DisplayWidth(d, screen);
    const int h = DisplayHeight(d, screen);
    TServer s{d,
              XCreatePixmap(d, RootWindow(d, screen), static_cast<unsigned>(w),
                            static_cast<unsigned>(h), 24),
              nullptr,
              nullptr,
              w,
              h};
    s.Pen = XCreateGC(d, s.Page, 0, nullptr);
    s.Copy = XCreateGC(d, s.Page, 0, nullptr);
    // The memory the form's page has (2 MB pages where the system has them).
    TPagePixels pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    TCanvas canvas({pixels.data(), w, h, w});
    canvas.Brush.SetStyle(bsClear);
    std::printf("%-10s %10s %12s %12s %14s %10s %10s\n", "shape", "size", "canvas us", "server us",
                "server/canvas", "canvas px", "server px");
    for (const TShape& shape : Shapes()) {
        canvas.Pen = {shape.Mode, shape.Width, kPen};
        SetServerPen(s, shape);
        double bestCanvas = std::numeric_limits<double>::infinity();
        double bestServer = bestCanvas;
        for (int r = 0; r < rounds; ++r) {
            bestCanvas = std::min(bestCanvas, CanvasBatch(canvas, shape, w, h));
            bestServer = std::min(bestServer, ServerBatch(s, shape, pid));
            (void)canvas.TakeDamage();
        }
        const std::int64_t canvasPx = CanvasChanged(pixels, canvas, shape, w, h);
        const std::int64_t serverPx = ServerChanged(s, shape);
        std::printf("%-10s %5dx%-5d %12.1f %12.1f %14.2f %10lld %10lld\n", shape.Name, w, h,
                    bestCanvas, bestServer, bestServer / bestCanvas,
                    static_cast<long long>(canvasPx), static_cast<long long>(serverPx));
    }
    XFreePixmap(d, s.Page);
    XCloseDisplay(d);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumigram_xpeer SERVER_PID [ROUNDS]\n");
        return 2;
    }
    try {
        return Run(std::strtol(argv[1], nullptr, 10),
                   argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 5);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumigram_xpeer: %s\n", e.what());
        return 1;
    }
}
