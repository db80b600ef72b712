#pragma once

#include "canvas/Canvas.h"

// Makes `sink` the canvas's call sink for as long as it lives; the sink the
// canvas had before comes back after.
class TSinkScope {
  public:
    TSinkScope(TCanvas& canvas, TCallSink& sink) : Cv(canvas), Before(canvas.CallSink()) {
        Cv.SetCallSink(&sink);
    }
    ~TSinkScope() { Cv.SetCallSink(Before); }
    TSinkScope(const TSinkScope&) = delete;
    TSinkScope& operator=(const TSinkScope&) = delete;

  private:
    TCanvas& Cv;
    TCallSink* Before;
};
