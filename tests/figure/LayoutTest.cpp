#include "figure/Layout.h"

#include <gtest/gtest.h>
#include <utility>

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
    EXPECT_EQ(l.Controls.ToolPanelTop, 100);
    EXPECT_EQ(l.Controls.ButtonPanelTop, 0);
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

TLayoutSizes Folded(int width, int height) {
    TLayoutSizes s = FormSizes(width, height);
    s.Arrangement = TArrangement::Block;
    return s;
}

// Folded, the buttons and the palette sit side by side: below a portrait page,
// centred across it, and beside a landscape one at the right edge; the tool
// panels and the palette's labels keep their places relative to them.
TEST(LayOut, FoldedColumnBelowAPortraitPageAndBesideALandscapeOne) {
    struct Case {
        int Width;
        int Height;
        TPoint Panel;
        TRect Page;
    };
    for (const Case& c : {Case{390, 844, {63, 547}, {0, 0, 390, 545}},
                          Case{844, 390, {580, 0}, {0, 0, 578, 390}}}) {
        const TLayout l = LayOut(Folded(c.Width, c.Height));
        const TPoint o{c.Panel.X + 138, c.Panel.Y + 57};
        EXPECT_EQ((TPoint{l.Controls.ButtonPanelLeft, l.Controls.ButtonPanelTop}), c.Panel);
        EXPECT_EQ(l.Page.PageRect, c.Page);
        EXPECT_EQ(l.Page.PaletteOrigin, o);
        EXPECT_EQ(l.Controls.ReverseLabel, (TPoint{o.X, o.Y - 53}));
        EXPECT_EQ(l.Controls.CLRLabel, (TPoint{o.X + 70, o.Y - 33}));
        EXPECT_EQ(l.Page.PalLabel, (TPoint{o.X + 1, o.Y + 126}));
        EXPECT_EQ(l.Controls.ToolPanelLeft, c.Panel.X + 7);
        EXPECT_EQ(l.Controls.ToolPanelTop, c.Panel.Y + 100);
        EXPECT_EQ(l.Page.SwatchPos[0], (TPoint{o.X + 33, o.Y + 93}));
    }
}

// Folded, at any window from a phone's to a desktop's that holds the chooser,
// the column and the panels stay inside the window and the column off the page.
TEST(LayOut, FoldedColumnInsideTheWindowAndOffThePage) {
    const TRect buttons{0, 0, 134, 297};
    const TRect palette{0, -53, 126, 158}; // from the palette's origin
    const auto moved = [](TRect r, TPoint by) {
        return TRect{r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y};
    };
    for (const auto& [w, h] : {std::pair{390, 844},
                               {400, 600},
                               {768, 1024},
                               {844, 390},
                               {1024, 768},
                               {1920, 1080},
                               {700, 320}}) {
        const TLayout l = LayOut(Folded(w, h));
        const TRect window{0, 0, w, h};
        const TRect parts[] = {
            moved(buttons, {l.Controls.ButtonPanelLeft, l.Controls.ButtonPanelTop}),
            moved(palette, l.Page.PaletteOrigin),
        };
        for (const TRect& part : parts) {
            EXPECT_EQ(part.Intersected(window), part) << w << "x" << h;
            EXPECT_TRUE(part.Intersected(l.Page.PageRect).Empty()) << w << "x" << h;
        }
        const TRect chooser = moved({0, 0, 378, 265}, l.Controls.ChoosePanel);
        const TRect about = moved({0, 0, 346, 212}, l.Controls.AboutPanel);
        EXPECT_EQ(chooser.Intersected(l.Page.PageRect), chooser) << w << "x" << h;
        EXPECT_EQ(about.Intersected(l.Page.PageRect), about) << w << "x" << h;
    }
}

} // namespace
