#pragma once

#include "canvas/Canvas.h"
#include "drawing/Page.h"
#include "drawing/Painters.h"
#include "figure/Figure.h"

#include <cstdint>
#include <string>
#include <vector>

// A page with the control column to its right, laid out by the form's layout,
// on a plain pixel buffer; the figure is computed and reset for
// the page's centre, with black page and white pen.
class TTestPage {
  public:
    static constexpr int ColumnWidth = 136;
    static constexpr int ButtonPanelHeight = 10;
    static constexpr int ReverseLabelHeight = 49;

    TTestPage(int pageWidth, int pageHeight, TDesign design);
    TTestPage(const TTestPage&) = delete;
    TTestPage& operator=(const TTestPage&) = delete;

    std::vector<std::uint32_t> Pixels;
    int Width = 0;
    int Height = 0;
    TCanvas Canvas;
    TFigure Figure;
    const TPageLayout& Layout = Figure;
    TColor PageColor = 0;

    TPainters Painters() { return TPainters(Figure, Canvas); }
    // Every pixel of the buffer set to colour c.
    void Fill(TColor c);
    // The canvas state that the layout leaves at every resize.
    void RestCanvas();
    [[nodiscard]] TColor At(int x, int y) const;
    // Where pixel (x, y) lies in Pixels.
    [[nodiscard]] std::size_t IndexOf(int x, int y) const;
    [[nodiscard]] bool InPage(int x, int y) const;
};

// Where two equally sized buffers differ, as a short description for a failed
// expectation; empty when they are equal.
std::string Difference(const TTestPage& page, const std::vector<std::uint32_t>& before,
                       const std::vector<std::uint32_t>& after);

// Indices of the pixels at which the buffers differ.
std::vector<std::size_t> Changed(const std::vector<std::uint32_t>& a,
                                 const std::vector<std::uint32_t>& b);

// Pixels that DrawChrome paints over (in pmCopy): those that come out the same
// from two different backgrounds.
std::vector<bool> ChromeMask(int pageWidth, int pageHeight);

// The pen and brush as a comparable value.
struct TCanvasState {
    TPenMode Mode;
    int Width;
    TColor PenColor;
    TBrushStyle BrushStyle;
    TColor BrushColor;
    friend bool operator==(const TCanvasState&, const TCanvasState&) = default;
};

inline TCanvasState StateOf(const TCanvas& cv) {
    return {cv.Pen.Mode, cv.Pen.Width, cv.Pen.Color, cv.Brush.Style(), cv.Brush.Color()};
}

inline std::uint32_t Inverted(std::uint32_t pixel) {
    return pixel ^ 0x00ffffffu;
}
