/*
 * Computes the places of the page, palette, controls and panels from the window's sizes. The
 * button panel's left edge comes first, because the page rectangle, its centre and the palette
 * origin all derive from it. Nothing is kept between calls, so equal sizes give equal layouts.
 */
#include "figure/Layout.h"

namespace {

// Swatch corners from the palette origin, by palette index: a 4 x 4 grid of
// 30-pixel cells with black and white side by side in the bottom row.
constexpr TPoint SwatchOffset[14] = {
    {33, 93}, {3, 3},  {3, 33},  {3, 63},  {93, 3}, {93, 33}, {93, 63},
    {63, 93}, {33, 3}, {33, 33}, {33, 63}, {63, 3}, {63, 33}, {63, 63},
};

TPoint CentredOn(TPoint center, TExtent e) {
    return {center.X - e.Width / 2, center.Y - e.Height / 2};
}

} // namespace

TLayout LayOut(const TLayoutSizes& s) {
    TLayout out;
    TPageLayout& page = out.Page;
    TControlLayout& controls = out.Controls;
    const int panelLeft = s.OuterWidth - s.ButtonPanel.Width;
    const int panelHeight = s.ButtonPanel.Height;
    controls.ButtonPanelLeft = panelLeft;
    // With OuterWidth 1000 and a panel 130 wide, panelLeft is 870, the page ends at 868 and
    // Center.X is 434.
    page.PageRect = {0, 0, panelLeft - 2, s.ClientHeight};
    page.Center = {(page.PageRect.Left + page.PageRect.Right) / 2,
                   (page.PageRect.Top + page.PageRect.Bottom) / 2};
    page.PaletteOrigin = {panelLeft + 4, panelHeight + s.ReverseLabelHeight + 8};
    const TPoint o = page.PaletteOrigin;
    for (int i = 0; i < 14; ++i) {
        page.SwatchPos[i] = {o.X + SwatchOffset[i].X, o.Y + SwatchOffset[i].Y};
    }
    page.ReverseLabelHeight = s.ReverseLabelHeight;
    // The lowest swatch cells start at 93 and are 30 high, so they end at 123, three pixels above
    // the label.
    page.PalLabel = {o.X + 1, o.Y + 126};

    controls.ReverseLabel = {o.X, panelHeight + 4};
    controls.CLRLabel = {o.X + 70, panelHeight + 24};
    controls.ChoosePanel = CentredOn(page.Center, s.ChoosePanel);
    controls.AboutPanel = CentredOn(page.Center, s.AboutPanel);
    controls.ToolPanelLeft = panelLeft + 7;
    controls.Tri2PanelTop = 100;
    return out;
}
