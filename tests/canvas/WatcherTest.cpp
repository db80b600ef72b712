// The canvas's watcher: shown each tile once until it is rewatched, before
// any of the tile's pixels change, whatever call changes them.
#include "TestSurface.h"
#include "canvas/Canvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Notes each tile it is shown and the pixels the tile held at that moment.
class TRecorder final : public TChangeWatcher {
  public:
    explicit TRecorder(TGuardedSurface& page) : Page(page) {}
    void WillChange(const TRect& tile) override {
        Tiles.push_back(tile);
        std::vector<std::uint32_t> pixels;
        for (int y = tile.Top; y < tile.Bottom; ++y) {
            for (int x = tile.Left; x < tile.Right; ++x) {
                pixels.push_back(Page.At(x, y));
            }
        }
        Held.push_back(pixels);
    }
    std::vector<TRect> Tiles;
    std::vector<std::vector<std::uint32_t>> Held;

  private:
    TGuardedSurface& Page;
};

} // namespace

TEST(WatcherTest, EachTileIsShownOnceBeforeItsFirstChangeUntilRewatched) {
    TGuardedSurface page(70, 40, 0xff000000u);
    TCanvas canvas(page.Surface());
    TRecorder recorder(page);
    canvas.SetWatcher(&recorder);
    canvas.Pen = {pmNot, 1, clBlack};

    canvas.Rectangle(0, 0, 40, 10); // tiles 0 and 1
    canvas.Rectangle(0, 0, 40, 10); // the same tiles: not shown again
    const std::vector<TRect> first = {{0, 0, 32, 32}, {32, 0, 64, 32}};
    EXPECT_EQ(recorder.Tiles, first);
    for (const auto& held : recorder.Held) {
        EXPECT_EQ(held, std::vector<std::uint32_t>(held.size(), 0xff000000u)); // before the change
    }

    canvas.SetPixel(69, 39, clWhite);                 // the corner tile, cut to the page
    canvas.EraseOutside({0, 0, 70, 32}, 0xff0000ffu); // the bottom row of tiles
    canvas.Brush.SetColor(0x00ff00);
    canvas.FloodFill(1, 1, 0x00ff00); // the whole page: only the one tile not seen yet is shown
    const std::vector<TRect> more = {
        {64, 32, 70, 40}, {0, 32, 32, 40}, {32, 32, 64, 40}, {64, 0, 70, 32}};
    ASSERT_EQ(recorder.Tiles.size(), first.size() + more.size());
    EXPECT_TRUE(std::equal(more.begin(), more.end(), recorder.Tiles.begin() + 2));

    canvas.Rewatch();
    recorder.Tiles.clear();
    canvas.MarkChanged({60, 0, 100, 5});
    const std::vector<TRect> again = {{32, 0, 64, 32}, {64, 0, 70, 32}};
    EXPECT_EQ(recorder.Tiles, again);
    canvas.SetWatcher(nullptr);
    EXPECT_TRUE(page.GuardIntact());
}
