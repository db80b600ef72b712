#include "FillOutside.h"

#include <algorithm>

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
    for (int y = 0; y < s.Height; ++y) {
        std::uint32_t* row = s.Row(y);
        if (y < keepTop || y >= keepBottom) {
            std::fill_n(row, s.Width, pixel);
        } else {
            std::fill(row, row + keepLeft, pixel);
            std::fill(row + keepRight, row + s.Width, pixel);
        }
    }
}
