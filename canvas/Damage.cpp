/*
 * Keeps one byte per tile for what changed, plus a pixel-exact box round all of it. Adding shows
 * the tiles to the watcher, sets their bytes and widens the box; taking scans just the tiles under
 * the box and zeroes them as it goes, so a mark outside the box would stay behind. The watcher's
 * bytes are a separate set that taking leaves alone. Resize sizes both sets and has to come before
 * any marking.
 */
#include "Damage.h"

#include <algorithm>

void TDamage::Resize(int width, int height) {
    const auto tiles = [](int pixels) {
        // Rounds up so that a partial tile at the edge has a byte: 33 pixels give (33 + 31) >> 5 =
        // 2 tiles.
        return static_cast<std::size_t>((std::max(pixels, 0) + TileSize - 1) >> TileShift);
    };
    Columns = tiles(width);
    Marks.assign(Columns * tiles(height), 0);
    Watched.assign(Marks.size(), 0);
    SharedWatched = nullptr;
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Box = None;
}

void TDamage::Rewatch() {
    std::fill(Watched.begin(), Watched.end(), std::uint8_t{0});
}

void TDamage::WatchAlongside(TDamage& owner, TChangeWatcher* watcher) {
    if (owner.Columns != Columns || owner.Watched.size() != Watched.size() || watcher == nullptr) {
        // Not the same surface, or no one to tell: nothing to keep apart.
        SharedWatched = nullptr;
        Watcher = nullptr;
        return;
    }
    // Points into the owner's vector, or on to the record the owner itself shares, so it holds
    // only until that vector is resized.
    SharedWatched = owner.SharedWatched != nullptr ? owner.SharedWatched : owner.Watched.data();
    Watcher = watcher;
}

void TDamage::Watch(TRect r) {
    if (Watcher == nullptr || r.Left >= r.Right || r.Top >= r.Bottom) {
        return;
    }
    // Bottom is exclusive, hence the - 1: a bottom of 64 ends in tile row 1, not 2.
    for (std::int32_t t = r.Top >> TileShift, last = (r.Bottom - 1) >> TileShift; t <= last; ++t) {
        WatchRow(t, r.Left >> TileShift, (r.Right - 1) >> TileShift);
    }
}

void TDamage::ShowTile(std::int32_t tileRow, std::int32_t column) {
    const std::int32_t left = column << TileShift;
    const std::int32_t top = tileRow << TileShift;
    Watcher->WillChange(
        {left, top, std::min(left + TileSize, Width), std::min(top + TileSize, Height)});
}

void TDamage::AddRect(TRect r) {
    if (r.Left >= r.Right || r.Top >= r.Bottom) {
        return;
    }
    Watch(r);
    const std::int32_t c0 = r.Left >> TileShift;
    const std::int32_t c1 = ((r.Right - 1) >> TileShift) + 1;
    for (std::int32_t t = r.Top >> TileShift, last = (r.Bottom - 1) >> TileShift; t <= last; ++t) {
        std::uint8_t* row = MarkRow(t);
        std::fill(row + c0, row + c1, std::uint8_t{1});
    }
    // None holds reversed extremes, so the first rectangle becomes the box without a special case.
    Box = {std::min(Box.Left, r.Left), std::min(Box.Top, r.Top), std::max(Box.Right, r.Right),
           std::max(Box.Bottom, r.Bottom)};
}

void TDamage::TakeFrom(TDamage& other) {
    // Marks are merged by index, which names the same tile only when both grids have the same
    // shape; otherwise the other's marks are dropped.
    if (other.Empty() || other.Columns != Columns || other.Marks.size() != Marks.size()) {
        other.Clear();
        return;
    }
    const TRect b = other.Box;
    const std::size_t first = static_cast<std::size_t>(b.Top >> TileShift) * Columns;
    const std::size_t end = (static_cast<std::size_t>((b.Bottom - 1) >> TileShift) + 1) * Columns;
    for (std::size_t i = first; i < end; ++i) {
        Marks[i] |= other.Marks[i];
        other.Marks[i] = 0;
    }
    Box = {std::min(Box.Left, b.Left), std::min(Box.Top, b.Top), std::max(Box.Right, b.Right),
           std::max(Box.Bottom, b.Bottom)};
    other.Box = None;
}

std::vector<TRect> TDamage::Take() {
    std::vector<TRect> out;
    if (Empty()) {
        return out;
    }
    const TRect b = Box;
    const std::int32_t c0 = b.Left >> TileShift;
    const std::int32_t c1 = ((b.Right - 1) >> TileShift) + 1;
    for (std::int32_t t = b.Top >> TileShift, last = (b.Bottom - 1) >> TileShift; t <= last; ++t) {
        std::uint8_t* row = MarkRow(t);
        const std::int32_t top = std::max(t << TileShift, b.Top);
        const std::int32_t bottom = std::min((t + 1) << TileShift, b.Bottom);
        for (std::int32_t c = c0; c < c1;) {
            if (row[c] == 0) {
                ++c;
                continue;
            }
            const std::int32_t start = c;
            while (c < c1 && row[c] != 0) {
                row[c++] = 0;
            }
            // Cut to the box: tiles 0 to 2 marked under a box from 10 to 70 give 10 to 70, not 0
            // to 96.
            out.push_back({std::max(start << TileShift, b.Left), top,
                           std::min(c << TileShift, b.Right), bottom});
        }
    }
    Box = None;
    return out;
}

void TDamage::Clear() {
    if (!Empty()) {
        (void)Take();
    }
}
