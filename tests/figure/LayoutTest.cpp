#include "figure/Layout.h"

#include <gtest/gtest.h>

namespace {

// The form's own sizes: a 134 x 297 button panel, a 49-pixel colour-reverse
// label, the chooser 378 x 265 and the about panel 346 x 212.
TLayoutSizes FormSizes(int outerWidth, int clientHeight) {
    return {outerWidth, clientHeight, {134, 297}, 49, {378, 265}, {346, 212}};
}

// An outer width of 800: the column at 666, the page 664 wide.
TEST(LayOut, RestoredWindow) {
    const TLayout l = LayOut(FormSizes(800, 577));
    EXPECT_EQ(l.Controls.ButtonPanelLeft, 666);
    EXPECT_EQ(l.Page.PageRect, (TRect{0, 0, 664, 577}));
    EXPECT_EQ(l.Page.Center, (TPoint{332, 288}));
    EXPECT_EQ(l.Page.PaletteOrigin, (TPoint{670, 354}));
    EXPECT_EQ(l.Page.ReverseLabelHeight, 49);
    EXPECT_EQ(l.Page.PalLabel, (TPoint{671, 480}));
    EXPECT_EQ(l.Controls.ReverseLabel, (TPoint{670, 301}));
    EXPECT_EQ(l.Controls.CLRLabel, (TPoint{740, 321}));
    EXPECT_EQ(l.Controls.ChoosePanel, (TPoint{143, 156}));
    EXPECT_EQ(l.Controls.AboutPanel, (TPoint{159, 182}));
    EXPECT_EQ(l.Controls.ToolPanelLeft, 673);
    EXPECT_EQ(l.Controls.Tri2PanelTop, 100);
}

// Swatches sit 30 pixels apart from 3 pixels inside the palette's corner:
// rows red, teal, maroon, aqua / blue, olive, navy, yellow / fuchsia, green,
// purple, lime, then black and white in the middle of the bottom row.
TEST(LayOut, SwatchGridFromThePaletteOrigin) {
    struct Cell {
        int Index;
        int Dx;
        int Dy;
    };
    const Cell grid[] = {
        {1, 3, 3},   {8, 33, 3}, {11, 63, 3},  {4, 93, 3},   {2, 3, 33},  {9, 33, 33}, {12, 63, 33},
        {5, 93, 33}, {3, 3, 63}, {10, 33, 63}, {13, 63, 63}, {6, 93, 63}, {0, 33, 93}, {7, 63, 93},
    };
    for (const int width : {800, 1920, 136}) {
        const TLayout l = LayOut(FormSizes(width, 600));
        const TPoint o = l.Page.PaletteOrigin;
        for (const Cell& c : grid) {
            EXPECT_EQ(l.Page.SwatchPos[c.Index], (TPoint{o.X + c.Dx, o.Y + c.Dy}))
                << "width " << width << ", index " << c.Index;
        }
    }
}

// A window narrower than its column leaves a page of negative width, which
// the painters and the canvas take as empty; nothing in the layout divides.
TEST(LayOut, WindowNarrowerThanTheColumn) {
    const TLayout l = LayOut(FormSizes(0, 0));
    EXPECT_EQ(l.Controls.ButtonPanelLeft, -134);
    EXPECT_EQ(l.Page.PageRect, (TRect{0, 0, -136, 0}));
    EXPECT_EQ(l.Page.Center, (TPoint{-68, 0}));
}

} // namespace
