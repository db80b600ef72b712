#pragma once

#include "canvas/Canvas.h"
#include "probe/SinkScope.h"

#include <cstdint>
#include <vector>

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

using TCallList = std::vector<TCanvasCall>;

// While it lives, every call from Rectangle to FloodFill made on the canvas
// is appended to `out` as well as drawn. The canvas's call sink comes back
// when it ends.
class TCallLog final : public TCallSink {
  public:
    TCallLog(TCanvas& canvas, TCallList& out) : Out(out), Installed(canvas, *this) {}

    TRowSink* Called(const TShapeCall& call, const TCanvas& canvas) override;

  private:
    TCallList& Out;
    TSinkScope Installed;
};
