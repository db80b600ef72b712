#include "DrawingFixture.h"

#include "drawing/Palette.h"

#include <algorithm>
#include <sstream>

namespace {

// Swatch offsets from the palette origin, by palette index.
constexpr TPoint SwatchOffset[14] = {
    {33, 93}, {3, 3},  {3, 33},  {3, 63},  {93, 3}, {93, 33}, {93, 63},
    {63, 93}, {33, 3}, {33, 33}, {33, 63}, {63, 3}, {63, 33}, {63, 63},
};

} // namespace

TTestPage::TTestPage(int pageWidth, int pageHeight, TDesign design) {
    Figure.PageRect = {0, 0, pageWidth, pageHeight};
    Figure.Center = {pageWidth / 2, pageHeight / 2};
    const int columnLeft = pageWidth + 2;
    Figure.PaletteOrigin = {columnLeft + 4, ButtonPanelHeight + ReverseLabelHeight + 8};
    for (int i = 0; i < 14; ++i) {
        Figure.SwatchPos[i] = {Figure.PaletteOrigin.X + SwatchOffset[i].X,
                               Figure.PaletteOrigin.Y + SwatchOffset[i].Y};
    }
    const TPoint palLabel{Figure.PaletteOrigin.X + 1, Figure.PaletteOrigin.Y + 126};
    Layout = PageLayoutOf(Figure, ReverseLabelHeight, palLabel);

    Figure.PenIndex = 7;
    Figure.ComputeSquares();
    Figure.ComputeHexagons();
    Figure.ResetSequences();
    Figure.Design = design;
    Figure.LastStep = design == dkHex ? Figure.HexRingCount - 2 : Figure.CircleCount - 2;
    PageColor = Palette[0];

    Width = columnLeft + ColumnWidth;
    Height = std::max(pageHeight, palLabel.Y + 40);
    Pixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height),
                  ToPixel(PageColor));
    Canvas.SetSurface(TSurface{Pixels.data(), Width, Height, Width});
    RestCanvas();
}

void TTestPage::Fill(TColor c) {
    std::fill(Pixels.begin(), Pixels.end(), ToPixel(c));
}

void TTestPage::RestCanvas() {
    Canvas.Pen.Mode = pmNot;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = Palette[5];
    Canvas.Brush.SetStyle(bsClear);
}

TColor TTestPage::At(int x, int y) const {
    return FromPixel(Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                            static_cast<std::size_t>(x)]);
}

bool TTestPage::InPage(int x, int y) const {
    const TRect& p = Figure.PageRect;
    return x >= p.Left && x < p.Right && y >= p.Top && y < p.Bottom;
}

std::vector<std::size_t> Changed(const std::vector<std::uint32_t>& a,
                                 const std::vector<std::uint32_t>& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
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
        mask[i] = a.Pixels[i] == b.Pixels[i];
    }
    return mask;
}
