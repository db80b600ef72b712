/*
 * Paints the page and the controls beside it, and carries out the colour reverse and the flood
 * erase. Both of these change pixels first and then call DrawChrome, which paints the frames and
 * swatches again over whatever was touched. Pen and brush settings carry over from one function to
 * the next through the canvas, so the order of calls matters: under pmNot a solid brush inverts a
 * whole rectangle, a clear one only its outline.
 */
#include "drawing/Page.h"

#include "drawing/Palette.h"

namespace {

constexpr TColor Silver = Palette[14];
constexpr TColor Grey = Palette[15];
constexpr int PaletteSize = 124;
constexpr int SwatchSize = 28;
constexpr int SwatchCorner = 6;

void DrawRect(TCanvas& cv, int l, int t, int r, int b) {
    cv.Rectangle(l, t, r, b);
}

bool Contains(const TRect& r, TPoint p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// Light swatches get a black outline, dark ones a white one.
TColor SwatchOutline(int i) {
    switch (i) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return clBlack;
    default:
        return clWhite;
    }
}

void DrawFrames(TCanvas& cv, const TPageLayout& l) {
    const TRect& p = l.PageRect;
    const TPoint o = l.PaletteOrigin;
    const int h = l.ReverseLabelHeight;
    cv.Pen.Mode = pmCopy;
    cv.Pen.Width = 2;
    cv.Pen.Color = Grey;
    cv.Brush.SetStyle(bsClear);
    DrawRect(cv, p.Left, p.Top, p.Right, p.Bottom);
    cv.Pen.Color = Silver;
    DrawRect(cv, p.Left - 1, p.Top - 1, p.Right + 2, p.Bottom + 2);
    DrawRect(cv, o.X, o.Y - h - 4, o.X + PaletteSize, o.Y - 4);
    DrawRect(cv, l.PalLabel.X, l.PalLabel.Y - 1, l.PalLabel.X + PaletteSize, l.PalLabel.Y + 34);
}

void DrawSwatches(TCanvas& cv, const TPageLayout& l) {
    const TPoint o = l.PaletteOrigin;
    cv.Pen.Width = 1;
    // Setting a colour makes the brush solid again after the clear one of DrawFrames. The pmCopy
    // mode and the silver pen that outlines this backdrop also come from there.
    cv.Brush.SetColor(Grey);
    DrawRect(cv, o.X, o.Y, o.X + PaletteSize, o.Y + PaletteSize);
    for (int i = 0; i < SwatchCount; ++i) {
        const TPoint s = l.SwatchPos[i];
        cv.Brush.SetColor(Palette[i]);
        cv.Pen.Color = SwatchOutline(i);
        cv.RoundRect(s.X, s.Y, s.X + SwatchSize, s.Y + SwatchSize, SwatchCorner, SwatchCorner);
    }
}

} // namespace

void ClearPage(TCanvas& canvas, const TRect& page, TColor pageColor) {
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(bsSolid);
    canvas.Brush.SetColor(pageColor);
    DrawRect(canvas, page.Left, page.Top, page.Right, page.Bottom);
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.Mode = pmNot;
}

void DrawChrome(TCanvas& canvas, const TPageLayout& layout, TColor pageColor,
                TReverseArea reverseArea) {
    DrawFrames(canvas, layout);
    DrawSwatches(canvas, layout);
    canvas.Pen.Mode = pmNot;
    if (reverseArea == raInvert) {
        // The brush is still solid from the last swatch, so the inside of the block is inverted
        // and not just its edge.
        FrameReverseArea(canvas, layout);
    }
    // Clearing the brush and then colouring it leaves it solid in the page
    // colour, which the colour reverse and the flood erase rely on.
    canvas.Brush.SetStyle(bsClear);
    canvas.Brush.SetColor(pageColor);
    canvas.Pen.Mode = pmNot;
    canvas.Pen.Width = 1;
}

void FrameReverseArea(TCanvas& canvas, const TPageLayout& layout) {
    const TPoint o = layout.PaletteOrigin;
    const int h = layout.ReverseLabelHeight;
    DrawRect(canvas, o.X + 58, o.Y - h - 4, o.X + PaletteSize, o.Y - 4);
}

void InvertPageRect(TCanvas& canvas, const TRect& page, TColor pageColor) {
    // Under pmNot the colour's value does not show; it is set because that makes the brush solid.
    canvas.Brush.SetColor(pageColor);
    DrawRect(canvas, page.Left, page.Top, page.Right, page.Bottom);
}

void ReverseColors(TCanvas& canvas, TFigure& figure, const TPageLayout& layout, TColor pageColor) {
    canvas.Pen.Color = Palette[figure.PenIndex];
    canvas.Pen.Width = 1;
    // Relies on pmNot being in force already, since only the pen's colour and width are set here.
    InvertPageRect(canvas, layout.PageRect, pageColor);
    // DrawChrome inverts the same block again below, and inside the outline the two cancel:
    // 0x00FFFFFF goes to 0 and back.
    FrameReverseArea(canvas, layout);
    figure.Reversed = !figure.Reversed;
    DrawChrome(canvas, layout, pageColor, raInvert);
}

bool FloodErase(TCanvas& canvas, const TPageLayout& layout, TColor pageColor, TPoint at) {
    canvas.Brush.SetColor(pageColor);
    bool filled = false;
    {
        // A stripe of the design stops at the page's edge; a fill that starts
        // on the column's own surface keeps the reach it always had.
        const TCanvasSave page(canvas, svClip);
        if (Contains(layout.PageRect, at)) {
            canvas.ClipTo(layout.PageRect);
        }
        filled = canvas.FloodFill(at.X, at.Y, pageColor);
    }
    // The saved clip is back in force by now, which the chrome needs: its silver frame starts one
    // pixel outside the page rectangle.
    DrawChrome(canvas, layout, pageColor, raLeave);
    return filled;
}
