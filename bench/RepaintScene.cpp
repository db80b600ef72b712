#include "RepaintScene.h"

#include "drawing/Palette.h"

#include <algorithm>
#include <array>

namespace {

constexpr int ButtonPanelWidth = 134;
constexpr int ButtonPanelHeight = 297;
constexpr int ReverseLabelHeight = 49;

void FillWindows(TFigure& f) {
    const int rings = f.Design == dkHex ? f.HexRingCount : f.CircleCount;
    f.SquareDone = 4 * f.SquareCount - 1;
    f.CircleFrom = 0;
    f.CircleTo = rings;
    f.HexFrom = 0;
    f.HexTo = f.HexCount;
    f.TriFrom = 1;
    f.TriTo = f.SquareCount - 1;
}

// Collects the calls the way a canvas would receive them.
class TRecorder {
  public:
    TPen Pen;
    TBrush Brush;
    std::vector<TCall> Calls;

    void Rectangle(int l, int t, int r, int b) { Add(ckRectangle, l, t, r, b); }
    void Ellipse(int l, int t, int r, int b) { Add(ckEllipse, l, t, r, b); }
    void RoundRect(int l, int t, int r, int b, int w, int h) {
        Add(ckRoundRect, l, t, r, b);
        Calls.back().W = w;
        Calls.back().H = h;
    }
    void Polyline(std::vector<TPoint> points) {
        Add(ckPolyline, 0, 0, 0, 0);
        Calls.back().Points = std::move(points);
    }
    void SetPixel(int x, int y, TColor c) {
        Add(ckPixel, x, y, 0, 0);
        Calls.back().PixelColor = c;
    }

  private:
    void Add(TCallKind kind, int l, int t, int r, int b) {
        TCall call;
        call.Kind = kind;
        call.Pen = Pen;
        call.Brush = Brush;
        call.L = l;
        call.T = t;
        call.R = r;
        call.B = b;
        Calls.push_back(std::move(call));
    }
};

// The repaint written out call by call; Repaint.cpp checks at start-up that
// these calls give the repaint's pixels.
class TRepaintScript {
  public:
    TRepaintScript(const TRepaintScene& s, TRecorder& r) : S(s), F(s.Figure), C(r) {}

    void Run() {
        ClearPage();
        Windows();
        if (F.Reversed) {
            C.Pen.Width = 1;
            C.Brush.SetColor(S.PageColor);
            Rect(S.Layout.PageRect);
        }
        Chrome();
    }

  private:
    const TRepaintScene& S;
    const TFigure& F;
    TRecorder& C;

    void Rect(const TRect& r) { C.Rectangle(r.Left, r.Top, r.Right, r.Bottom); }

    void ClearPage() {
        C.Pen.Mode = pmCopy;
        C.Pen.Width = 1;
        C.Brush.SetColor(S.PageColor);
        Rect(S.Layout.PageRect);
        C.Brush.SetStyle(bsClear);
        C.Pen.Mode = pmNot;
    }

    void Windows() {
        if (F.Design == dkHex) {
            for (int i = F.HexFrom; i < F.HexTo; ++i) {
                C.Pen.Width = 10;
                const TPoint* hexagon = F.HexPoints + std::ptrdiff_t{7} * i;
                C.Polyline({hexagon, hexagon + 7});
            }
        } else if (F.Design != dkTri2) {
            for (int i = 0; i < F.SquareDone; ++i) {
                Square(i);
            }
        }
        for (int i = F.CircleFrom; i < F.CircleTo; ++i) {
            Circle(i);
        }
        if (F.Design == dkTri2) {
            for (int i = F.TriFrom; i < F.TriTo; ++i) {
                Triangles(i);
            }
        }
    }

    void Circle(int k) {
        const int r = F.Design == dkHex ? F.HexRadii[k] : (k + 1) * F.CircleStep;
        const TPoint c = F.Center;
        C.Brush.SetStyle(bsClear);
        C.Pen.Width = 7;
        C.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
        C.Pen.Width = 1;
        C.Pen.Mode = pmXor;
        C.Pen.Color = Palette[F.CircleTraceIndex];
        C.SetPixel(c.X, c.Y, Palette[1]);
        C.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
        C.Pen.Mode = pmNot;
        C.Pen.Color = Palette[F.PenIndex];
    }

    TRect SquareOf(int k) const {
        const int n = F.SquareCount;
        const int s = F.SquareStep;
        const TRect& q = F.SquareRect;
        if (k < n || (k >= 2 * n && k < 3 * n)) {
            const int d = (k < n ? k : k - 2 * n) * s;
            return {q.Left + d, q.Top + d, q.Right - d, q.Bottom - d};
        }
        const int m = k < 2 * n ? k - n : k - 3 * n;
        const int w = m == 0 ? 2 * s : 4 * s + m * s;
        const int h = m == 0 ? s : m * s;
        return {F.Center.X - w, F.Center.Y - h, F.Center.X + w, F.Center.Y + h};
    }

    void Square(int k) {
        C.Brush.SetStyle(bsClear);
        C.Pen.Width = 17;
        Rect(SquareOf(k));
        if (k < F.SquareCount && F.Design == dkBunch) {
            C.Pen.Width = 1;
            C.Pen.Mode = pmXor;
            C.Pen.Color = Palette[F.SquareTraceIndex];
            Rect(SquareOf(k));
            C.Pen.Mode = pmNot;
            C.Pen.Color = Palette[F.PenIndex];
        }
    }

    void Triangles(int k) {
        C.Pen.Width = k <= 1 ? 18 : 16;
        const int d = k * F.SquareStep;
        const TRect& q = F.SquareRect;
        C.Polyline({{q.Left + d, q.Top + d},
                    {q.Left + d, q.Bottom - d},
                    F.Center,
                    {q.Left + d, q.Top + d}});
        C.Polyline({{q.Right - d, q.Top + d},
                    {q.Right - d, q.Bottom - d},
                    F.Center,
                    {q.Right - d, q.Top + d}});
    }

    void Chrome() {
        const TPageLayout& l = S.Layout;
        const TRect& p = l.PageRect;
        const TPoint o = l.PaletteOrigin;
        const int h = l.ReverseLabelHeight;
        C.Pen.Mode = pmCopy;
        C.Pen.Width = 2;
        C.Pen.Color = Palette[15];
        C.Brush.SetStyle(bsClear);
        Rect(p);
        C.Pen.Color = Palette[14];
        C.Rectangle(p.Left - 1, p.Top - 1, p.Right + 2, p.Bottom + 2);
        C.Rectangle(o.X, o.Y - h - 4, o.X + 124, o.Y - 4);
        C.Rectangle(l.PalLabel.X, l.PalLabel.Y - 1, l.PalLabel.X + 124, l.PalLabel.Y + 34);
        C.Pen.Width = 1;
        C.Brush.SetColor(Palette[15]);
        C.Rectangle(o.X, o.Y, o.X + 124, o.Y + 124);
        for (int i = 0; i < 14; ++i) {
            const bool dark = i == 0 || i == 2 || i >= 8;
            C.Brush.SetColor(Palette[i]);
            C.Pen.Color = dark ? clWhite : clBlack;
            const TPoint w = l.SwatchPos[i];
            C.RoundRect(w.X, w.Y, w.X + 28, w.Y + 28, 6, 6);
        }
        C.Pen.Mode = pmNot;
        C.Rectangle(o.X + 58, o.Y - h - 4, o.X + 124, o.Y - 4);
    }
};

} // namespace

TRepaintScene::TRepaintScene(TDesign design, int width, int height)
    : Width(width), Height(height),
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    // No chooser or about panel to centre.
    static_cast<TPageLayout&>(Figure) =
        LayOut({width, height, {ButtonPanelWidth, ButtonPanelHeight}, ReverseLabelHeight, {}, {}})
            .Page;
    Figure.PenIndex = 7;
    Figure.ComputeSquares();
    Figure.ComputeHexagons();
    Figure.ResetSequences();
    Figure.Design = design;
    Figure.LastStep = design == dkHex ? Figure.HexRingCount - 2 : Figure.CircleCount - 2;
    FillWindows(Figure);
    PageColor = Palette[0];
    Canvas.SetSurface({Pixels.data(), width, height, width});
    Canvas.Pen = {pmNot, 1, Palette[5]};
    Canvas.Brush.SetStyle(bsClear);
}

std::vector<TCall> RepaintCalls(const TRepaintScene& scene) {
    TRecorder recorder;
    recorder.Pen = scene.Canvas.Pen;
    recorder.Brush = scene.Canvas.Brush;
    TRepaintScript(scene, recorder).Run();
    return recorder.Calls;
}

void Replay(TCanvas& canvas, const std::vector<TCall>& calls) {
    for (const TCall& c : calls) {
        canvas.Pen = c.Pen;
        canvas.Brush = c.Brush;
        switch (c.Kind) {
        case ckRectangle:
            canvas.Rectangle(c.L, c.T, c.R, c.B);
            break;
        case ckRoundRect:
            canvas.RoundRect(c.L, c.T, c.R, c.B, c.W, c.H);
            break;
        case ckEllipse:
            canvas.Ellipse(c.L, c.T, c.R, c.B);
            break;
        case ckPolyline:
            canvas.Polyline(c.Points);
            break;
        case ckPixel:
            canvas.SetPixel(c.L, c.T, c.PixelColor);
            break;
        }
    }
}
