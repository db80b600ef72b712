/*
 * Cuts the surface into four bands around a kept rectangle, then writes one pixel value over them
 * row by row.
 */
#include "FillOutside.h"

#include "Raster.h"

#include <algorithm>
#include <cstddef>

std::array<TRect, 4> OutsideParts(const TSurface& s, TRect keep, TScale scale) {
    if (s.Empty()) {
        return {};
    }
    const auto device = [scale](std::int32_t v, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(scale.Device(v), 0, limit));
    };
    const int left = device(keep.Left, s.Width);
    // An inverted keep, say Left 50 and Right 20, becomes zero wide at 50, so the side bands meet
    // there without overlapping.
    const int right = std::max(device(keep.Right, s.Width), left);
    const int top = device(keep.Top, s.Height);
    const int bottom = std::max(device(keep.Bottom, s.Height), top);
    return {TRect{0, 0, s.Width, top}, TRect{0, bottom, s.Width, s.Height},
            TRect{0, top, left, bottom}, TRect{right, top, s.Width, bottom}};
}

void FillOutside(const TSurface& s, TRect keep, TScale scale, std::uint32_t pixel) {
    // Through the run writer, which has the widest stores the CPU offers.
    const TRasterOp fill{0u, pixel};
    // A side band of zero width still has rows, so ApplyRun gets a length of 0 there.
    for (const TRect& r : OutsideParts(s, keep, scale)) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            ApplyRun(s.Row(y) + r.Left, static_cast<std::size_t>(r.Right - r.Left), fill);
        }
    }
}
