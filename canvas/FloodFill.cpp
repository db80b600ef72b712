#include "FloodFill.h"

#include "OpenWord.h"
#include "Portable.h"
#include "Raster.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t kColourBits = 0x00ffffffu;
constexpr std::uint64_t kAll = ~std::uint64_t{0};

// A scanline fill with a bitmap of the pixels already painted, so that it ends
// even when the fill colour is not the border colour (a painted pixel would
// otherwise still look fillable), and an explicit stack instead of recursion.
//
// Each stack entry is a run of fillable pixels next to a painted span. Painted
// spans are maximal, so along a row a painted pixel never touches an unpainted
// fillable one: a popped run is either wholly painted already (test its first
// pixel) or wholly fillable, and growing it sideways needs only the colours.
// A pixel enters the stack at most twice (from the row above and below), so
// memory stays within a small multiple of the clip.
class TBorderFill {
  public:
    TBorderFill(const TSurface& surface, TRect clip, std::uint32_t border, std::uint32_t fill,
                TDamage& damage)
        : Surface(surface), Damage(damage), Clip(clip), Border(border & kColourBits), Fill(fill),
          Words(static_cast<std::size_t>((clip.Right - clip.Left + 63) / 64)),
          Done(Words * static_cast<std::size_t>(clip.Bottom - clip.Top)) {}

    void Run(std::int32_t x, std::int32_t y) {
        Seeds.push_back({x, x + 1, y});
        while (!Seeds.empty()) {
            const TSeed seed = Seeds.back();
            Seeds.pop_back();
            if (!IsDone(DoneRow(seed.Y), seed.X0)) {
                Grow(seed);
            }
        }
    }

  private:
    struct TSeed {
        std::int32_t X0;
        std::int32_t X1;
        std::int32_t Y;
    };

    [[nodiscard]] bool Open(std::uint32_t pixel) const { return (pixel & kColourBits) != Border; }
    [[nodiscard]] std::uint64_t* DoneRow(std::int32_t y) {
        return Done.data() + static_cast<std::size_t>(y - Clip.Top) * Words;
    }
    [[nodiscard]] std::uint32_t Index(std::int32_t x) const {
        return static_cast<std::uint32_t>(x - Clip.Left);
    }
    [[nodiscard]] bool IsDone(const std::uint64_t* row, std::int32_t x) const {
        const std::uint32_t i = Index(x);
        return ((row[i >> 6] >> (i & 63u)) & 1u) != 0;
    }

    // The first x in [x, end) whose pixel has the border colour, or end.
    [[nodiscard]] std::int32_t NextClosed(const std::uint32_t* pixels, std::int32_t x,
                                          std::int32_t end) const {
#if defined(__SSE2__)
        const __m128i colour = _mm_set1_epi32(static_cast<int>(kColourBits));
        const __m128i border = _mm_set1_epi32(static_cast<int>(Border));
        for (; x + 4 <= end; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
            const int hit = _mm_movemask_ps(
                _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(v, colour), border)));
            if (hit != 0) {
                return x + std::countr_zero(static_cast<unsigned>(hit));
            }
        }
#endif
        while (x < end && Open(pixels[x])) {
            ++x;
        }
        return x;
    }

    // Bit i set when pixel base + i of the row (within [x0, x1)) is fillable;
    // a word wholly inside goes to the widest vectors at once.
    [[nodiscard]] std::uint64_t OpenBits(const std::uint32_t* pixels, std::int32_t base,
                                         std::int32_t x0, std::int32_t x1) const {
        if (base >= x0 && base + 64 <= x1) {
            return OpenWord(pixels + base, Border);
        }
        std::uint64_t bits = 0;
        std::int32_t x = std::max(base, x0);
        const std::int32_t end = std::min(base + 64, x1);
#if defined(__SSE2__)
        const __m128i colour = _mm_set1_epi32(static_cast<int>(kColourBits));
        const __m128i border = _mm_set1_epi32(static_cast<int>(Border));
        const auto closed4 = [&](std::int32_t at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
            return _mm_cmpeq_epi32(_mm_and_si128(v, colour), border);
        };
        // 16 pixels per mask: the compares packed down to one byte each.
        for (; x + 16 <= end; x += 16) {
            const __m128i lo = _mm_packs_epi32(closed4(x), closed4(x + 4));
            const __m128i hi = _mm_packs_epi32(closed4(x + 8), closed4(x + 12));
            const int closed = _mm_movemask_epi8(_mm_packs_epi16(lo, hi));
            bits |= static_cast<std::uint64_t>(~closed & 0xffff) << (x - base);
        }
        for (; x + 4 <= end; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
            const int closed = _mm_movemask_ps(
                _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(v, colour), border)));
            bits |= static_cast<std::uint64_t>(~closed & 15) << (x - base);
        }
#endif
        for (; x < end; ++x) {
            bits |= static_cast<std::uint64_t>(Open(pixels[x])) << (x - base);
        }
        return bits;
    }

    // Asks for the cache lines of the row's pixels base ... base + 63 that lie
    // in [x0, x1).
    static void FetchWord(const std::uint32_t* pixels, std::int32_t base, std::int32_t x0,
                          std::int32_t x1) {
        constexpr std::int32_t kLine = 16; // pixels per 64-byte line
        const std::int32_t first = std::max(base, x0);
        const std::int32_t end = std::min(base + 64, x1);
        for (std::int32_t x = first; x < end; x += kLine) {
            PrefetchForWrite(pixels + x);
        }
        PrefetchForWrite(pixels + end - 1);
    }

    void Grow(const TSeed& seed) {
        const std::uint32_t* pixels = Surface.Row(seed.Y);
        std::int32_t x0 = seed.X0;
        while (x0 > Clip.Left && Open(pixels[x0 - 1])) {
            --x0;
        }
        const std::int32_t x1 = NextClosed(pixels, seed.X1, Clip.Right);
        Paint(seed.Y, x0, x1);
        if (seed.Y > Clip.Top) {
            PushRuns(seed.Y - 1, -1, x0, x1);
        }
        if (seed.Y + 1 < Clip.Bottom) {
            PushRuns(seed.Y + 1, +1, x0, x1);
        }
    }

    void Paint(std::int32_t y, std::int32_t x0, std::int32_t x1) {
        Damage.AddSpan(y, x0, x1);
        ApplyRun(Surface.Row(y) + x0, static_cast<std::size_t>(x1 - x0), {0u, Fill});
        std::uint64_t* row = DoneRow(y);
        for (std::uint32_t i = Index(x0), end = Index(x1); i < end;) {
            const std::uint32_t bit = i & 63u;
            const std::uint32_t n = std::min(64u - bit, end - i);
            row[i >> 6] |= (n == 64 ? kAll : ((std::uint64_t{1} << n) - 1)) << bit;
            i += n;
        }
    }

    // Pushes every run of fillable, unpainted pixels of row y within [x0, x1),
    // 64 pixels at a time. The fill goes on row by row in direction `step`
    // (-1 or +1), so where row y is new, the same pixels of the row after it
    // are fetched meanwhile: on a page larger than the caches the scan would
    // otherwise wait on memory for every line of every row.
    void PushRuns(std::int32_t y, std::int32_t step, std::int32_t x0, std::int32_t x1) {
        const std::uint32_t* pixels = Surface.Row(y);
        const std::uint64_t* done = DoneRow(y);
        const std::int32_t next = y + step;
        const std::uint32_t* after =
            next >= Clip.Top && next < Clip.Bottom ? Surface.Row(next) : nullptr;
        std::int32_t runStart = -1;
        bool inRun = false;
        for (std::uint32_t w = Index(x0) >> 6, last = (Index(x1) - 1) >> 6; w <= last; ++w) {
            const std::int32_t base = Clip.Left + static_cast<std::int32_t>(w * 64);
            std::uint64_t bits = 0;
            if (done[w] != kAll) {
                if (after != nullptr) {
                    FetchWord(after, base, x0, x1);
                }
                bits = OpenBits(pixels, base, x0, x1) & ~done[w];
            }
            int i = 0;
            while (i < 64) {
                if (!inRun) {
                    const std::uint64_t starts = bits >> i;
                    if (starts == 0) {
                        break;
                    }
                    i += std::countr_zero(starts);
                    runStart = base + i;
                    inRun = true;
                }
                const std::uint64_t ends = ~bits >> i;
                if (ends == 0) {
                    break; // the run goes on into the next word
                }
                i += std::countr_zero(ends);
                Seeds.push_back({runStart, base + i, y});
                inRun = false;
            }
        }
        if (inRun) {
            Seeds.push_back({runStart, x1, y});
        }
    }

    TSurface Surface;
    TDamage& Damage;
    TRect Clip;
    std::uint32_t Border;
    std::uint32_t Fill;
    TOpenWordTest OpenWord = WidestOpenWordTest();
    std::size_t Words;
    std::vector<std::uint64_t> Done;
    std::vector<TSeed> Seeds;
};

} // namespace

bool BorderFill(const TSurface& surface, TRect clip, std::int64_t x, std::int64_t y, TColor border,
                TColor fill, TDamage& damage) {
    if (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom) {
        return false;
    }
    const auto sx = static_cast<std::int32_t>(x);
    const auto sy = static_cast<std::int32_t>(y);
    const std::uint32_t borderPixel = ToPixel(border);
    if (((surface.Row(sy)[sx] ^ borderPixel) & kColourBits) == 0) {
        return false;
    }
    TBorderFill(surface, clip, borderPixel, ToPixel(fill), damage).Run(sx, sy);
    return true;
}
