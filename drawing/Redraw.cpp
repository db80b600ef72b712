#include "drawing/Redraw.h"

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

namespace {

struct TBands {
    TRect Clip;
    int Rows;
    int Count;
    [[nodiscard]] TRect Band(int i) const {
        const int top = Clip.Top + i * Rows;
        return {Clip.Left, top, Clip.Right, std::min(top + Rows, Clip.Bottom)};
    }
};

TBands BandsOf(TRect clip, int bandRows) {
    const int rows = std::max(bandRows, 1);
    const std::int64_t height = clip.Bottom - clip.Top;
    return {clip, rows, static_cast<int>((height + rows - 1) / rows)};
}

// What a band's repaint starts from and what the last band leaves.
struct TPenAndBrush {
    TPen Pen;
    TBrush Brush;
};

void RedrawBand(TCanvas& canvas, const TRect& band, const TPenAndBrush& start,
                const TFigure& figure, const TPageLayout& layout, TColor pageColor) {
    canvas.SetClip(band);
    canvas.Pen = start.Pen;
    canvas.Brush = start.Brush;
    Redraw(canvas, figure, layout, pageColor);
}

// Bands do not share a row, so each thread draws on a canvas of its own over
// the same pixels; the caller's thread uses the caller's canvas. Tiles can
// straddle bands, so whoever keeps the page as it was (undo) is shown all of
// them before any thread draws.
void RedrawOnThreads(TCanvas& canvas, const TBands& bands, const TFigure& figure,
                     const TPageLayout& layout, TColor pageColor, TBandPool& pool) {
    canvas.WillChange(bands.Clip);
    const TPenAndBrush start{canvas.Pen, canvas.Brush};
    std::vector<TCanvas> siblings;
    siblings.reserve(static_cast<std::size_t>(pool.Threads() - 1));
    for (int i = 1; i < pool.Threads(); ++i) {
        siblings.push_back(canvas.Sibling());
    }
    TPenAndBrush last = start;
    pool.Run(bands.Count, [&](int thread, int index) {
        TCanvas& c = thread == 0 ? canvas : siblings[static_cast<std::size_t>(thread - 1)];
        RedrawBand(c, bands.Band(index), start, figure, layout, pageColor);
        if (index == bands.Count - 1) {
            last = {c.Pen, c.Brush};
        }
    });
    for (TCanvas& c : siblings) {
        canvas.TakeChangesOf(c);
    }
    canvas.Pen = last.Pen;
    canvas.Brush = last.Brush;
}

} // namespace

void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows) {
    RedrawInBands(canvas, figure, layout, pageColor, bandRows, TBandPool::Shared());
}

void RedrawInBands(TCanvas& canvas, const TFigure& figure, const TPageLayout& layout,
                   TColor pageColor, int bandRows, TBandPool& pool) {
    const TRect clip = canvas.Clip();
    if (clip.Empty()) {
        // Nothing to draw, but the canvas is left as the repaint leaves it.
        Redraw(canvas, figure, layout, pageColor);
        return;
    }
    const TBands bands = BandsOf(clip, bandRows);
    if (pool.Threads() > 1 && bands.Count > 1 && !canvas.Observed()) {
        RedrawOnThreads(canvas, bands, figure, layout, pageColor, pool);
    } else {
        const TPenAndBrush start{canvas.Pen, canvas.Brush};
        for (int i = 0; i < bands.Count; ++i) {
            RedrawBand(canvas, bands.Band(i), start, figure, layout, pageColor);
        }
    }
    canvas.SetClip(clip);
}
