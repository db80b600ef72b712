#include "drawing/Redraw.h"

#include "drawing/Bands.h"
#include "drawing/Painters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

void DrawSquareWindow(TPainters& p, const TFigure& f) {
    for (int i = 0; i < f.SquareDone; ++i) {
        p.DrawSquare(i);
    }
}

void DrawCircleWindow(TPainters& p, const TFigure& f) {
    for (int i = f.CircleFrom; i < f.CircleTo; ++i) {
        p.DrawCircle(i);
    }
}

void DrawHexagonWindow(TPainters& p, const TFigure& f) {
    for (int i = f.HexFrom; i < f.HexTo; ++i) {
        p.DrawHexagon(i, 10);
    }
}

void DrawTriangleWindow(TPainters& p, const TFigure& f) {
    for (int i = f.TriFrom; i < f.TriTo; ++i) {
        p.DrawTriangles(i);
    }
}

void DrawWindows(TPainters& p, const TFigure& f) {
    switch (f.Design) {
    case dkHex:
        DrawHexagonWindow(p, f);
        DrawCircleWindow(p, f);
        break;
    case dkTri2:
        DrawCircleWindow(p, f);
        DrawTriangleWindow(p, f);
        break;
    case dkBox:
    case dkBunch:
        // The bunch repaints as the box design does: its triangle pairs come
        // back only with the animation.
        DrawSquareWindow(p, f);
        DrawCircleWindow(p, f);
        break;
    }
}

} // namespace

void Redraw(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout, TColor pageColor) {
    ClearPage(canvas, layout.PageRect, pageColor);
    TPainters painters(figure, canvas);
    DrawWindows(painters, figure);
    if (figure.Reversed) {
        canvas.Pen.Width = 1;
        InvertPageRect(canvas, layout.PageRect, pageColor);
    }
    DrawChrome(canvas, layout, pageColor, raInvert);
}

void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows) {
    RedrawInBands(canvas, figure, layout, pageColor, bandRows, TBandPool::Shared());
}

// The repaint blanks the whole page, so whoever keeps the page as it was (undo)
// is shown every tile of the clip at once, on this thread, rather than tile by
// tile under the banded drawing's lock.
void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows, TBandPool& pool) {
    canvas.WillChange(canvas.Clip());
    DrawInBands(canvas, bandRows, pool, [&](TCanvas& c) { Redraw(c, figure, layout, pageColor); });
}
