#pragma once

#include "canvas/Canvas.h"
#include "drawing/Page.h"
#include "figure/Figure.h"

#include <cstdint>
#include <vector>

// A window of the given client size laid out as the form lays it out, black
// page and white pen, with the figure of one design at its heaviest repaint:
// every sequencer window at its widest, the page reversed.
struct TRepaintScene {
    TRepaintScene(TDesign design, int width, int height);
    TRepaintScene(const TRepaintScene&) = delete;
    TRepaintScene& operator=(const TRepaintScene&) = delete;

    int Width;
    int Height;
    std::vector<std::uint32_t> Pixels;
    TCanvas Canvas;
    TFigure Figure;
    const TPageLayout& Layout = Figure;
    TColor PageColor = 0;
};

// One shape call of the repaint with the pen and brush it is made with.
enum TCallKind : std::uint8_t { ckRectangle, ckRoundRect, ckEllipse, ckPolyline, ckPixel };

struct TCall {
    TCallKind Kind = ckRectangle;
    TPen Pen;
    TBrush Brush;
    int L = 0, T = 0, R = 0, B = 0; // box, or the pixel in L, T
    int W = 0, H = 0;               // corner ellipse of a rounded rectangle
    std::vector<TPoint> Points;
    TColor PixelColor = 0;
};

// The shape calls that the repaint of the scene makes, in its order.
std::vector<TCall> RepaintCalls(const TRepaintScene& scene);

// Makes the calls on a canvas, one after another.
void Replay(TCanvas& canvas, const std::vector<TCall>& calls);
