#pragma once

#include "canvas/Canvas.h"
#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Square tiles of one page's pixels, kept apart from the page. Each is packed
// as runs of one pixel value where that is smaller, so a tile of blank page
// or of a wide stripe takes a few bytes instead of 4 KB.
class TPageTiles {
  public:
    // The damage's tiles, which the canvas's watcher is shown.
    static constexpr int TileShift = TDamage::TileShift;
    static constexpr int TileSize = TDamage::TileSize;

    // Tiles across and down the surface; tile i is row i / across, column
    // i % across.
    [[nodiscard]] static std::uint32_t TilesAcross(const TSurface& s);
    [[nodiscard]] static std::uint32_t TileCount(const TSurface& s);
    // Tile i's pixels, cut to the surface; empty when there is no tile i.
    [[nodiscard]] static TRect TileRect(const TSurface& s, std::uint32_t i);

    // Tile i of the surface as it is now; nothing when there is no tile i or
    // the surface is not the one the earlier tiles came from.
    void Add(const TSurface& s, std::uint32_t i);
    // Forgets the tiles that hold what the surface holds now.
    void DropUnchanged(const TSurface& s);
    // Puts every tile back on the canvas's surface, marked changed there, and
    // keeps what each covered in its place: swapping twice changes nothing.
    // Does nothing and returns false when the surface is not the one the
    // tiles came from.
    bool Swap(TCanvas& canvas);

    // Whether the tiles came from this surface (any surface when there are none).
    [[nodiscard]] bool From(const TSurface& s) const;
    [[nodiscard]] bool Empty() const { return Tiles.empty(); }
    [[nodiscard]] std::size_t Count() const { return Tiles.size(); }
    // The memory held, in bytes.
    [[nodiscard]] std::size_t Bytes() const;
    // Gives back memory held for tiles still to come.
    void Shrink();

  private:
    enum TPacking : std::uint8_t { pkRaw, pkRuns };
    struct TTile {
        std::uint32_t Index;
        std::uint32_t Offset; // into Words
        std::uint32_t Size;   // words
        TPacking Packing;
    };

    void Pack(const TSurface& s, std::uint32_t i, std::vector<TTile>& tiles,
              std::vector<std::uint32_t>& words) const;
    [[nodiscard]] bool Holds(const TSurface& s, const TTile& t) const;
    void Unpack(const TSurface& s, const TTile& t) const;

    TSurface Source;
    std::vector<TTile> Tiles;
    std::vector<std::uint32_t> Words;
};
