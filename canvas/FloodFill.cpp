#include "FloodFill.h"

#include "Raster.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// A scanline fill with a bitmap of the pixels already painted, so that it ends
// even when the fill colour is not the border colour (a painted pixel would
// otherwise still look fillable), and an explicit stack of seeds instead of
// recursion. Each seed is the first pixel of a fillable run next to a painted
// span, so the stack stays within a small multiple of the clip's pixels.
class TBorderFill {
  public:
    TBorderFill(const TSurface& surface, TRect clip, std::uint32_t border, std::uint32_t fill)
        : Surface(surface), Clip(clip), Border(border & 0x00ffffffu), Fill(fill),
          Words(static_cast<std::size_t>((clip.Right - clip.Left + 63) / 64)),
          Done(Words * static_cast<std::size_t>(clip.Bottom - clip.Top)) {}

    TRect Run(std::int32_t x, std::int32_t y) {
        Seeds.push_back({x, y});
        while (!Seeds.empty()) {
            const TPoint seed = Seeds.back();
            Seeds.pop_back();
            if (Fillable(seed.X, seed.Y)) {
                FillSpan(seed.X, seed.Y);
            }
        }
        return Changed;
    }

  private:
    [[nodiscard]] bool Open(std::uint32_t pixel) const {
        return ((pixel & 0x00ffffffu) ^ Border) != 0;
    }
    [[nodiscard]] std::uint64_t* DoneRow(std::int32_t y) {
        return Done.data() + static_cast<std::size_t>(y - Clip.Top) * Words;
    }
    [[nodiscard]] bool IsDone(const std::uint64_t* row, std::int32_t x) const {
        const auto i = static_cast<std::uint32_t>(x - Clip.Left);
        return ((row[i >> 6] >> (i & 63u)) & 1u) != 0;
    }
    [[nodiscard]] bool Fillable(std::int32_t x, std::int32_t y) {
        return !IsDone(DoneRow(y), x) && Open(Surface.Row(y)[x]);
    }

    void FillSpan(std::int32_t x, std::int32_t y) {
        const std::uint32_t* pixels = Surface.Row(y);
        const std::uint64_t* done = DoneRow(y);
        std::int32_t x0 = x;
        while (x0 > Clip.Left && !IsDone(done, x0 - 1) && Open(pixels[x0 - 1])) {
            --x0;
        }
        std::int32_t x1 = x + 1;
        while (x1 < Clip.Right && !IsDone(done, x1) && Open(pixels[x1])) {
            ++x1;
        }
        ApplyRun(Surface.Row(y) + x0, static_cast<std::size_t>(x1 - x0), {0u, Fill});
        MarkDone(y, x0, x1);
        Changed = Changed.Left >= Changed.Right
                      ? TRect{x0, y, x1, y + 1}
                      : TRect{std::min(Changed.Left, x0), std::min(Changed.Top, y),
                              std::max(Changed.Right, x1), std::max(Changed.Bottom, y + 1)};
        if (y > Clip.Top) {
            PushRuns(y - 1, x0, x1);
        }
        if (y + 1 < Clip.Bottom) {
            PushRuns(y + 1, x0, x1);
        }
    }

    void MarkDone(std::int32_t y, std::int32_t x0, std::int32_t x1) {
        std::uint64_t* row = DoneRow(y);
        auto i = static_cast<std::uint32_t>(x0 - Clip.Left);
        const auto end = static_cast<std::uint32_t>(x1 - Clip.Left);
        for (; i < end && (i & 63u) != 0; ++i) {
            row[i >> 6] |= std::uint64_t{1} << (i & 63u);
        }
        for (; i + 64 <= end; i += 64) {
            row[i >> 6] = ~std::uint64_t{0};
        }
        for (; i < end; ++i) {
            row[i >> 6] |= std::uint64_t{1} << (i & 63u);
        }
    }

    // Pushes the first pixel of every fillable run of row y within [x0, x1).
    void PushRuns(std::int32_t y, std::int32_t x0, std::int32_t x1) {
        const std::uint32_t* pixels = Surface.Row(y);
        const std::uint64_t* done = DoneRow(y);
        std::int32_t x = x0;
        while (x < x1) {
            const auto i = static_cast<std::uint32_t>(x - Clip.Left);
            if ((i & 63u) == 0 && x + 64 <= x1 && done[i >> 6] == ~std::uint64_t{0}) {
                x += 64;
                continue;
            }
            if (IsDone(done, x) || !Open(pixels[x])) {
                ++x;
                continue;
            }
            Seeds.push_back({x, y});
            while (x < x1 && !IsDone(done, x) && Open(pixels[x])) {
                ++x;
            }
        }
    }

    TSurface Surface;
    TRect Clip;
    std::uint32_t Border;
    std::uint32_t Fill;
    std::size_t Words;
    std::vector<std::uint64_t> Done;
    std::vector<TPoint> Seeds;
    TRect Changed;
};

} // namespace

TRect BorderFill(const TSurface& surface, TRect clip, std::int64_t x, std::int64_t y, TColor border,
                 TColor fill) {
    if (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom) {
        return {};
    }
    const auto sx = static_cast<std::int32_t>(x);
    const auto sy = static_cast<std::int32_t>(y);
    const std::uint32_t borderPixel = ToPixel(border);
    if (((surface.Row(sy)[sx] ^ borderPixel) & 0x00ffffffu) == 0) {
        return {};
    }
    return TBorderFill(surface, clip, borderPixel, ToPixel(fill)).Run(sx, sy);
}
