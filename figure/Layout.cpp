#include "figure/Layout.h"

#include <algorithm>

namespace {

// Swatch corners from the palette origin, by palette index: a 4 x 4 grid of
// 30-pixel cells with black and white side by side in the bottom row.
constexpr TPoint SwatchOffset[14] = {
    {33, 93}, {3, 3},  {3, 33},  {3, 63},  {93, 3}, {93, 33}, {93, 63},
    {63, 93}, {33, 3}, {33, 33}, {33, 63}, {63, 3}, {63, 33}, {63, 63},
};
// The palette's width, and its height below its origin with its label.
constexpr int PaletteWidth = 126;
constexpr int PaletteBelowOrigin = 158;

TPoint CentredOn(TPoint center, TExtent e) {
    return {center.X - e.Width / 2, center.Y - e.Height / 2};
}

// The button panel's top-left corner and the palette's origin.
struct TColumn {
    TPoint Panel;
    TPoint Palette;
};

TColumn AtRightEdge(const TLayoutSizes& s) {
    const int left = s.OuterWidth - s.ButtonPanel.Width;
    return {{left, 0}, {left + 4, s.ButtonPanel.Height + s.ReverseLabelHeight + 8}};
}

// The buttons and the palette side by side, below a portrait page (centred
// across) or beside a landscape one.
TColumn Folded(const TLayoutSizes& s) {
    const int width = s.ButtonPanel.Width + 4 + PaletteWidth;
    const int height =
        std::max(s.ButtonPanel.Height, s.ReverseLabelHeight + 8 + PaletteBelowOrigin);
    const TPoint panel = s.OuterWidth < s.ClientHeight
                             ? TPoint{(s.OuterWidth - width) / 2, s.ClientHeight - height}
                             : TPoint{s.OuterWidth - width, 0};
    return {panel, {panel.X + s.ButtonPanel.Width + 4, panel.Y + s.ReverseLabelHeight + 8}};
}

TRect PageBeside(const TLayoutSizes& s, const TColumn& c) {
    const bool below = c.Panel.Y > 0;
    return below ? TRect{0, 0, s.OuterWidth, c.Panel.Y - 2}
                 : TRect{0, 0, c.Panel.X - 2, s.ClientHeight};
}

} // namespace

TLayout LayOut(const TLayoutSizes& s) {
    TLayout out;
    TPageLayout& page = out.Page;
    TControlLayout& controls = out.Controls;
    const TColumn column = s.Arrangement == TArrangement::Block ? Folded(s) : AtRightEdge(s);
    controls.ButtonPanelLeft = column.Panel.X;
    controls.ButtonPanelTop = column.Panel.Y;
    page.PageRect = PageBeside(s, column);
    page.Center = {(page.PageRect.Left + page.PageRect.Right) / 2,
                   (page.PageRect.Top + page.PageRect.Bottom) / 2};
    page.PaletteOrigin = column.Palette;
    const TPoint o = page.PaletteOrigin;
    for (int i = 0; i < 14; ++i) {
        page.SwatchPos[i] = {o.X + SwatchOffset[i].X, o.Y + SwatchOffset[i].Y};
    }
    page.ReverseLabelHeight = s.ReverseLabelHeight;
    page.PalLabel = {o.X + 1, o.Y + 126};

    const int reverseTop = o.Y - s.ReverseLabelHeight - 4;
    controls.ReverseLabel = {o.X, reverseTop};
    controls.CLRLabel = {o.X + 70, reverseTop + 20};
    controls.ChoosePanel = CentredOn(page.Center, s.ChoosePanel);
    controls.AboutPanel = CentredOn(page.Center, s.AboutPanel);
    controls.ToolPanelLeft = column.Panel.X + 7;
    controls.ToolPanelTop = column.Panel.Y + 100;
    return out;
}
