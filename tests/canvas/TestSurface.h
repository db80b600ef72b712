/*
 * Gives tests a drawing surface whose surroundings can be inspected afterwards. The constructor
 * sets the whole buffer to the guard value and then fills the surface; filling and reading go
 * through At, while GuardIntact scans the raw buffer for changes outside the surface. Surface
 * hands out a pointer into the buffer, so the object must outlive any canvas made from it.
 */
#pragma once

#include "canvas/Canvas.h"

#include <cstdint>
#include <random>
#include <vector>

// A surface embedded in a larger buffer: a guard border of known pixels all
// round it and a stride wider than the surface, so that a write outside the
// surface shows.
class TGuardedSurface {
  public:
    // GuardIntact compares values, so a stray write shows only if it leaves something other than
    // this.
    static constexpr std::uint32_t kGuard = 0x5a5a5a5au;
    static constexpr int kBorder = 4;

    TGuardedSurface(int width, int height, std::uint32_t fill = 0xffffffffu)
        : Width(width), Height(height), Stride(width + 2 * kBorder + 3),
          Buffer(static_cast<std::size_t>(Stride) * static_cast<std::size_t>(height + 2 * kBorder),
                 kGuard) {
        Fill(fill);
    }

    [[nodiscard]] TSurface Surface() { return {&At(0, 0), Width, Height, Stride}; }

    std::uint32_t& At(int x, int y) {
        // There is no range check, and small negative coordinates land in the border. At width 64
        // the stride is 64 + 8 + 3 = 75, so (0, 0) is element 4 * 75 + 4 = 304.
        return Buffer[static_cast<std::size_t>(y + kBorder) * static_cast<std::size_t>(Stride) +
                      static_cast<std::size_t>(x + kBorder)];
    }

    void Fill(std::uint32_t pixel) {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                At(x, y) = pixel;
            }
        }
    }

    // Opaque pixels of random colour.
    void FillRandom(std::uint32_t seed) {
        std::mt19937 rng(seed);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                At(x, y) = 0xff000000u | (rng() & 0x00ffffffu);
            }
        }
    }

    // Rows follow each other without border or stride, so element i is the pixel at x = i % Width,
    // y = i / Width.
    [[nodiscard]] std::vector<std::uint32_t> Pixels() {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                out.push_back(At(x, y));
            }
        }
        return out;
    }

    [[nodiscard]] bool GuardIntact() const {
        for (int y = 0; y < Height + 2 * kBorder; ++y) {
            for (int x = 0; x < Stride; ++x) {
                const bool inside =
                    x >= kBorder && x < kBorder + Width && y >= kBorder && y < kBorder + Height;
                if (!inside &&
                    Buffer[static_cast<std::size_t>(y) * static_cast<std::size_t>(Stride) +
                           static_cast<std::size_t>(x)] != kGuard) {
                    return false;
                }
            }
        }
        return true;
    }

    const int Width;
    const int Height;

  private:
    // Must stay declared after Width and Height and before Buffer: members are initialised in this
    // order, and Buffer's size is computed from Stride.
    int Stride;
    std::vector<std::uint32_t> Buffer;
};
