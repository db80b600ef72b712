#include "Canvas.h"

#include "FillOutside.h"
#include "FloodFill.h"
#include "Portable.h"
#include "Raster.h"
#include "Rasterize.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

// Coordinates. Pixel (x, y) is the unit square with centre (x + 1/2, y + 1/2).
// A box (l, t, r, b) covers the pixels l <= x < r, t <= y < b; a box given
// inverted (l > r or t > b) is put in order first, as the class library does, and
// an empty one draws nothing. The ideal outline of a box runs through the
// centres of its outermost pixels (half a pixel inside the box). A 1-pixel pen
// paints the thin border of the shape inside it (see DrawBox); a wider pen
// covers the pixels whose centres lie within w/2 of the ideal outline, outer
// edge inclusive, inner edge exclusive, so a stroke is exactly w pixels across
// on straight parts and the interior (the brush's part) is what lies inside
// the inner edge. For an ellipse that is not a circle the edges are taken as
// ellipses too. Polyline points are pixel centres.
//
// Arguments far off are clamped to +-2^25 device pixels (beyond any surface),
// widths to 2^14 pixels, so that no arithmetic can overflow.

namespace {

constexpr std::int64_t kCoordLimit = std::int64_t{1} << 25; // 2^27 quarter pixels
constexpr int kMaxPenWidth = 1 << 14;

std::int64_t Device(int v, int scale) {
    return std::clamp<std::int64_t>(std::int64_t{v} * scale, -kCoordLimit, kCoordLimit);
}

// The span routine of every drawing call: marks [r.X0, r.X1) of row y changed
// and paints it. Shapes move little from row to row, so it also fetches the
// same place a few rows down: rows a page stride apart compete for the same
// cache sets, and the fetch overlaps the misses.
class TSpanPainter {
  public:
    static constexpr int kAhead = 4;

    TSpanPainter(const TSurface& surface, TDamage& damage) : Surface(surface), Damage(damage) {}

    void Paint(std::int32_t y, TInterval r, TRasterOp op) {
        // Callers clip first: a span reaches here inside the surface.
        assert(r.X0 >= 0 && r.X0 < r.X1 && r.X1 <= Surface.Width);
        std::uint32_t* row = Surface.Row(y);
        if (y + kAhead < Surface.Height) {
            const std::ptrdiff_t ahead = kAhead * static_cast<std::ptrdiff_t>(Surface.Stride);
            PrefetchForWrite(row + ahead + r.X0);
            PrefetchForWrite(row + ahead + r.X1 - 1);
        }
        Damage.AddSpan(y, r.X0, r.X1);
        ApplyRun(row + r.X0, static_cast<std::size_t>(r.X1 - r.X0), op);
    }

  private:
    TSurface Surface;
    TDamage& Damage;
};

// Paints what the rasterizer covers.
class TPaintSink final : public TRowSink {
  public:
    TPaintSink(TSpanPainter painter, TRasterOp pen, TRasterOp brush, bool interior)
        : Painter(painter), Pen(pen), Brush(brush), PaintInterior(interior) {}

    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        for (const TInterval& r : outline) {
            Painter.Paint(y, r, Pen);
        }
        if (PaintInterior) {
            for (const TInterval& r : interior) {
                Painter.Paint(y, r, Brush);
            }
        }
    }
    // The base's loop, with Row called directly instead of through the table.
    void Rows(std::int32_t y0, std::int32_t y1, std::span<const TInterval> outline,
              std::span<const TInterval> interior) override {
        for (std::int32_t y = y0; y < y1; ++y) {
            Row(y, outline, interior);
        }
    }

  private:
    TSpanPainter Painter;
    TRasterOp Pen;
    TRasterOp Brush;
    bool PaintInterior;
};

class TRecordSink final : public TRowSink {
  public:
    TRecordSink(TSpanList& out, bool interior) : Out(out), RecordInterior(interior) {}

    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        for (const TInterval& r : outline) {
            Out.push_back({y, r.X0, r.X1, spOutline});
        }
        if (RecordInterior) {
            for (const TInterval& r : interior) {
                Out.push_back({y, r.X0, r.X1, spInterior});
            }
        }
    }

  private:
    TSpanList& Out;
    bool RecordInterior;
};

// Runs a rasterizer into the recording, or onto the surface.
template <typename Raster>
void Draw(const TSurface& surface, TDamage& damage, TSpanList* recording, const TPen& pen,
          const TBrush& brush, Raster&& raster) {
    const bool interior = brush.Style() == bsSolid;
    if (recording != nullptr) {
        TRecordSink sink(*recording, interior);
        raster(sink);
        return;
    }
    TPaintSink sink(TSpanPainter(surface, damage), MakeRasterOp(pen.Mode, pen.Color),
                    MakeRasterOp(pen.Mode, brush.Color()), interior);
    raster(sink);
}

} // namespace

TCanvas::TCanvas(TSurface s) {
    SetSurface(s);
}

void TCanvas::SetSurface(TSurface s) {
    Target = s;
    ResetClip();
    Damage.Resize(ClipRect.Right, ClipRect.Bottom);
}

void TCanvas::SetClip(TRect r) {
    ResetClip();
    ClipRect = ClipRect.Intersected(r);
}

void TCanvas::ResetClip() {
    const bool valid = !Target.Empty() && Target.Stride >= Target.Width;
    ClipRect = valid ? TRect{0, 0, Target.Width, Target.Height} : TRect{};
}

void TCanvas::SetScale(int s) {
    ScaleValue = std::clamp(s, 1, 4);
}

bool TCanvas::CanDraw() const {
    return !ClipRect.Empty();
}

TCanvas::TDeviceBox TCanvas::DeviceBox(int l, int t, int r, int b) const {
    const std::int64_t x0 = Device(l, ScaleValue);
    const std::int64_t y0 = Device(t, ScaleValue);
    const std::int64_t x1 = Device(r, ScaleValue);
    const std::int64_t y1 = Device(b, ScaleValue);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// In quarter-pixel units (see Rasterize.h) the box's edges are 4L and 4R, the
// centres of its outermost pixels 4L + 2 and 4R - 2. The ideal outline runs
// through those centres, its corners ellipses of semi-axes w/2 - 1/2. A wide
// pen covers what lies within w/2 of it. A 1-pixel pen paints the border of
// the ideal shape grown by a quarter pixel: that still takes in every pixel
// of the box's edges, and gives small round corners the look of the
// class library's (a 6 x 6 circle is two pixels wide at the top, not four).
void TCanvas::DrawBox(const TDeviceBox& box, std::int64_t cornerW, std::int64_t cornerH) {
    if (!CanDraw() || box.L >= box.R || box.T >= box.B) {
        return;
    }
    const int width = std::clamp(Pen.Width, 1, kMaxPenWidth);
    const TRect clip = ClipRect;
    const auto corner = [](std::int64_t size, std::int64_t grow) {
        return size > 0 ? std::max<std::int64_t>(2 * size - 2 + grow, 0) : 0;
    };
    if (width == 1) {
        const TRoundBox fill{4 * box.L + 1, 4 * box.T + 1,      4 * box.R - 1,
                             4 * box.B - 1, corner(cornerW, 1), corner(cornerH, 1)};
        Draw(Target, Damage, Recording, Pen, Brush,
             [&](TRowSink& sink) { RasterInside(fill, ScaleValue, clip, sink); });
    } else {
        const std::int64_t w = 2 * std::int64_t{width} * ScaleValue; // half the width
        const TRoundBox ideal{4 * box.L + 2, 4 * box.T + 2,      4 * box.R - 2,
                              4 * box.B - 2, corner(cornerW, 0), corner(cornerH, 0)};
        const TRoundBox outer{ideal.X0 - w, ideal.Y0 - w, ideal.X1 + w,
                              ideal.Y1 + w, ideal.Ca + w, ideal.Cb + w};
        const TRoundBox hole{ideal.X0 + w,
                             ideal.Y0 + w,
                             ideal.X1 - w,
                             ideal.Y1 - w,
                             std::max<std::int64_t>(ideal.Ca - w, 0),
                             std::max<std::int64_t>(ideal.Cb - w, 0)};
        Draw(Target, Damage, Recording, Pen, Brush,
             [&](TRowSink& sink) { RasterStroke(outer, hole, clip, sink); });
    }
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
    LogCall(ckRectangle, {l, t, r, b});
    DrawBox(DeviceBox(l, t, r, b), 0, 0);
}

void TCanvas::RoundRect(int l, int t, int r, int b, int w, int h) {
    LogCall(ckRoundRect, {l, t, r, b, w, h});
    const TDeviceBox box = DeviceBox(l, t, r, b);
    DrawBox(box, std::clamp<std::int64_t>(std::int64_t{w} * ScaleValue, 0, box.R - box.L),
            std::clamp<std::int64_t>(std::int64_t{h} * ScaleValue, 0, box.B - box.T));
}

void TCanvas::Ellipse(int l, int t, int r, int b) {
    LogCall(ckEllipse, {l, t, r, b});
    const TDeviceBox box = DeviceBox(l, t, r, b);
    DrawBox(box, box.R - box.L, box.B - box.T);
}

// A logical pixel centre x lies at device centre s x + (s - 1) / 2.
void TCanvas::Polyline(std::span<const TPoint> points) {
    if (Calls != nullptr) {
        LogCall(ckPolyline, {});
        for (const TPoint& p : points) {
            Calls->back().Args.insert(Calls->back().Args.end(), {p.X, p.Y});
        }
    }
    if (!CanDraw() || points.size() < 2) {
        return;
    }
    const double s = ScaleValue;
    const double offset = (s - 1.0) / 2.0;
    std::vector<TPointF> device;
    device.reserve(points.size());
    for (const TPoint& p : points) {
        device.push_back({p.X * s + offset, p.Y * s + offset});
    }
    const double radius = std::clamp(Pen.Width, 1, kMaxPenWidth) * s / 2.0;
    const TRect clip = ClipRect;
    TBrush noBrush;
    noBrush.SetStyle(bsClear);
    Draw(Target, Damage, Recording, Pen, noBrush,
         [&](TRowSink& sink) { RasterPolyline(device, radius, clip, sink); });
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    LogCall(ckSetPixel, {x, y, c});
    if (!CanDraw()) {
        return;
    }
    const std::int64_t x0 = std::max<std::int64_t>(std::int64_t{x} * ScaleValue, ClipRect.Left);
    const std::int64_t y0 = std::max<std::int64_t>(std::int64_t{y} * ScaleValue, ClipRect.Top);
    const std::int64_t x1 =
        std::min<std::int64_t>((std::int64_t{x} + 1) * ScaleValue, ClipRect.Right);
    const std::int64_t y1 =
        std::min<std::int64_t>((std::int64_t{y} + 1) * ScaleValue, ClipRect.Bottom);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const TRect block{static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0),
                      static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1)};
    Damage.AddRect(block);
    for (std::int32_t row = block.Top; row < block.Bottom; ++row) {
        ApplyRun(Target.Row(row) + block.Left, static_cast<std::size_t>(block.Right - block.Left),
                 {0u, ToPixel(c)});
    }
}

// Reads the top-left device pixel of the logical pixel.
TColor TCanvas::Pixel(int x, int y) const {
    const std::int64_t dx = std::int64_t{x} * ScaleValue;
    const std::int64_t dy = std::int64_t{y} * ScaleValue;
    if (Target.Empty() || dx < 0 || dy < 0 || dx >= Target.Width || dy >= Target.Height) {
        return clBlack;
    }
    return FromPixel(Target.Row(static_cast<int>(dy))[dx]);
}

bool TCanvas::FloodFill(int x, int y, TColor border) {
    LogCall(ckFloodFill, {x, y, border});
    if (!CanDraw()) {
        return false;
    }
    return BorderFill(Target, ClipRect, std::int64_t{x} * ScaleValue, std::int64_t{y} * ScaleValue,
                      border, Brush.Color(), Damage);
}

TRect TCanvas::TakeDirty() {
    const TRect r = Damage.Bounds();
    Damage.Clear();
    return r;
}

std::vector<TRect> TCanvas::TakeDamage() {
    return Damage.Take();
}

TCanvas TCanvas::Sibling() const {
    TCanvas c(Target);
    c.SetScale(ScaleValue);
    return c;
}

void TCanvas::WatchAlongside(TCanvas& owner, TChangeWatcher* watcher) {
    Damage.WatchAlongside(owner.Damage, watcher);
}

void TCanvas::TakeChangesOf(TCanvas& sibling) {
    Damage.TakeFrom(sibling.Damage);
}

void TCanvas::SetWatcher(TChangeWatcher* watcher) {
    Damage.SetWatcher(watcher);
}

void TCanvas::Rewatch() {
    Damage.Rewatch();
}

void TCanvas::MarkChanged(TRect device) {
    Damage.AddRect(device.Intersected({0, 0, Target.Width, Target.Height}));
}

void TCanvas::WillChange(TRect device) {
    Damage.Watch(device.Intersected({0, 0, Target.Width, Target.Height}));
}

void TCanvas::EraseOutside(TRect keep, std::uint32_t pixel) {
    for (const TRect& part : OutsideParts(Target, keep, ScaleValue)) {
        Damage.Watch(part);
    }
    FillOutside(Target, keep, ScaleValue, pixel);
}

void TCanvas::BeginRecording(TSpanList& out) {
    Recording = &out;
}

void TCanvas::EndRecording() {
    Recording = nullptr;
}

// Spans outside the clip (recorded under another clip) are cut to it.
void TCanvas::ApplySpans(std::span<const TSpan> spans) {
    if (!CanDraw()) {
        return;
    }
    const TRasterOp pen = MakeRasterOp(Pen.Mode, Pen.Color);
    const TRasterOp brush = MakeRasterOp(Pen.Mode, Brush.Color());
    const bool interior = Brush.Style() == bsSolid;
    TSpanPainter painter(Target, Damage);
    for (const TSpan& s : spans) {
        const TInterval r{std::max(s.X0, ClipRect.Left), std::min(s.X1, ClipRect.Right)};
        if (s.Y >= ClipRect.Top && s.Y < ClipRect.Bottom && r.X0 < r.X1 &&
            (s.Part == spOutline || interior)) {
            painter.Paint(s.Y, r, s.Part == spOutline ? pen : brush);
        }
    }
}

void TCanvas::BeginCallLog(TCallLog& out) {
    Calls = &out;
}

void TCanvas::EndCallLog() {
    Calls = nullptr;
}

void TCanvas::LogCall(TCallKind kind, std::initializer_list<std::int64_t> args) {
    if (Calls != nullptr) {
        Calls->push_back({kind, args, Pen, Brush.Style(), Brush.Color()});
    }
}
