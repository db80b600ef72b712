#pragma once

#include "ChangeWatcher.h"
#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// What the drawing calls changed since it was last taken, in device pixels.
// The surface is cut into square tiles and a tile is marked when any of its
// pixels changes, so the set stays bounded however much is drawn, and a thin
// ring marks about its own pixels rather than its whole bounding box.
// Pixels are marked before they are written, so a watcher told of each mark
// still sees what they held.
class TDamage {
  public:
    static constexpr int TileShift = 5; // 32 x 32 pixels
    static constexpr int TileSize = 1 << TileShift;

    // Forgets all marks; the surface is width x height pixels.
    void Resize(int width, int height);

    // Shown each tile, cut to the surface, before the first of its pixels is
    // marked since the last Rewatch (or Resize); none by default. Marks for
    // the screen come and go with every Take, these only with Rewatch.
    void SetWatcher(TChangeWatcher* watcher) { Watcher = watcher; }
    [[nodiscard]] TChangeWatcher* CurrentWatcher() const { return Watcher; }
    void Rewatch();
    // From now on (until Resize) keeps `owner`'s record of the tiles shown
    // instead of its own, and shows them to `watcher`: for a damage of the
    // same surface whose thread draws tile rows that no other thread draws
    // meanwhile, so that each tile is shown once, by the thread about to
    // change it. `watcher` must take calls from any of those threads.
    void WatchAlongside(TDamage& owner, TChangeWatcher* watcher);
    // Shows the watcher the tiles of a rectangle within the surface, as if
    // it were marked, without marking it.
    void Watch(TRect r);

    // Pixels [x0, x1) of row y, within the surface.
    void AddSpan(std::int32_t y, std::int32_t x0, std::int32_t x1) {
        MarkSpan(y, x0, x1);
        Widen({x0, y, x1, y + 1});
    }
    // AddSpan without the bounds, which the caller widens with AddBounds once
    // for many spans.
    void MarkSpan(std::int32_t y, std::int32_t x0, std::int32_t x1) {
        const std::int32_t c0 = x0 >> TileShift;
        const std::int32_t c1 = (x1 - 1) >> TileShift;
        if (Watcher != nullptr) {
            WatchRow(y >> TileShift, c0, c1);
        }
        // Most spans lie in one or two tiles: marked as stores, not a call.
        std::uint8_t* row = MarkRow(y >> TileShift);
        row[c0] = 1;
        row[c1] = 1;
        if (c1 - c0 > 1) {
            std::fill(row + c0 + 1, row + c1, std::uint8_t{1});
        }
    }
    // Widens the bounds to a rectangle of marked pixels (none when empty).
    void AddBounds(TRect r) {
        if (r.Left < r.Right && r.Top < r.Bottom) {
            Widen(r);
        }
    }
    // A rectangle within the surface (an empty one adds nothing).
    void AddRect(TRect r);
    // Everything `other` holds, which must be of a surface of the same size;
    // `other` is left empty.
    void TakeFrom(TDamage& other);

    [[nodiscard]] bool Empty() const { return Box.Left >= Box.Right; }
    // The smallest rectangle holding every changed pixel; empty when none.
    [[nodiscard]] TRect Bounds() const { return Empty() ? TRect{} : Box; }

    // The marked tiles as rectangles cut to Bounds(): tile row by tile row
    // from the top, each row's runs of marked tiles from the left, never
    // overlapping. Then forgets all marks.
    std::vector<TRect> Take();
    // Forgets all marks.
    void Clear();

  private:
    // A span is never empty, so the flood fill's many spans skip the test.
    void Widen(TRect r) {
        Box.Left = std::min(Box.Left, r.Left);
        Box.Right = std::max(Box.Right, r.Right);
        Box.Top = std::min(Box.Top, r.Top);
        Box.Bottom = std::max(Box.Bottom, r.Bottom);
    }
    [[nodiscard]] std::uint8_t* MarkRow(std::int32_t tileRow) {
        return Marks.data() + static_cast<std::size_t>(tileRow) * Columns;
    }
    void WatchRow(std::int32_t tileRow, std::int32_t c0, std::int32_t c1) {
        std::uint8_t* row = (SharedWatched != nullptr ? SharedWatched : Watched.data()) +
                            static_cast<std::size_t>(tileRow) * Columns;
        for (std::int32_t c = c0; c <= c1; ++c) {
            if (row[c] == 0) {
                row[c] = 1;
                ShowTile(tileRow, c);
            }
        }
    }
    void ShowTile(std::int32_t tileRow, std::int32_t column);

    static constexpr TRect None{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

    std::size_t Columns = 0;
    std::vector<std::uint8_t> Marks;       // one byte a tile, row by row
    std::vector<std::uint8_t> Watched;     // the same, for the watcher
    std::uint8_t* SharedWatched = nullptr; // another damage's Watched, in its place
    int Width = 0;
    int Height = 0;
    TRect Box = None;
    TChangeWatcher* Watcher = nullptr;
};
