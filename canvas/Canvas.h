#pragma once

#include "CallSink.h"
#include "Damage.h"
#include "PainterState.h"
#include "Pen.h"
#include "RowPainter.h"
#include "Scale.h"
#include "Surface.h"
#include "Types.h"

#include <cstdint>
#include <span>
#include <vector>

// The drawing surface of the form: shape calls with the class library's bounding
// boxes over a painter state (a pen and a brush that persist between calls, a
// clip rectangle, a scale) that can be saved and restored.
// Every call changes each pixel it covers exactly once, so a call repeated in
// pmNot or pmXor restores the surface. Nothing outside the surface or the clip
// is ever read or written, whatever the arguments.
class TCanvas {
  public:
    TCanvas() = default;
    explicit TCanvas(TSurface s);

    // Replaces the surface and resets the clip to all of it.
    void SetSurface(TSurface s);
    [[nodiscard]] const TSurface& Surface() const { return Target; }

    // Drawing is confined to Clip ∩ surface (right and bottom exclusive).
    void SetClip(TRect r);
    void ResetClip();
    [[nodiscard]] TRect Clip() const { return ClipRect; }
    // Narrows the clip to a rectangle of logical pixels, within the clip
    // already in force.
    void ClipTo(const TRect& logical);

    // Device pixels per logical pixel (1 … 4, see TScale for how a ratio
    // that is not whole rounds): every coordinate, size and pen width given
    // to the calls below is taken to device pixels by it.
    void SetScale(TScale s) { ScaleValue = s; }
    [[nodiscard]] TScale Scale() const { return ScaleValue; }

    TPen Pen;
    TBrush Brush;

    // The state in force, and a way to put one in force (its clip is cut to
    // the surface, its scale kept to 1 … 4).
    [[nodiscard]] TPainterState State() const;
    void SetState(const TPainterState& state);
    // A stack of states: Save pushes the one in force, Restore pops the
    // last saved and puts back what it was saved with (all of it, or the clip
    // alone); Restore with nothing saved does nothing. TCanvasSave pairs them
    // for a scope.
    void Save(TSaveParts parts = svAll);
    void Restore();

    // Box (l, t, r, b), right and bottom exclusive. A 1-pixel pen draws inside
    // the box; a wider pen is centred on the ideal outline, with round joins.
    // A solid brush fills the interior in the pen's mode with the brush colour.
    void Rectangle(int l, int t, int r, int b);
    void RoundRect(int l, int t, int r, int b, int w, int h);
    void Ellipse(int l, int t, int r, int b);
    // Connected segments, round ends and joins; no brush.
    void Polyline(std::span<const TPoint> points);

    // Plain pixel write and read; the pen mode does not apply. Outside the
    // surface (or, for the write, the clip) they do nothing / return clBlack.
    void SetPixel(int x, int y, TColor c);
    [[nodiscard]] TColor Pixel(int x, int y) const;

    // Border fill: from (x, y), every 4-connected pixel not of colour
    // `border` takes the brush colour. Returns false, filling nothing, when the
    // start is outside the clip or on the border colour.
    bool FloodFill(int x, int y, TColor border);

    // What changed since the last take, in device pixels, then forgets it:
    // as the smallest rectangle round it, or as a few rectangles that hold
    // about the changed pixels only (see TDamage). Either lets the window copy
    // only what changed to the screen. DiscardDamage only forgets it.
    TRect TakeDamageBounds();
    std::vector<TRect> TakeDamage();
    void DiscardDamage();

    // A canvas on the same surface at the same scale, with its own clip,
    // pen, brush and changes: one thread can draw on it while others draw on
    // other rows of the surface. TakeChangesOf then adds what it changed here.
    [[nodiscard]] TCanvas Sibling() const;
    // Makes the changes of this sibling of `owner` ones that owner's watcher
    // is to see: it keeps owner's record of the tiles shown and tells
    // `watcher` (none: no one), which must take calls from any thread and
    // should pass them on to owner's Watcher(). For siblings whose threads
    // draw whole tile rows (TDamage::TileSize) apart; until SetSurface.
    void WatchAlongside(TCanvas& owner, TChangeWatcher* watcher);
    // Adds what the sibling changed to this canvas's changes; the sibling is
    // left with none.
    void TakeChangesOf(TCanvas& sibling);
    // Shown each tile of the surface before the first change since the last
    // Rewatch by a call from Rectangle to FloodFill, MarkChanged or
    // EraseOutside; none by default. It stays across SetSurface, which
    // rewatches.
    void SetWatcher(TChangeWatcher* watcher);
    [[nodiscard]] TChangeWatcher* Watcher() const { return Damage.CurrentWatcher(); }
    void Rewatch();
    // Device pixels written from outside the calls above (an undo putting
    // tiles back): changed, as far as TakeDamage and the watcher are told.
    void MarkChanged(TRect device);
    // Shows the watcher every tile of `device` now, for drawing that it will
    // not see call by call (other canvases on this surface, other threads).
    void WillChange(TRect device);
    // Every pixel but those of `keep` (client pixels) takes `pixel`; the
    // watcher is told, but it is no damage: the paint that erases copies the
    // whole page to the screen.
    void EraseOutside(TRect keep, std::uint32_t pixel);

    // The canvas's own span routine with the pen and brush in force, for rows
    // rasterized elsewhere; they must lie inside the clip. It paints on this
    // canvas's surface and marks the changes here, until SetSurface.
    [[nodiscard]] TRowPainter RowPainter();

    // Tells `sink` (none: no one) of every call from Rectangle to FloodFill
    // made on this canvas from now on (see TCallSink).
    void SetCallSink(TCallSink* sink) { Sink = sink; }
    [[nodiscard]] TCallSink* CallSink() const { return Sink; }

  private:
    struct TDeviceBox {
        std::int64_t L, T, R, B;
    };
    [[nodiscard]] TDeviceBox DeviceBox(int l, int t, int r, int b) const;
    void DrawBox(TRowSink* rows, const TDeviceBox& box, std::int64_t cornerW, std::int64_t cornerH);
    template <typename Raster> void Run(TRowSink* rows, const TBrush& brush, Raster&& raster);
    [[nodiscard]] bool CanDraw() const;
    // The row sink the call's rows go to instead of the surface, if any.
    TRowSink* Announce(const TShapeCall& call) const {
        return Sink != nullptr ? Sink->Called(call, *this) : nullptr;
    }

    struct TSaved {
        TPainterState State;
        TSaveParts Parts;
    };

    TSurface Target;
    TRect ClipRect;
    TScale ScaleValue;
    TDamage Damage;
    TCallSink* Sink = nullptr;
    std::vector<TSaved> SavedStates;
};

// Saves the canvas's state for as long as it lives and restores it after.
class TCanvasSave {
  public:
    explicit TCanvasSave(TCanvas& canvas, TSaveParts parts = svAll) : Cv(canvas) { Cv.Save(parts); }
    ~TCanvasSave() { Cv.Restore(); }
    TCanvasSave(const TCanvasSave&) = delete;
    TCanvasSave& operator=(const TCanvasSave&) = delete;

  private:
    TCanvas& Cv;
};
