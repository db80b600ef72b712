/*
 * Checks the canvas's flood fill, which spreads from a start point over whatever is not the border
 * colour. Small pages written as text show the shapes that matter, and random pages are compared
 * with a simple breadth-first fill. Other tests cover starts that must be refused, fill colours
 * that could confuse the search, scaling and a very large page. Several also check the damage
 * record or the guard memory, so a right picture with stray writes still fails.
 */
#include "TestSurface.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TColor kBorder = 0x00000000; // black
// Red sits in the lowest byte of a TColor. Surface pixels have their own layout, so comparisons go
// through ToPixel.
constexpr TColor kFill = 0x000000ff;   // red

// A page drawn as text: '#' border, '.' white, 'g' green; the fill starts at 'S'
// (a white pixel). Returns the page after the fill, in the same letters ('r'
// for red).
struct TFillResult {
    bool Filled;
    std::vector<std::string> Page;
};

// The picture needs at least one row, and its rows must be equally long, because the first gives
// the width. Without an 'S' the start stays at (-1, -1), off the page.
TFillResult FillPicture(const std::vector<std::string>& picture, TColor fill = kFill) {
    const int h = static_cast<int>(picture.size());
    const int w = static_cast<int>(picture[0].size());
    TGuardedSurface page(w, h);
    int sx = -1;
    int sy = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char ch = picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // The 'S' falls through to white, so the start is an ordinary pixel of the region.
            page.At(x, y) = ch == '#'   ? ToPixel(kBorder)
                            : ch == 'g' ? ToPixel(0x00008000)
                                        : 0xffffffffu;
            if (ch == 'S') {
                sx = x;
                sy = y;
            }
        }
    }
    TCanvas c(page.Surface());
    c.Brush.SetColor(fill);
    // The fill runs here, so the page read back below is already the filled one.
    TFillResult result{c.FloodFill(sx, sy, kBorder), {}};
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = page.At(x, y);
            // A pixel of some other colour becomes '?', which no expected picture contains, so a
            // wrong colour cannot pass as a right one.
            row += p == ToPixel(kBorder)      ? '#'
                   : p == ToPixel(0x00008000) ? 'g'
                   : p == ToPixel(kFill)      ? 'r'
                   : p == 0xffffffffu         ? '.'
                                              : '?';
        }
        result.Page.push_back(row);
    }
    EXPECT_TRUE(page.GuardIntact());
    return result;
}

struct TFillCase {
    std::string Name;
    std::vector<std::string> Before;
    std::vector<std::string> After;
};

// Each picture has one trap. In the first the start touches other white pixels only at its
// corners, so just one pixel may turn red. In the U shape the fill must climb the left leg, cross
// the top and come down the right one.
TEST(FloodFill, Cases) {
    const std::vector<TFillCase> cases = {
        {"four-connected: diagonal gaps do not leak",
         {"..#..", ".#S#.", "..#..", "#...#"},
         {"..#..", ".#r#.", "..#..", "#...#"}},
        {"one-pixel stripe", {"#####", "S....", "#####"}, {"#####", "rrrrr", "#####"}},
        {"U shape filled upward and downward",
         {".#...#.", ".#.#.#.", ".#.#.#.", ".#S#.#.", ".#####."},
         {".#rrr#.", ".#r#r#.", ".#r#r#.", ".#r#r#.", ".#####."}},
        {"every colour but the border is filled",
         {"#####", "#gS.#", "#.g.#", "#####"},
         {"#####", "#rrr#", "#rrr#", "#####"}},
        {"spiral",
         {"#######", "S.....#", "#####.#", "#...#.#", "#.#...#", "#.#####", "#......"},
         {"#######", "rrrrrr#", "#####r#", "#rrr#r#", "#r#rrr#", "#r#####", "#rrrrrr"}},
    };
    for (const TFillCase& c : cases) {
        const TFillResult r = FillPicture(c.Before);
        EXPECT_TRUE(r.Filled) << c.Name;
        EXPECT_EQ(r.Page, c.After) << c.Name;
    }
}

TEST(FloodFill, StartingOnTheBorderColourFillsNothing) {
    // The whole page is border colour, so the start is refused wherever it lies.
    TGuardedSurface page(8, 8, ToPixel(kBorder));
    TCanvas c(page.Surface());
    c.Brush.SetColor(kFill);
    EXPECT_FALSE(c.FloodFill(3, 3, kBorder));
    EXPECT_EQ(page.Pixels(), std::vector<std::uint32_t>(64, ToPixel(kBorder)));
    // A refused fill must record no damage, or an unchanged page would be copied.
    const TRect d = c.TakeDamageBounds();
    EXPECT_GE(d.Left, d.Right);
}

TEST(FloodFill, StartingOutsideTheClipOrSurfaceFillsNothing) {
    TGuardedSurface page(8, 8);
    TCanvas c(page.Surface());
    c.Brush.SetColor(kFill);
    // One step beyond the left, right and bottom edges, then the extremes of the integer range,
    // where careless arithmetic would overflow.
    for (auto [x, y] : {std::pair{-1, 0}, {8, 0}, {0, 8}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_FALSE(c.FloodFill(x, y, kBorder));
    }
    // The point (1, 1) is on the surface but outside this clip, so the clip alone must refuse it.
    c.SetClip({2, 2, 6, 6});
    EXPECT_FALSE(c.FloodFill(1, 1, kBorder));
    EXPECT_EQ(page.Pixels(), std::vector<std::uint32_t>(64, 0xffffffffu));
    // The page has no border pixel, so only the clip stops this fill: 4 x 4 pixels turn red and
    // the rest stay white.
    EXPECT_TRUE(c.FloodFill(3, 3, kBorder));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_EQ(page.At(x, y), inside ? ToPixel(kFill) : 0xffffffffu);
        }
    }
    EXPECT_EQ(c.TakeDamageBounds(), (TRect{2, 2, 6, 6}));
}

// Filling with the border colour itself, or with a colour the region already
// has, must still end and cover the region once.
TEST(FloodFill, EndsWhateverTheFillColour) {
    // With the border colour, painted pixels turn into border while the fill is still running.
    // With white, they look just like pixels not yet visited, so a fill that relied on colour
    // alone to mark its progress might never end.
    for (TColor fill : {kBorder, TColor{0x00ffffff}, kFill}) {
        const TFillResult r = FillPicture({"#####", "#S..#", "#.#.#", "#...#", "#####"}, fill);
        EXPECT_TRUE(r.Filled);
        // FillPicture reads filled pixels back by colour, so a black fill shows as '#' and a white
        // one as '.'.
        const char ch = fill == kBorder ? '#' : fill == kFill ? 'r' : '.';
        // The picture with every 'c' in the fill's character.
        const auto row = [ch](std::string pattern) {
            std::replace(pattern.begin(), pattern.end(), 'c', ch);
            return pattern;
        };
        EXPECT_EQ(r.Page, (std::vector<std::string>{"#####", row("#ccc#"), row("#c#c#"),
                                                    row("#ccc#"), "#####"}));
    }
}

// A plain breadth-first fill of `pixels` (w pixels a row) within `c`, from a
// start already known to be inside and not on the border.
void ReferenceFill(std::vector<std::uint32_t>& pixels, int w, TRect c, int sx, int sy,
                   TColor fill) {
    const auto index = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
               static_cast<std::size_t>(x);
    };
    // Visited pixels are kept apart from the colours, since the fill colour may already occur in
    // the region.
    std::vector<bool> seen(pixels.size());
    std::deque<std::pair<int, int>> queue{{sx, sy}};
    // Pixels are marked when queued, not when painted; otherwise several neighbours could queue
    // the same one.
    seen[index(sx, sy)] = true;
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        pixels[index(x, y)] = ToPixel(fill);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            // The bounds are tested first, so `index` is never called with a coordinate outside
            // the clip, which could be negative.
            if (nx >= c.Left && nx < c.Right && ny >= c.Top && ny < c.Bottom &&
                !seen[index(nx, ny)] && pixels[index(nx, ny)] != ToPixel(kBorder)) {
                seen[index(nx, ny)] = true;
                queue.push_back({nx, ny});
            }
        }
    }
}

struct TRandomPages {
    const char* Name;
    int MaxWidth;
    int MaxHeight;
    // 2 makes about half of the pixels border, 9 about a ninth.
    int BorderIn; // one pixel in this many has the border colour
};

// Random pages against the plain fill: small dense ones, where every word of
// the fill's scan is cut by the page or the clip, and wide sparse ones, where
// most words of 64 pixels lie wholly inside the region, at any offset from
// the clip's left edge.
TEST(FloodFill, MatchesAReferenceFillOnRandomPages) {
    const TRandomPages kinds[] = {{"small and dense", 24, 24, 2}, {"wide and sparse", 300, 40, 9}};
    const std::uint32_t colours[] = {0xffffffffu, ToPixel(0x00008000)};
    for (const TRandomPages& kind : kinds) {
        // A fixed seed gives the same pages on each run, so the round named in a failure can be
        // found again.
        std::mt19937 rng(99);
        for (int round = 0; round < 300; ++round) {
            // Sizes start at 1, so pages of a single row, column or pixel can occur.
            const int w = 1 + static_cast<int>(rng() % static_cast<unsigned>(kind.MaxWidth));
            const int h = 1 + static_cast<int>(rng() % static_cast<unsigned>(kind.MaxHeight));
            TGuardedSurface page(w, h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Even rounds have only white besides the border; odd rounds mix in green,
                    // which is also one of the two fill colours.
                    page.At(x, y) = rng() % static_cast<unsigned>(kind.BorderIn) == 0
                                        ? ToPixel(kBorder)
                                        : colours[round % 2 == 0 ? 0 : rng() % 2];
                }
            }
            // Left and top lie between -1 and 2, right and bottom up to 3 pixels short of the
            // page, so on tiny pages the clip can be empty.
            const TRect clip{static_cast<int>(rng() % 4) - 1, static_cast<int>(rng() % 4) - 1,
                             w - static_cast<int>(rng() % 4), h - static_cast<int>(rng() % 4)};
            const int sx = static_cast<int>(rng() % static_cast<unsigned>(w));
            const int sy = static_cast<int>(rng() % static_cast<unsigned>(h));
            const TColor fill = rng() % 2 == 0 ? kFill : 0x00008000;

            std::vector<std::uint32_t> expected = page.Pixels();
            // A second canvas, used only to learn the clip after it is cut to the page, so that
            // the reference fill has the same limits.
            TCanvas probe(page.Surface());
            probe.SetClip(clip);
            const TRect c = probe.Clip();
            // Works out beforehand whether the fill may start. The pixel is read last, once the
            // start is known to lie within the clip and so within the page.
            const bool startOk =
                sx >= c.Left && sx < c.Right && sy >= c.Top && sy < c.Bottom &&
                expected[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(w)) +
                         static_cast<std::size_t>(sx)] != ToPixel(kBorder);
            if (startOk) {
                ReferenceFill(expected, w, c, sx, sy, fill);
            }
            TCanvas canvas(page.Surface());
            canvas.SetClip(clip);
            canvas.Brush.SetColor(fill);
            SCOPED_TRACE(testing::Message() << kind.Name << ", round " << round);
            EXPECT_EQ(canvas.FloodFill(sx, sy, kBorder), startOk);
            // If the start was refused, the expected pixels are the untouched page, so this also
            // proves that nothing was painted.
            ASSERT_EQ(page.Pixels(), expected);
            ASSERT_TRUE(page.GuardIntact());
        }
    }
}

TEST(FloodFill, ScaleAppliesToTheStart) {
    TGuardedSurface page(8, 8);
    for (int x = 0; x < 8; ++x) {
        // The black row splits the page, so the fill can colour only the side it starts on.
        page.At(x, 3) = ToPixel(kBorder);
    }
    TCanvas c(page.Surface());
    c.SetScale(2);
    c.Brush.SetColor(kFill);
    EXPECT_TRUE(c.FloodFill(1, 2, kBorder)); // device (2, 4): below the line
    // Without scaling the start would be (1, 2), above the line, and these two pixels would come
    // out the other way round.
    EXPECT_EQ(page.At(0, 0), 0xffffffffu);
    EXPECT_EQ(page.At(7, 7), ToPixel(kFill));
}

// One region of 8192 x 8192 pixels: no recursion, and every pixel is reached.
TEST(FloodFill, WholeLargePage) {
    constexpr int kSize = 8192;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize) * kSize, 0xffffffffu);
    // Index 12345 is row 1, column 4153. This lone border pixel must survive, which is why one
    // pixel fewer than the total is expected to be filled.
    pixels[12345] = ToPixel(kBorder);
    TCanvas c(TSurface{pixels.data(), kSize, kSize, kSize});
    c.Brush.SetColor(kFill);
    // Starts in the bottom row, so the fill has to climb through the 8191 rows above it.
    EXPECT_TRUE(c.FloodFill(kSize / 2, kSize - 1, kBorder));
    std::size_t filled = 0;
    for (std::uint32_t p : pixels) {
        filled += p == ToPixel(kFill);
    }
    EXPECT_EQ(filled, pixels.size() - 1);
    EXPECT_EQ(c.TakeDamageBounds(), (TRect{0, 0, kSize, kSize}));
}

} // namespace
