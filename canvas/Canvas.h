#pragma once

#include "Damage.h"
#include "Spans.h"
#include "Surface.h"
#include "Types.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// The raster operations of the pen (and of a solid brush).
enum TPenMode : std::uint8_t {
    pmNot,  // every covered pixel inverted; colours play no part
    pmCopy, // covered pixels take the pen (outline) or brush (interior) colour
    pmXor,  // covered pixels XOR-ed with the pen / brush colour
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clBlack = 0x00000000;

struct TPen {
    TPenMode Mode = pmCopy;
    int Width = 1;
    TColor Color = clBlack;
    friend bool operator==(const TPen&, const TPen&) = default;
};

// The brush keeps the class library's two rules: giving it a colour makes a clear
// brush solid, and making it clear resets its colour to white.
class TBrush {
  public:
    [[nodiscard]] TBrushStyle Style() const { return StyleValue; }
    [[nodiscard]] TColor Color() const { return ColorValue; }
    void SetStyle(TBrushStyle s) {
        StyleValue = s;
        if (s == bsClear) {
            ColorValue = clWhite;
        }
    }
    void SetColor(TColor c) {
        ColorValue = c;
        StyleValue = bsSolid;
    }
    friend bool operator==(const TBrush&, const TBrush&) = default;

  private:
    TBrushStyle StyleValue = bsSolid;
    TColor ColorValue = clWhite;
};

enum TCallKind : std::uint8_t {
    ckRectangle,
    ckRoundRect,
    ckEllipse,
    ckPolyline,
    ckSetPixel,
    ckFloodFill
};

// One call as it was made, with the pen and brush in force at that moment:
// lets a test check what a drawing operation asked for, not only what it
// painted. Args are the call's arguments in order (a polyline's points as
// x, y pairs; a colour as its TColor value).
struct TCanvasCall {
    TCallKind Kind = ckRectangle;
    std::vector<std::int64_t> Args;
    TPen Pen;
    TBrushStyle BrushStyle = bsSolid;
    TColor BrushColor = clWhite;
};

using TCallLog = std::vector<TCanvasCall>;

// The drawing surface of the form: shape calls with the class library's bounding
// boxes, a pen and a brush that persist between calls, and a clip rectangle.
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

    // Device pixels per logical pixel (1 … 4): every coordinate, size and
    // pen width given to the calls below is multiplied by it.
    void SetScale(int s);
    [[nodiscard]] int Scale() const { return ScaleValue; }

    TPen Pen;
    TBrush Brush;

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
    // only what changed to the screen.
    TRect TakeDirty();
    std::vector<TRect> TakeDamage();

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
    // Whether calls go to a recording or a call log as well, which only this
    // canvas keeps: drawing meant for it then stays on it.
    [[nodiscard]] bool Observed() const { return Recording != nullptr || Calls != nullptr; }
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

    // For measuring the rasterizer apart from the painting: between these two
    // calls the shape calls append the spans they cover to `out` instead of
    // painting them. ApplySpans paints such spans later with the pen and brush
    // in force, through the same span routine the shape calls use.
    void BeginRecording(TSpanList& out);
    void EndRecording();
    void ApplySpans(std::span<const TSpan> spans);

    // Between these two calls every call above from Rectangle to FloodFill is
    // appended to `out` as well as drawn.
    void BeginCallLog(TCallLog& out);
    void EndCallLog();

  private:
    struct TDeviceBox {
        std::int64_t L, T, R, B;
    };
    [[nodiscard]] TDeviceBox DeviceBox(int l, int t, int r, int b) const;
    void DrawBox(const TDeviceBox& box, std::int64_t cornerW, std::int64_t cornerH);
    [[nodiscard]] bool CanDraw() const;
    void LogCall(TCallKind kind, std::initializer_list<std::int64_t> args);

    TSurface Target;
    TRect ClipRect;
    int ScaleValue = 1;
    TDamage Damage;
    TSpanList* Recording = nullptr;
    TCallLog* Calls = nullptr;
};
