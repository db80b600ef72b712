/*
 * Builds a page, column and figure on an in-memory pixel buffer and compares such buffers for the
 * drawing tests. The constructor lays out the page, computes the figure from that layout, and only
 * then sizes the buffer and hands its address to the canvas. Tests draw through the canvas, copy
 * Pixels before and after, and pass the copies to the comparison functions.
 */
#include "DrawingFixture.h"

#include "drawing/Palette.h"

#include <algorithm>
#include <sstream>

TTestPage::TTestPage(int pageWidth, int pageHeight, TDesign design) {
    Width = pageWidth + 2 + ColumnWidth;
    // No chooser or about panel to centre.
    static_cast<TPageLayout&>(Figure) =
        LayOut({Width, pageHeight, {ColumnWidth, ButtonPanelHeight}, ReverseLabelHeight, {}, {}})
            .Page;

    Figure.PenIndex = 7;
    Figure.ComputeSquares();
    Figure.ComputeHexagons();
    Figure.ResetSequences();
    Figure.Design = design;
    Figure.LastStep = design == dkHex ? Figure.HexRingCount - 2 : Figure.CircleCount - 2;
    PageColor = Palette[0];

    // The column may need more height than the page, so rows below pageHeight can exist and lie
    // outside the page.
    Height = std::max(pageHeight, Layout.PalLabel.Y + 40);
    Pixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height),
                  ToPixel(PageColor));
    // The surface keeps a raw pointer into Pixels, so the vector must not reallocate afterwards.
    Canvas.SetSurface(TSurface{Pixels.data(), Width, Height, Width});
    RestCanvas();
}

void TTestPage::Fill(TColor c) {
    std::fill(Pixels.begin(), Pixels.end(), ToPixel(c));
}

void TTestPage::RestCanvas() {
    // Tests that set only a pen width rely on this inverting mode.
    Canvas.Pen.Mode = pmNot;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = Palette[5];
    Canvas.Brush.SetStyle(bsClear);
}

TColor TTestPage::At(int x, int y) const {
    return FromPixel(Pixels[IndexOf(x, y)]);
}

std::size_t TTestPage::IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
           static_cast<std::size_t>(x);
}

bool TTestPage::InPage(int x, int y) const {
    const TRect& p = Figure.PageRect;
    // Right and Bottom are exclusive.
    return x >= p.Left && x < p.Right && y >= p.Top && y < p.Bottom;
}

std::vector<std::size_t> Changed(const std::vector<std::uint32_t>& a,
                                 const std::vector<std::uint32_t>& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            // Indices come out ascending, which the set operations in the tests require.
            out.push_back(i);
        }
    }
    return out;
}

std::string Difference(const TTestPage& page, const std::vector<std::uint32_t>& before,
                       const std::vector<std::uint32_t>& after) {
    const std::vector<std::size_t> diff = Changed(before, after);
    if (diff.empty()) {
        return {};
    }
    const auto w = static_cast<std::size_t>(page.Width);
    std::ostringstream s;
    // With a width of 378, index 37975 is reported as (175, 100).
    s << diff.size() << " pixels differ, first at (" << diff.front() % w << ", " << diff.front() / w
      << ")";
    return s.str();
}

std::vector<bool> ChromeMask(int pageWidth, int pageHeight) {
    TTestPage a(pageWidth, pageHeight, dkBox);
    TTestPage b(pageWidth, pageHeight, dkBox);
    a.Fill(0x123456);
    b.Fill(0x654321);
    DrawChrome(a.Canvas, a.Layout, a.PageColor, raLeave);
    DrawChrome(b.Canvas, b.Layout, b.PageColor, raLeave);
    std::vector<bool> mask(a.Pixels.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // An untouched or inverted pixel still differs between the two backgrounds.
        mask[i] = a.Pixels[i] == b.Pixels[i];
    }
    return mask;
}
