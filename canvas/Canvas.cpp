#include "Canvas.h"

#include "FillOutside.h"
#include "FloodFill.h"
#include "Raster.h"
#include "Rasterize.h"
#include "ThinOutline.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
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

std::int64_t Device(int v, TScale scale) {
    return std::clamp<std::int64_t>(scale.Device(v), -kCoordLimit, kCoordLimit);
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

void TCanvas::ClipTo(const TRect& logical) {
    const auto device = [this](std::int32_t v) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(ScaleValue.Device(v), std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    ClipRect = ClipRect.Intersected(
        {device(logical.Left), device(logical.Top), device(logical.Right), device(logical.Bottom)});
}

TPainterState TCanvas::State() const {
    return {ClipRect, Pen, Brush, ScaleValue};
}

void TCanvas::SetState(const TPainterState& state) {
    SetClip(state.Clip);
    Pen = state.Pen;
    Brush = state.Brush;
    SetScale(state.Scale);
}

void TCanvas::Save(TSaveParts parts) {
    SavedStates.push_back({State(), parts});
}

void TCanvas::Restore() {
    if (SavedStates.empty()) {
        return;
    }
    const TSaved saved = SavedStates.back();
    SavedStates.pop_back();
    if (saved.Parts == svClip) {
        SetClip(saved.State.Clip);
    } else {
        SetState(saved.State);
    }
}

TRowPainter TCanvas::RowPainter() {
    return {Target, Damage, Pen, Brush};
}

// Runs a rasterizer into the sink's rows, or onto the surface.
template <typename Raster> void TCanvas::Run(TRowSink* rows, const TBrush& brush, Raster&& raster) {
    if (rows != nullptr) [[unlikely]] {
        raster(*rows);
        return;
    }
    TRowPainter painter(Target, Damage, Pen, brush);
    raster(painter);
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
void TCanvas::DrawBox(TRowSink* rows, const TDeviceBox& box, std::int64_t cornerW,
                      std::int64_t cornerH) {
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
        const int thickness = static_cast<int>(ScaleValue.PenWidth(1));
        // A round outline with no interior is spans of a pixel or two: it is
        // written straight from a walk, without a call or a square root a
        // row. A brush's interior, or a rectangle's alike rows, go faster as
        // the rasterizer gives them, top to bottom: the walk paints each row
        // with its mirror, two streams through memory, one of them upwards.
        if (rows == nullptr && thickness == 1 && Brush.Style() == bsClear && fill.Ca > 0 &&
            fill.Cb > 0 && ThinWalkFits(fill)) {
            PaintThinInside(fill, clip, Target, Damage, MakeRasterOp(Pen.Mode, Pen.Color), nullptr);
            return;
        }
        Run(rows, Brush, [&](TRowSink& sink) { RasterInside(fill, thickness, clip, sink); });
    } else {
        const std::int64_t w = 2 * ScaleValue.PenWidth(width); // half the width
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
        Run(rows, Brush, [&](TRowSink& sink) { RasterStroke(outer, hole, clip, sink); });
    }
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
    TRowSink* const rows = Announce({ckRectangle, {l, t, r, b}, 4, {}});
    DrawBox(rows, DeviceBox(l, t, r, b), 0, 0);
}

void TCanvas::RoundRect(int l, int t, int r, int b, int w, int h) {
    TRowSink* const rows = Announce({ckRoundRect, {l, t, r, b, w, h}, 6, {}});
    const TDeviceBox box = DeviceBox(l, t, r, b);
    DrawBox(rows, box, std::clamp<std::int64_t>(ScaleValue.Device(w), 0, box.R - box.L),
            std::clamp<std::int64_t>(ScaleValue.Device(h), 0, box.B - box.T));
}

void TCanvas::Ellipse(int l, int t, int r, int b) {
    TRowSink* const rows = Announce({ckEllipse, {l, t, r, b}, 4, {}});
    const TDeviceBox box = DeviceBox(l, t, r, b);
    DrawBox(rows, box, box.R - box.L, box.B - box.T);
}

// A logical pixel centre lies at the centre of the device pixels the logical
// pixel covers: at a whole scale s, x lies at s x + (s - 1) / 2.
void TCanvas::Polyline(std::span<const TPoint> points) {
    TRowSink* const rows = Announce({ckPolyline, {}, 0, points});
    if (!CanDraw() || points.size() < 2) {
        return;
    }
    const auto centre = [this](int v) {
        const std::int64_t left = ScaleValue.Device(v);
        return static_cast<double>(left + ScaleValue.Device(std::int64_t{v} + 1) - 1) / 2.0;
    };
    std::vector<TPointF> device;
    device.reserve(points.size());
    for (const TPoint& p : points) {
        device.push_back({centre(p.X), centre(p.Y)});
    }
    const double radius =
        static_cast<double>(ScaleValue.PenWidth(std::clamp(Pen.Width, 1, kMaxPenWidth))) / 2.0;
    const TRect clip = ClipRect;
    TBrush noBrush;
    noBrush.SetStyle(bsClear);
    Run(rows, noBrush, [&](TRowSink& sink) { RasterPolyline(device, radius, clip, sink); });
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    (void)Announce({ckSetPixel, {x, y, c}, 3, {}});
    if (!CanDraw()) {
        return;
    }
    const std::int64_t x0 = std::max<std::int64_t>(ScaleValue.Device(x), ClipRect.Left);
    const std::int64_t y0 = std::max<std::int64_t>(ScaleValue.Device(y), ClipRect.Top);
    const std::int64_t x1 =
        std::min<std::int64_t>(ScaleValue.Device(std::int64_t{x} + 1), ClipRect.Right);
    const std::int64_t y1 =
        std::min<std::int64_t>(ScaleValue.Device(std::int64_t{y} + 1), ClipRect.Bottom);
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
    const std::int64_t dx = ScaleValue.Device(x);
    const std::int64_t dy = ScaleValue.Device(y);
    if (Target.Empty() || dx < 0 || dy < 0 || dx >= Target.Width || dy >= Target.Height) {
        return clBlack;
    }
    return FromPixel(Target.Row(static_cast<int>(dy))[dx]);
}

bool TCanvas::FloodFill(int x, int y, TColor border) {
    (void)Announce({ckFloodFill, {x, y, border}, 3, {}});
    if (!CanDraw()) {
        return false;
    }
    return BorderFill(Target, ClipRect, ScaleValue.Device(x), ScaleValue.Device(y), border,
                      Brush.Color(), Damage);
}

TRect TCanvas::TakeDamageBounds() {
    const TRect r = Damage.Bounds();
    Damage.Clear();
    return r;
}

void TCanvas::DiscardDamage() {
    Damage.Clear();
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
