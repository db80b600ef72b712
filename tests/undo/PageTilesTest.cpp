// Tiles kept apart from the page: packed either way, they put back exactly
// what they held, at the page's edges too, and nothing outside the page.
#include "undo/PageTiles.h"

#include "tests/canvas/TestSurface.h"

#include <gtest/gtest.h>
#include <string>

namespace {

enum TContent : std::uint8_t { ctPlain, ctStripes, ctNoise };

void Paint(TGuardedSurface& g, TContent content, std::uint32_t seed) {
    switch (content) {
    case ctPlain:
        g.Fill(0xff000000u | seed);
        break;
    case ctStripes:
        for (int y = 0; y < g.Height; ++y) {
            for (int x = 0; x < g.Width; ++x) {
                // Diagonal bands five pixels wide, shifted by the seed: with seed 1, x + y from 0
                // to 3 gives the second colour and 4 to 8 gives white.
                g.At(x, y) =
                    ((x + y + static_cast<int>(seed)) / 5) % 2 != 0 ? 0xffffffffu : 0xff0000ffu;
            }
        }
        break;
    case ctNoise:
        g.FillRandom(seed);
        break;
    }
}

void AddEvery(TPageTiles& tiles, const TSurface& s) {
    for (std::uint32_t i = 0; i < TPageTiles::TileCount(s); ++i) {
        tiles.Add(s, i);
    }
}

} // namespace

TEST(PageTilesTest, SwapPutsBackWhatEachTileHeldAndKeepsWhatItCovered) {
    struct Case {
        int Width, Height;
        TContent Kept, Over;
    };
    // The sizes sit around the 32-pixel tile: exactly one tile, a second row one pixel high (31 x
    // 33), a third column one pixel wide (65 x 40), strips of a single pixel, and a page with no
    // pixels.
    const Case cases[] = {
        {1, 1, ctPlain, ctNoise},     {32, 32, ctStripes, ctPlain}, {31, 33, ctNoise, ctStripes},
        {65, 40, ctStripes, ctNoise}, {100, 1, ctNoise, ctPlain},   {1, 70, ctPlain, ctStripes},
        {0, 0, ctPlain, ctPlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        TGuardedSurface g(c.Width, c.Height);
        TCanvas canvas(g.Surface());
        Paint(g, c.Kept, 3);
        const auto kept = g.Pixels();
        TPageTiles tiles;
        AddEvery(tiles, g.Surface());
        EXPECT_EQ(tiles.Count(), TPageTiles::TileCount(g.Surface()));
        Paint(g, c.Over, 8);
        const auto over = g.Pixels();

        // Swap exchanges the pixels both ways, so the second call brings back what the first one
        // covered.
        ASSERT_TRUE(tiles.Swap(canvas));
        EXPECT_EQ(g.Pixels(), kept);
        ASSERT_TRUE(tiles.Swap(canvas));
        EXPECT_EQ(g.Pixels(), over);
        EXPECT_TRUE(g.GuardIntact());
    }
}

TEST(PageTilesTest, SwapMarksEveryTileChangedAndNothingElse) {
    TGuardedSurface g(100, 70);
    TCanvas canvas(g.Surface());
    TPageTiles tiles;
    tiles.Add(g.Surface(), 3);  // the last of the first row: 96 … 100
    // This page is 4 tiles across, so 10 = 2 * 4 + 2 is also the third column, 64 to 96.
    tiles.Add(g.Surface(), 10); // the third row, cut to 64 … 70
    (void)canvas.TakeDamage();
    ASSERT_TRUE(tiles.Swap(canvas));
    const std::vector<TRect> damage = canvas.TakeDamage();
    // Right and bottom are exclusive and cut to the page: 100 and 70 instead of 128 and 96.
    const std::vector<TRect> expected = {{96, 0, 100, 32}, {64, 64, 96, 70}};
    EXPECT_EQ(damage, expected);
}

TEST(PageTilesTest, DropUnchangedLeavesOnlyTheTilesThatDiffer) {
    TGuardedSurface g(96, 64);
    TCanvas canvas(g.Surface());
    Paint(g, ctStripes, 1);
    TPageTiles tiles;
    AddEvery(tiles, g.Surface());
    const auto before = g.Pixels();
    g.At(40, 40) = 0xff123456u; // tile 4
    g.At(95, 0) = 0xff654321u;  // tile 2
    // The page is 3 tiles across and 2 down. The four tiles dropped equal the page already, so the
    // two left are enough to restore it.
    tiles.DropUnchanged(g.Surface());
    EXPECT_EQ(tiles.Count(), 2u);
    ASSERT_TRUE(tiles.Swap(canvas));
    EXPECT_EQ(g.Pixels(), before);
}

TEST(PageTilesTest, TilesOfAnotherSurfaceAreNeitherAddedNorPutBack) {
    TGuardedSurface a(64, 64);
    TGuardedSurface b(64, 64, 0xff00ff00u);
    TCanvas onB(b.Surface());
    TPageTiles tiles;
    tiles.Add(a.Surface(), 0);
    // The first Add ties the tiles to surface a; b is refused although it has the same size.
    tiles.Add(b.Surface(), 1);
    tiles.Add(a.Surface(), 99); // no such tile
    EXPECT_EQ(tiles.Count(), 1u);
    const auto unchanged = b.Pixels();
    EXPECT_FALSE(tiles.Swap(onB));
    EXPECT_EQ(b.Pixels(), unchanged);
    EXPECT_TRUE(b.GuardIntact());
}

TEST(PageTilesTest, PlainAndStripedTilesPackToAFractionOfTheirPixels) {
    const int side = 8 * TPageTiles::TileSize;
    const std::size_t raw = std::size_t{4} * side * side;
    struct Case {
        TContent Content;
        std::size_t AtMost;
    };
    // The side is 256 pixels, so raw is 262144 bytes in 64 tiles. Plain content may take 5242
    // bytes, about 81 a tile; noise may exceed its raw size by a tenth.
    const Case cases[] = {{ctPlain, raw / 50}, {ctStripes, raw / 2}, {ctNoise, raw + raw / 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Content));
        TGuardedSurface g(side, side);
        Paint(g, c.Content, 2);
        TPageTiles tiles;
        AddEvery(tiles, g.Surface());
        // Measured after Shrink, as the history does with each action it stores.
        tiles.Shrink();
        EXPECT_LE(tiles.Bytes(), c.AtMost);
    }
}
