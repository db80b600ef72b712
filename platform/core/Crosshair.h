#pragma once

#include "canvas/Types.h"

#include <algorithm>
#include <array>

// How far a key moves the crosshair: a pixel, ten, a tenth of the page in
// that direction, or all the way to the page's edge.
enum class TCrossStride { Pixel, Ten, Tenth, Edge };
enum class TArrow { Left, Right, Up, Down };

// One stroke of the crosshair's drawing: a box filled with one colour, in
// client pixels, right and bottom exclusive.
struct TCrossLine {
    TRect Box;
    TColor Colour = 0;
    friend bool operator==(const TCrossLine&, const TCrossLine&) = default;
};

// The page's keyboard pointer: the point where Space or Return flood-erases,
// as a click there does. It stays on the page, at the page's centre until
// the arrows first move it. The front end draws it over the page, never
// into it, so the page's pixels are the same with or without it.
class TCrosshair {
  public:
    // Arm length on each side of the point, in client pixels; the drawing
    // adds a pixel of outline all round.
    static constexpr int Arm = 8;
    // A dark line three pixels wide in a light outline. On any page colour
    // one of the two stands out, and since the dark line covers both pixels
    // of the finest two-colour pattern a design makes, so does it there.
    static constexpr int DarkReach = 1;
    static constexpr TColor Dark = 0x000000;
    static constexpr TColor Light = 0xFFFFFF;

    void Fit(const TRect& page) {
        Page = page;
        if (Page.Empty()) {
            return;
        }
        if (!Moved) {
            Point = {Page.Left + (Page.Right - Page.Left) / 2,
                     Page.Top + (Page.Bottom - Page.Top) / 2};
        }
        Clamp();
    }

    void Move(TArrow arrow, TCrossStride stride) {
        if (Page.Empty()) {
            return;
        }
        Moved = true;
        const int step = Step(arrow, stride);
        switch (arrow) {
        case TArrow::Left:
            Point.X -= step;
            break;
        case TArrow::Right:
            Point.X += step;
            break;
        case TArrow::Up:
            Point.Y -= step;
            break;
        case TArrow::Down:
            Point.Y += step;
            break;
        }
        Clamp();
    }

    // No point while there is no page to put it on.
    [[nodiscard]] bool OnPage() const { return !Page.Empty(); }
    [[nodiscard]] TPoint At() const { return Point; }
    // What its drawing covers, right and bottom exclusive, cut to the page.
    [[nodiscard]] TRect Covers() const {
        TRect all;
        for (const TCrossLine& line : Lines()) {
            all = all.United(line.Box);
        }
        return all;
    }

    // What a front end draws, in this order (the outline first, the dark
    // line over it), each cut to the page; nothing while there is no page.
    [[nodiscard]] std::array<TCrossLine, 4> Lines() const {
        if (!OnPage()) {
            return {};
        }
        const int x = Point.X;
        const int y = Point.Y;
        const int a = Arm;
        const int d = DarkReach;
        const int l = DarkReach + 1;
        return {{
            {TRect{x - a - 1, y - l, x + a + 2, y + l + 1}.Intersected(Page), Light},
            {TRect{x - l, y - a - 1, x + l + 1, y + a + 2}.Intersected(Page), Light},
            {TRect{x - a, y - d, x + a + 1, y + d + 1}.Intersected(Page), Dark},
            {TRect{x - d, y - a, x + d + 1, y + a + 1}.Intersected(Page), Dark},
        }};
    }

  private:
    // The edge stride overshoots, and the clamp stops it at the edge.
    [[nodiscard]] int Step(TArrow arrow, TCrossStride stride) const {
        const bool across = arrow == TArrow::Left || arrow == TArrow::Right;
        const int extent = across ? Page.Right - Page.Left : Page.Bottom - Page.Top;
        switch (stride) {
        case TCrossStride::Pixel:
            return 1;
        case TCrossStride::Ten:
            return 10;
        case TCrossStride::Tenth:
            // A press always moves, however small the page.
            return std::max(1, extent / 10);
        case TCrossStride::Edge:
            return extent;
        }
        return 1;
    }

    void Clamp() {
        Point.X = std::clamp(Point.X, Page.Left, Page.Right - 1);
        Point.Y = std::clamp(Point.Y, Page.Top, Page.Bottom - 1);
    }

    TRect Page;
    TPoint Point;
    bool Moved = false;
};
