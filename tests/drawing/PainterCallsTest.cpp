#include "DrawingFixture.h"
#include "drawing/Palette.h"
#include "probe/CallLog.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

// What each painter asks of the canvas, call by call, and the outline it
// leaves, against values worked out by hand. Nothing here uses a painter (or
// the figure's tables) as its own reference, so a wrong constant shows.

namespace {

// Page 240 x 200: centre (120, 100); SquareCount 8, SquareStep 11,
// SquareRect (32, 12, 208, 188); hexagon i has R = 26 (i + 1), A = 15 (i + 1),
// B = 30 (i + 1); HexRadii 12, 25, 38, … (13k + 12). Black page, white pen
// (PenIndex 7), so the square trace is olive and the circle trace lime.
constexpr int PageW = 240;
constexpr int PageH = 200;
constexpr int Cx = 120;
constexpr int Cy = 100;

std::string ColourName(TColor c) {
    static const char* const names[16] = {
        "black", "red",   "blue",  "fuchsia", "aqua", "yellow", "lime",   "white",
        "teal",  "olive", "green", "maroon",  "navy", "purple", "silver", "grey",
    };
    for (int i = 0; i < 16; ++i) {
        if (Palette[i] == c) {
            return names[i];
        }
    }
    std::ostringstream s;
    s << "0x" << std::hex << std::setw(6) << std::setfill('0') << c;
    return s.str();
}

std::string Describe(const TCanvasCall& call) {
    static const char* const kinds[] = {"Rectangle", "RoundRect", "Ellipse",
                                        "Polyline",  "SetPixel",  "FloodFill"};
    static const char* const modes[] = {"not", "copy", "xor"};
    std::ostringstream s;
    s << kinds[call.Kind] << "(";
    const bool colourLast = call.Kind == ckSetPixel || call.Kind == ckFloodFill;
    for (std::size_t i = 0; i < call.Args.size(); ++i) {
        s << (i > 0 ? " " : "");
        if (colourLast && i + 1 == call.Args.size()) {
            s << ColourName(static_cast<TColor>(call.Args[i]));
        } else {
            s << call.Args[i];
        }
    }
    s << ") pen " << modes[call.Pen.Mode] << " " << call.Pen.Width << " "
      << ColourName(call.Pen.Color) << ", brush "
      << (call.BrushStyle == bsClear ? "clear " : "solid ") << ColourName(call.BrushColor);
    return s.str();
}

std::vector<std::string> CallsOf(TTestPage& page, const std::function<void(TPainters&)>& draw) {
    TCallList calls;
    {
        const TCallLog log(page.Canvas, calls);
        TPainters painters = page.Painters();
        draw(painters);
    }
    std::vector<std::string> out;
    for (const TCanvasCall& c : calls) {
        out.push_back(Describe(c));
    }
    return out;
}

struct TCallCase {
    const char* Name;
    TDesign Design;
    std::function<void(TPainters&)> Draw;
    std::vector<std::string> Calls;
};

// The canvas before each case: resting pmNot with a width, pen colour and
// solid brush that no painter sets, so "in force" and "set" differ.
void PrepareCanvas(TTestPage& page) {
    page.Canvas.Pen = TPen{pmNot, 3, Palette[5]};
    page.Canvas.Brush.SetColor(Palette[4]);
}

TEST(PainterCalls, EveryCallOfEveryPainterHasTheArgumentsPenAndBrushOfItsSteps) {
    // Ring k outside the hexagon design: radius 11 (k + 1); ring 2 is 33.
    const std::vector<std::string> ring2 = {
        "Ellipse(87 67 153 133) pen not 7 yellow, brush clear white",
        "SetPixel(120 100 red) pen xor 1 lime, brush clear white",
        "Ellipse(87 67 153 133) pen xor 1 lime, brush clear white",
    };
    const std::string square3 = "Rectangle(65 45 175 155) pen not 17 yellow, brush clear white";
    const std::vector<TCallCase> cases = {
        {"ring 2, box", dkBox, [](TPainters& p) { p.DrawCircle(2); }, ring2},
        {"ring 2, triangles", dkTri2, [](TPainters& p) { p.DrawCircle(2); }, ring2},
        {"ring 2, bunch", dkBunch, [](TPainters& p) { p.DrawCircle(2); }, ring2},
        {"ring 0, box: radius 11",
         dkBox,
         [](TPainters& p) { p.DrawCircle(0); },
         {"Ellipse(109 89 131 111) pen not 7 yellow, brush clear white",
          "SetPixel(120 100 red) pen xor 1 lime, brush clear white",
          "Ellipse(109 89 131 111) pen xor 1 lime, brush clear white"}},
        {"ring 2, hexagons: HexRadii[2] = 38",
         dkHex,
         [](TPainters& p) { p.DrawCircle(2); },
         {"Ellipse(82 62 158 138) pen not 7 yellow, brush clear white",
          "SetPixel(120 100 red) pen xor 1 lime, brush clear white",
          "Ellipse(82 62 158 138) pen xor 1 lime, brush clear white"}},
        {"ring 1, hexagons: HexRadii[1] = 25",
         dkHex,
         [](TPainters& p) { p.DrawCircle(1); },
         {"Ellipse(95 75 145 125) pen not 7 yellow, brush clear white",
          "SetPixel(120 100 red) pen xor 1 lime, brush clear white",
          "Ellipse(95 75 145 125) pen xor 1 lime, brush clear white"}},
        {"square 0, box",
         dkBox,
         [](TPainters& p) { p.DrawSquare(0); },
         {"Rectangle(32 12 208 188) pen not 17 yellow, brush clear white"}},
        {"square 3, box", dkBox, [](TPainters& p) { p.DrawSquare(3); }, {square3}},
        {"square 3, hexagons: no trace", dkHex, [](TPainters& p) { p.DrawSquare(3); }, {square3}},
        {"square 3, triangles: no trace", dkTri2, [](TPainters& p) { p.DrawSquare(3); }, {square3}},
        {"square 3, bunch: with its olive trace",
         dkBunch,
         [](TPainters& p) { p.DrawSquare(3); },
         {square3, "Rectangle(65 45 175 155) pen xor 1 olive, brush clear white"}},
        {"square 7, bunch: the last with a trace",
         dkBunch,
         [](TPainters& p) { p.DrawSquare(7); },
         {"Rectangle(109 89 131 111) pen not 17 yellow, brush clear white",
          "Rectangle(109 89 131 111) pen xor 1 olive, brush clear white"}},
        {"step 8, box: flat 2s by s",
         dkBox,
         [](TPainters& p) { p.DrawSquare(8); },
         {"Rectangle(98 89 142 111) pen not 17 yellow, brush clear white"}},
        {"step 9, bunch: flat 5s by s, no trace",
         dkBunch,
         [](TPainters& p) { p.DrawSquare(9); },
         {"Rectangle(65 89 175 111) pen not 17 yellow, brush clear white"}},
        {"step 19, bunch: square 3 again, no trace",
         dkBunch,
         [](TPainters& p) { p.DrawSquare(19); },
         {square3}},
        {"step 24, box: flat 2s by s again",
         dkBox,
         [](TPainters& p) { p.DrawSquare(24); },
         {"Rectangle(98 89 142 111) pen not 17 yellow, brush clear white"}},
        {"step 26, bunch: flat 6s by 2s",
         dkBunch,
         [](TPainters& p) { p.DrawSquare(26); },
         {"Rectangle(54 78 186 122) pen not 17 yellow, brush clear white"}},
        {"triangles 0, triangles",
         dkTri2,
         [](TPainters& p) { p.DrawTriangles(0); },
         {"Polyline(32 12 32 188 120 100 32 12) pen not 18 yellow, brush solid aqua",
          "Polyline(208 12 208 188 120 100 208 12) pen not 18 yellow, brush solid aqua"}},
        {"triangles 1, bunch",
         dkBunch,
         [](TPainters& p) { p.DrawTriangles(1); },
         {"Polyline(43 23 43 177 120 100 43 23) pen not 18 yellow, brush solid aqua",
          "Polyline(197 23 197 177 120 100 197 23) pen not 18 yellow, brush solid aqua"}},
        {"triangles 2, triangles",
         dkTri2,
         [](TPainters& p) { p.DrawTriangles(2); },
         {"Polyline(54 34 54 166 120 100 54 34) pen not 16 yellow, brush solid aqua",
          "Polyline(186 34 186 166 120 100 186 34) pen not 16 yellow, brush solid aqua"}},
        {"hexagon 1 at 10, hexagons",
         dkHex,
         [](TPainters& p) { p.DrawHexagon(1, 10); },
         {"Polyline(180 100 150 152 90 152 60 100 90 48 150 48 180 100) pen not 10 yellow, "
          "brush solid aqua"}},
        {"hexagon 0 at 16, hexagons",
         dkHex,
         [](TPainters& p) { p.DrawHexagon(0, 16); },
         {"Polyline(150 100 135 126 105 126 90 100 105 74 135 74 150 100) pen not 16 yellow, "
          "brush solid aqua"}},
        {"hexagon 2 at 16, box",
         dkBox,
         [](TPainters& p) { p.DrawHexagon(2, 16); },
         {"Polyline(210 100 165 178 75 178 30 100 75 22 165 22 210 100) pen not 16 yellow, "
          "brush solid aqua"}},
    };
    for (const TCallCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestPage page(PageW, PageH, c.Design);
        PrepareCanvas(page);
        EXPECT_EQ(CallsOf(page, c.Draw), c.Calls);
    }
}

// Runs of one colour along a row: [X0, X1] inclusive.
struct TRun {
    int X0;
    int X1;
    TColor Colour;
};

// The row as runs, everything outside them black.
void ExpectRow(const TTestPage& page, int y, const std::vector<TRun>& runs) {
    for (int x = 0; x < PageW; ++x) {
        TColor expected = clBlack;
        for (const TRun& r : runs) {
            if (x >= r.X0 && x <= r.X1) {
                expected = r.Colour;
            }
        }
        EXPECT_EQ(ColourName(page.At(x, y)), ColourName(expected))
            << "at (" << x << ", " << y << ")";
    }
}

constexpr TColor White = Palette[7];
constexpr TColor Lime = Palette[6];
constexpr TColor Olive = Palette[9];

// A ring of radius r round (120, 100): its box (120 - r, 100 - r, 120 + r,
// 100 + r) covers pixels 120 - r … 119 + r, the ideal circle runs through the
// centres of the outermost ones (radius r - 1/2 round the point (120, 100)),
// and a 7-pixel pen covers the pixel centres between r - 4 (exclusive) and
// r + 3 (inclusive) from it. On row 100 (centre 1/2 below the point) that is
// x = 117 - r … 123 - r on the left and 116 + r … 122 + r on the right. The
// one-pixel trace takes the outermost pixel of the box, 120 - r and 119 + r,
// XOR-ed with lime over the inverted (white) ring. Row 100 also holds the red
// centre pixel.
std::vector<TRun> RingRow(int r, bool centre) {
    const TColor trace = White ^ Lime;
    std::vector<TRun> runs = {{117 - r, 123 - r, White},
                              {120 - r, 120 - r, trace},
                              {116 + r, 122 + r, White},
                              {119 + r, 119 + r, trace}};
    if (centre) {
        runs.push_back({Cx, Cx, Palette[1]});
    }
    return runs;
}

TEST(PainterOutlines, RingsAreSevenPixelsWideAtTheirRadiusWithTheTraceInTheMiddle) {
    struct TCase {
        const char* Name;
        TDesign Design;
        int Ring;
        int Radius;
    };
    for (const TCase c :
         {TCase{"ring 0, box", dkBox, 0, 11}, TCase{"ring 3, bunch", dkBunch, 3, 44},
          TCase{"hex ring 1", dkHex, 1, 25}, TCase{"hex ring 4", dkHex, 4, 64}}) {
        SCOPED_TRACE(c.Name);
        TTestPage page(PageW, PageH, c.Design);
        page.Painters().DrawCircle(c.Ring);
        ExpectRow(page, Cy, RingRow(c.Radius, true));
        ExpectRow(page, Cy - 1, RingRow(c.Radius, false)); // symmetric about y = 100
    }
}

// A 17-pixel pen on a rectangle is centred on its outermost pixels: square 3
// (65, 45, 175, 155) covers x = 57 … 73 and 166 … 182 on a row through its
// middle, and the bunch's trace is the one-pixel outline at 65 and 174.
TEST(PainterOutlines, SquaresAreSeventeenPixelsWideOnTheirOutlineWithTheTraceInTheMiddle) {
    const TColor trace = White ^ Olive;
    for (TDesign design : {dkBox, dkBunch}) {
        SCOPED_TRACE(static_cast<int>(design));
        TTestPage page(PageW, PageH, design);
        page.Painters().DrawSquare(3);
        std::vector<TRun> runs = {{57, 73, White}, {166, 182, White}};
        if (design == dkBunch) {
            runs.push_back({65, 65, trace});
            runs.push_back({174, 174, trace});
        }
        ExpectRow(page, Cy, runs);
    }
}

struct TSide {
    const char* Name;
    TPoint A;
    TPoint B;
};

// Distance of pixel centre p (a polyline's points are pixel centres) from the
// segment a-b.
double DistanceToSegment(TPoint p, TPoint a, TPoint b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Hexagon 1 (R 52, A 30, B 60) round (120, 100), drawn once: round the middle
// of each of its six sides, the closing one included, every pixel well within
// half the pen width of the side is inverted and every pixel well outside it
// is not. The flat top and bottom are exactly `width` pixels across.
TEST(PainterOutlines, HexagonHasAllSixSidesAtThePenWidth) {
    const std::vector<TSide> sides = {
        {"right to lower right", {180, 100}, {150, 152}},
        {"bottom", {150, 152}, {90, 152}},
        {"lower left to left", {90, 152}, {60, 100}},
        {"left to upper left", {60, 100}, {90, 48}},
        {"top", {90, 48}, {150, 48}},
        {"upper right to right (the closing side)", {150, 48}, {180, 100}},
    };
    for (int width : {10, 16}) {
        SCOPED_TRACE(width);
        TTestPage page(PageW, PageH, dkHex);
        page.Painters().DrawHexagon(1, width);
        const double half = width / 2.0;
        for (const TSide& s : sides) {
            SCOPED_TRACE(s.Name);
            const TPoint mid{(s.A.X + s.B.X) / 2, (s.A.Y + s.B.Y) / 2};
            for (int y = mid.Y - 12; y <= mid.Y + 12; ++y) {
                for (int x = mid.X - 12; x <= mid.X + 12; ++x) {
                    const double d = DistanceToSegment({x, y}, s.A, s.B);
                    if (d < half - 0.75) {
                        EXPECT_EQ(ColourName(page.At(x, y)), "white")
                            << "at (" << x << ", " << y << ")";
                    } else if (d > half + 0.75) {
                        EXPECT_EQ(ColourName(page.At(x, y)), "black")
                            << "at (" << x << ", " << y << ")";
                    }
                }
            }
        }
        for (int y : {48, 152}) {
            int across = 0;
            for (int dy = -width; dy <= width; ++dy) {
                across += page.At(Cx, y + dy) == White ? 1 : 0;
            }
            EXPECT_EQ(across, width) << "side at y = " << y;
        }
        EXPECT_EQ(ColourName(page.At(Cx, Cy)), "black") << "the inside stays as it was";
    }
}

} // namespace
