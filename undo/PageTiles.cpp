/*
 * Copies square tiles of a surface into one shared word buffer and later compares them with the
 * surface or trades places with it. Each tile record holds an offset and a size into that buffer,
 * so the two vectors are rebuilt and replaced together. Packing tries runs first and falls back to
 * raw pixels, and comparing and restoring branch on which was used. The tiles are tied to the
 * surface they were taken from, and adding, dropping and swapping do nothing on a different one.
 */
#include "PageTiles.h"

#include <algorithm>
#include <array>

namespace {

// Compares the pixel address and the layout, not the pixels, so drawing on a surface leaves it the
// same one.
bool SameSurface(const TSurface& a, const TSurface& b) {
    return a.Bits == b.Bits && a.Width == b.Width && a.Height == b.Height && a.Stride == b.Stride;
}

// The rectangle's pixels, row after row, as (count, value) pairs from `out`
// on, in at most `limit` words: the words written, or 0 when they need more.
std::size_t WriteRuns(const TSurface& s, const TRect& r, std::uint32_t* out, std::size_t limit) {
    std::size_t end = 0; // past the last pair written
    for (int y = r.Top; y < r.Bottom; ++y) {
        const std::uint32_t* row = s.Row(y);
        for (int x = r.Left; x < r.Right; ++x) {
            // The test for `end == 0` comes first because there is no earlier pair to read yet.
            // Runs carry on across row ends.
            if (end == 0 || row[x] != out[end - 1]) {
                if (end + 2 > limit) {
                    return 0;
                }
                out[end] = 0;
                out[end + 1] = row[x];
                end += 2;
            }
            ++out[end - 2];
        }
    }
    return end;
}

// Visits the rectangle's pixels, row after row, as runs of (count, value)
// pairs; stops at the rectangle's end whatever the counts say.
template <typename Visit>
bool WalkRuns(const TRect& r, const std::uint32_t* pairs, std::uint32_t size, Visit&& visit) {
    int x = r.Left;
    int y = r.Top;
    for (std::uint32_t i = 0; i + 1 < size && y < r.Bottom; i += 2) {
        std::int64_t n = pairs[i];
        // A run can span rows, so it is cut at each right edge: in a rectangle 3 wide, a run of 5
        // starting at the second column is visited as 2, then 3.
        while (n > 0 && y < r.Bottom) {
            const int take = static_cast<int>(std::min<std::int64_t>(n, r.Right - x));
            if (!visit(y, x, take, pairs[i + 1])) {
                return false;
            }
            x += take;
            n -= take;
            if (x == r.Right) {
                x = r.Left;
                ++y;
            }
        }
    }
    return true;
}

} // namespace

std::uint32_t TPageTiles::TilesAcross(const TSurface& s) {
    return s.Empty() ? 0 : static_cast<std::uint32_t>((s.Width + TileSize - 1) >> TileShift);
}

std::uint32_t TPageTiles::TileCount(const TSurface& s) {
    return s.Empty() ? 0
                     : TilesAcross(s) *
                           static_cast<std::uint32_t>((s.Height + TileSize - 1) >> TileShift);
}

TRect TPageTiles::TileRect(const TSurface& s, std::uint32_t i) {
    // This also covers an empty surface, whose count is 0, before the divisions by TilesAcross
    // below.
    if (i >= TileCount(s)) {
        return {};
    }
    const auto left = static_cast<int>(i % TilesAcross(s)) << TileShift;
    const auto top = static_cast<int>(i / TilesAcross(s)) << TileShift;
    return {left, top, std::min(left + TileSize, s.Width), std::min(top + TileSize, s.Height)};
}

bool TPageTiles::From(const TSurface& s) const {
    return Tiles.empty() || SameSurface(s, Source);
}

// Earlier copies of tile i are not looked for, so the caller must add each tile once; with two
// copies, swapping twice would not bring the page back.
void TPageTiles::Add(const TSurface& s, std::uint32_t i) {
    if (!From(s) || TileRect(s, i).Empty()) {
        return;
    }
    Source = s;
    Pack(s, i, Tiles, Words);
}

// Appends to the vectors passed in, not to the members, so Swap can build a new set while still
// reading the old. Tile i must exist, as `pixels - 1` would wrap round for an empty one.
void TPageTiles::Pack(const TSurface& s, std::uint32_t i, std::vector<TTile>& tiles,
                      std::vector<std::uint32_t>& words) const {
    const TRect r = TileRect(s, i);
    const auto pixels = static_cast<std::uint32_t>((r.Right - r.Left) * (r.Bottom - r.Top));
    const auto offset = static_cast<std::uint32_t>(words.size());
    // Runs only where they take fewer words than the pixels.
    std::array<std::uint32_t, std::size_t{TileSize} * TileSize> runs; // no fill: written first
    // With 1024 pixels the limit is 1023 words, so 511 runs (1022 words) still fit and 512 are
    // stored raw.
    if (const std::size_t n = WriteRuns(s, r, runs.data(), pixels - 1); n != 0) {
        words.insert(words.end(), runs.data(), runs.data() + n);
        tiles.push_back({i, offset, static_cast<std::uint32_t>(n), pkRuns});
        return;
    }
    for (int y = r.Top; y < r.Bottom; ++y) {
        words.insert(words.end(), s.Row(y) + r.Left, s.Row(y) + r.Right);
    }
    tiles.push_back({i, offset, pixels, pkRaw});
}

bool TPageTiles::Holds(const TSurface& s, const TTile& t) const {
    const TRect r = TileRect(s, t.Index);
    const std::uint32_t* w = Words.data() + t.Offset;
    if (t.Packing == pkRuns) {
        return WalkRuns(r, w, t.Size, [&s](int y, int x, int n, std::uint32_t value) {
            const std::uint32_t* row = s.Row(y) + x;
            return std::all_of(row, row + n, [value](std::uint32_t p) { return p == value; });
        });
    }
    const int width = r.Right - r.Left;
    for (int y = r.Top; y < r.Bottom; ++y, w += width) {
        if (!std::equal(w, w + width, s.Row(y) + r.Left)) {
            return false;
        }
    }
    return true;
}

void TPageTiles::Unpack(const TSurface& s, const TTile& t) const {
    const TRect r = TileRect(s, t.Index);
    const std::uint32_t* w = Words.data() + t.Offset;
    if (t.Packing == pkRuns) {
        WalkRuns(r, w, t.Size, [&s](int y, int x, int n, std::uint32_t value) {
            std::fill_n(s.Row(y) + x, n, value);
            return true;
        });
        return;
    }
    const int width = r.Right - r.Left;
    for (int y = r.Top; y < r.Bottom; ++y, w += width) {
        std::copy_n(w, width, s.Row(y) + r.Left);
    }
}

void TPageTiles::DropUnchanged(const TSurface& s) {
    if (!From(s)) {
        return;
    }
    std::vector<TTile> tiles;
    std::vector<std::uint32_t> words;
    for (const TTile& t : Tiles) {
        if (!Holds(s, t)) {
            // The offset is taken anew because the words of dropped tiles leave no gap in the new
            // buffer.
            tiles.push_back({t.Index, static_cast<std::uint32_t>(words.size()), t.Size, t.Packing});
            const std::uint32_t* from = Words.data() + t.Offset;
            words.insert(words.end(), from, from + t.Size);
        }
    }
    Tiles = std::move(tiles);
    Words = std::move(words);
}

bool TPageTiles::Swap(TCanvas& canvas) {
    const TSurface& s = canvas.Surface();
    if (!From(s)) {
        return false;
    }
    std::vector<TTile> tiles;
    std::vector<std::uint32_t> words;
    tiles.reserve(Tiles.size());
    for (const TTile& t : Tiles) {
        // The page's pixels must be packed before Unpack overwrites them, or what the tile covered
        // would be lost.
        Pack(s, t.Index, tiles, words);
        canvas.MarkChanged(TileRect(s, t.Index));
        Unpack(s, t);
    }
    Tiles = std::move(tiles);
    Words = std::move(words);
    return true;
}

// Counts capacity rather than size, so spare room is included until Shrink releases it.
std::size_t TPageTiles::Bytes() const {
    return Tiles.capacity() * sizeof(TTile) + Words.capacity() * sizeof(std::uint32_t);
}

void TPageTiles::Shrink() {
    Tiles.shrink_to_fit();
    Words.shrink_to_fit();
}
