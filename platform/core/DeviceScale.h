#pragma once

#include <algorithm>
#include <cmath>

// Device pixels per client pixel of the page: the nearest whole ratio at or
// above the screen's, so strokes land on whole device pixels; at most 4.
[[nodiscard]] inline int DeviceScaleFor(double devicePixelRatio) {
    if (!(devicePixelRatio > 1.0)) {
        return 1;
    }
    return std::min(4, static_cast<int>(std::ceil(std::min(devicePixelRatio, 4.0) - 1e-9)));
}
