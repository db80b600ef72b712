#include "FillOutside.h"

#include "Raster.h"

#include <algorithm>
#include <cstddef>

void FillOutside(const TSurface& s, TRect keep, int scale, std::uint32_t pixel) {
    if (s.Empty()) {
        return;
    }
    const auto device = [scale](std::int32_t v, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} * scale, 0, limit));
    };
    const int keepLeft = device(keep.Left, s.Width);
    const int keepRight = std::max(device(keep.Right, s.Width), keepLeft);
    const int keepTop = device(keep.Top, s.Height);
    const int keepBottom = device(keep.Bottom, s.Height);
    // Through the run writer, which has the widest stores the CPU offers.
    const TRasterOp fill{0u, pixel};
    const auto paint = [&fill](std::uint32_t* from, int n) {
        ApplyRun(from, static_cast<std::size_t>(n), fill);
    };
    for (int y = 0; y < s.Height; ++y) {
        std::uint32_t* row = s.Row(y);
        if (y < keepTop || y >= keepBottom) {
            paint(row, s.Width);
        } else {
            paint(row, keepLeft);
            paint(row + keepRight, s.Width - keepRight);
        }
    }
}
