/*
 * Checks what pen and brush each drawing operation leaves behind, since the next operation on the
 * same canvas starts from them. A table pairs each operation with the settings it is expected to
 * leave. Every row runs on a fresh page whose canvas is first given known settings; the state is
 * read before and after the run, and fields the row leaves out are compared with the earlier
 * reading.
 */
#include "DrawingFixture.h"
#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What an operation leaves on the canvas; an empty field must be as before.
struct TLeaves {
    // Optional, because a plain value could not tell "must become this" from "must not change".
    std::optional<TPenMode> Mode;
    std::optional<int> Width;
    std::optional<TColor> PenColor;
    std::optional<TBrushStyle> BrushStyle;
    std::optional<TColor> BrushColor;
};

struct TStateCase {
    const char* Name;
    TDesign Design;
    // Gets the whole page, as the operations need different parts of it: canvas, figure, layout or
    // page colour.
    std::function<void(TTestPage&)> Run;
    TLeaves Leaves;
};

constexpr TColor Teal = Palette[8];
constexpr TColor Red = Palette[1];

TEST(CanvasState, EachOperationLeavesThePenAndBrushItPromises) {
    // Shared by the rows that end by painting the chrome. A full repaint or a colour reverse
    // therefore has to leave the same state as DrawChrome alone.
    const TLeaves chrome{pmNot, 1, clWhite, bsSolid, Teal};
    // The last braces of a row follow the field order of TLeaves: mode, pen width, pen colour,
    // brush style, brush colour. DrawTriangles 1, with {{}, 18, {}, {}, {}}, may change only the
    // width, to 18; FrameReverseArea, with {}, must put back all five.
    const std::vector<TStateCase> cases = {
        {"DrawCircle",
         dkBox,
         [](TTestPage& p) { p.Painters().DrawCircle(2); },
         {pmNot, 1, Red, bsClear, clWhite}},
        {"DrawCircle, hexagon design",
         dkHex,
         [](TTestPage& p) { p.Painters().DrawCircle(2); },
         {pmNot, 1, Red, bsClear, clWhite}},
        {"DrawSquare",
         dkBox,
         [](TTestPage& p) { p.Painters().DrawSquare(2); },
         {pmNot, 17, {}, bsClear, clWhite}},
        {"DrawSquare with trace",
         dkBunch,
         [](TTestPage& p) { p.Painters().DrawSquare(2); },
         {pmNot, 1, Red, bsClear, clWhite}},
        {"DrawSquare, flat, bunch",
         dkBunch,
         [](TTestPage& p) { p.Painters().DrawSquare(10); },
         {pmNot, 17, {}, bsClear, clWhite}},
        {"DrawTriangles 1",
         dkTri2,
         [](TTestPage& p) { p.Painters().DrawTriangles(1); },
         {{}, 18, {}, {}, {}}},
        {"DrawTriangles 2",
         dkTri2,
         [](TTestPage& p) { p.Painters().DrawTriangles(2); },
         {{}, 16, {}, {}, {}}},
        {"DrawHexagon 10",
         dkHex,
         [](TTestPage& p) { p.Painters().DrawHexagon(1, 10); },
         {{}, 10, {}, {}, {}}},
        {"DrawHexagon 16",
         dkHex,
         [](TTestPage& p) { p.Painters().DrawHexagon(1, 16); },
         {{}, 16, {}, {}, {}}},
        {"ClearPage",
         dkBox,
         [](TTestPage& p) { ClearPage(p.Canvas, p.Layout.PageRect, p.PageColor); },
         {pmNot, 1, {}, bsClear, clWhite}},
        {"DrawChrome, invert", dkBox,
         [](TTestPage& p) { DrawChrome(p.Canvas, p.Layout, p.PageColor, raInvert); }, chrome},
        {"DrawChrome, leave", dkBox,
         [](TTestPage& p) { DrawChrome(p.Canvas, p.Layout, p.PageColor, raLeave); }, chrome},
        {"FrameReverseArea", dkBox, [](TTestPage& p) { FrameReverseArea(p.Canvas, p.Layout); }, {}},
        {"InvertPageRect",
         dkBox,
         [](TTestPage& p) { InvertPageRect(p.Canvas, p.Layout.PageRect, p.PageColor); },
         {{}, {}, {}, bsSolid, Teal}},
        {"colour reverse", dkBox,
         [](TTestPage& p) { ReverseColors(p.Canvas, p.Figure, p.Layout, p.PageColor); }, chrome},
        {"flood erase", dkBox,
         [](TTestPage& p) {
             FloodErase(p.Canvas, p.Layout, p.PageColor, {5, 5});
         },
         chrome},
        {"Redraw, box", dkBox,
         [](TTestPage& p) { Redraw(p.Canvas, p.Figure, p.Layout, p.PageColor); }, chrome},
        {"Redraw, hexagons", dkHex,
         [](TTestPage& p) { Redraw(p.Canvas, p.Figure, p.Layout, p.PageColor); }, chrome},
        {"design step, box",
         dkBox,
         [](TTestPage& p) {
             // The step draws several parts in a row, so the state expected is that of the whole
             // sequence: width 17 as after a flat square, but with the red pen the circle leaves.
             TPainters painters = p.Painters();
             DrawDesignStep(painters, p.Figure, 2);
         },
         {pmNot, 17, Red, bsClear, clWhite}},
        {"design step, bunch",
         dkBunch,
         [](TTestPage& p) {
             TPainters painters = p.Painters();
             // Same step number as for the box, but the bunch design ends with width 1, as its
             // traced square does above.
             DrawDesignStep(painters, p.Figure, 2);
         },
         {pmNot, 1, Red, bsClear, clWhite}},
    };
    for (const TStateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage page(240, 200, c.Design);
        // Teal page with red pen: the pen colour of the pair differs from white.
        page.Figure.PenIndex = PartnerOf(8);
        // Has to follow the pen index set above, so that the trace colours suit the red pen and
        // not the one the page was built with.
        page.Figure.ChooseTraceColors();
        page.PageColor = Teal;
        // Width 3 and this colour appear in no row's expectations, so a field that was changed
        // cannot pass for one that was kept. The brush colour below is chosen the same way.
        page.Canvas.Pen = TPen{pmNot, 3, Palette[9]};
        page.Canvas.Brush.SetColor(Palette[4]);
        // Read after the setup and just before the run, so that it holds exactly what the
        // operation finds.
        const TCanvasState before = StateOf(page.Canvas);

        c.Run(page);
        const TCanvasState after = StateOf(page.Canvas);
        // A field with a value is compared with that value, an empty one with the earlier state:
        // for DrawHexagon 10 the width must be 10, while the mode is checked against before.
        EXPECT_EQ(after.Mode, c.Leaves.Mode.value_or(before.Mode));
        EXPECT_EQ(after.Width, c.Leaves.Width.value_or(before.Width));
        EXPECT_EQ(after.PenColor, c.Leaves.PenColor.value_or(before.PenColor));
        EXPECT_EQ(after.BrushStyle, c.Leaves.BrushStyle.value_or(before.BrushStyle));
        EXPECT_EQ(after.BrushColor, c.Leaves.BrushColor.value_or(before.BrushColor));
    }
}

} // namespace
