#pragma once

#include "canvas/Types.h"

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

// A rectangle of client pixels in the device pixels of a page of width x
// height at `scale`, cut to the page: empty when none of it is on the page.
[[nodiscard]] inline TRect ClientToDevice(const TRect& client, int scale, int width, int height) {
    const TRect device{client.Left * scale, client.Top * scale, client.Right * scale,
                       client.Bottom * scale};
    return device.Intersected({0, 0, width, height});
}
