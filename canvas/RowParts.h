#pragma once

#include "Rasterize.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

// A run of pixels [X0, X1) before clipping; wide enough for any argument.
struct TRun {
    std::int64_t X0 = 0;
    std::int64_t X1 = 0;
    [[nodiscard]] bool Empty() const { return X0 >= X1; }
};

// The first pixel whose centre 4x + 2 is >= v (in quarter pixels), and one
// past the last whose centre is <= v.
inline std::int64_t FirstPixelFrom(std::int64_t v) {
    return -((2 - v) >> 2);
}
inline std::int64_t EndPixelUpTo(std::int64_t v) {
    return ((v - 2) >> 2) + 1;
}

// Collects the clipped outline and interior runs of one row of a closed shape.
class TRowParts {
  public:
    explicit TRowParts(TRect clip) : Clip(clip) {}

    void Outline(TRun run) { Add(run, OutlineRuns, OutlineCount); }
    void Interior(TRun run) { Add(run, InteriorRuns, InteriorCount); }

    void EmitRows(std::int64_t y0, std::int64_t y1, TRowSink& sink) const {
        if (OutlineCount + InteriorCount > 0) {
            sink.Rows(static_cast<std::int32_t>(y0), static_cast<std::int32_t>(y1),
                      {OutlineRuns.data(), OutlineCount}, {InteriorRuns.data(), InteriorCount});
        }
    }
    void Emit(std::int64_t y, TRowSink& sink) const {
        if (OutlineCount + InteriorCount > 0) {
            sink.Row(static_cast<std::int32_t>(y), {OutlineRuns.data(), OutlineCount},
                     {InteriorRuns.data(), InteriorCount});
        }
    }

  private:
    template <std::size_t N>
    void Add(TRun run, std::array<TInterval, N>& runs, std::size_t& count) const {
        const std::int64_t x0 = std::max<std::int64_t>(run.X0, Clip.Left);
        const std::int64_t x1 = std::min<std::int64_t>(run.X1, Clip.Right);
        if (x0 >= x1) {
            return;
        }
        // A closed shape's row has at most two outline runs and one interior.
        assert(count < N);
        if (count < N) {
            runs[count++] = {static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)};
        }
    }

    TRect Clip;
    std::array<TInterval, 2> OutlineRuns{};
    std::array<TInterval, 1> InteriorRuns{};
    std::size_t OutlineCount = 0;
    std::size_t InteriorCount = 0;
};
