// The endless show: each design of its list in turn, built as the form
// builds it, and in the pauses now the colours reversed, now a stripe erased,
// now nothing, but never anything else.
#include "show/Show.h"

#include "drawing/Palette.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int W = 240;
constexpr int H = 180;

struct TPage {
    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(std::size_t{W} * H);
    TCanvas Canvas{TSurface{Pixels.data(), W, H, W}};
};

std::vector<std::uint32_t> RunOf(TDesign design, int colour) {
    TPage page;
    RenderRun(page.Canvas, design, colour);
    return page.Pixels;
}

// Ticks until the page shows `expected`; false after `limit` ticks.
bool TicksTo(TShow& show, const TPage& page, const std::vector<std::uint32_t>& expected,
             int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
        show.Tick();
        if (page.Pixels == expected) {
            return true;
        }
    }
    return false;
}

// Inside the page's frame, which the chrome redraws after a reverse.
bool Interior(std::size_t i) {
    const auto x = static_cast<int>(i % W);
    const auto y = static_cast<int>(i / W);
    return x >= 2 && y >= 2 && x < W - 2 && y < H - 2;
}

} // namespace

TEST(ShowTest, BuildsEachDesignOfItsListInTurnAsTheFormDoes) {
    TPage page;
    TShow show(page.Canvas, {{dkHex, dkBox, dkBunch}, 0, 5, 1});
    for (int round = 0; round < 2; ++round) {
        for (const TDesign d : {dkHex, dkBox, dkBunch}) {
            EXPECT_TRUE(TicksTo(show, page, RunOf(d, 5)))
                << "design " << int{d} << ", round " << round;
        }
    }
}

// Over many pauses each twist happens, and each is what the form's colour
// reverse or flood erase does to the page the run left.
TEST(ShowTest, APauseNowReversesNowErasesAStripeNowLeavesThePage) {
    constexpr int Pause = 10;
    const std::vector<std::uint32_t> built = RunOf(dkTri2, 3);
    const std::uint32_t pageColour = ToPixel(Palette[3]);
    int reversed = 0;
    int erased = 0;
    int left = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TPage page;
        TShow show(page.Canvas, {{dkTri2}, Pause, 3, seed});
        ASSERT_TRUE(TicksTo(show, page, built));
        for (int i = 0; i < Pause; ++i) {
            show.Tick();
        }
        bool allInverted = true;
        bool onlyErased = true;
        bool same = true;
        for (std::size_t i = 0; i < built.size(); ++i) {
            const std::uint32_t now = page.Pixels[i];
            same = same && now == built[i];
            onlyErased = onlyErased && (now == built[i] || now == pageColour);
            allInverted = allInverted && (!Interior(i) || now == (built[i] ^ 0x00ffffffu));
        }
        reversed += allInverted ? 1 : 0;
        erased += !same && onlyErased ? 1 : 0;
        left += same ? 1 : 0;
        EXPECT_TRUE(allInverted || onlyErased) << "seed " << seed;
    }
    EXPECT_GT(reversed, 0);
    EXPECT_GT(erased, 0);
    EXPECT_GT(left, 0);
}

// Any colour pair: a design's page is the run in one of the fourteen pairs.
TEST(ShowTest, AnyColourIsOneOfTheFourteenPairs) {
    TPage page;
    TShow show(page.Canvas, {{dkBox}, 0, AnyColour, 7});
    int seen = 0;
    for (int tick = 0; tick < 3000 && seen < 3; ++tick) {
        show.Tick();
        for (int c = 0; c < SwatchCount; ++c) {
            if (page.Pixels == RunOf(dkBox, c)) {
                ++seen;
                break;
            }
        }
    }
    EXPECT_EQ(seen, 3);
}
