#pragma once

#include "canvas/PageMemory.h"
#include "canvas/Scale.h"
#include "canvas/Types.h"

#include <algorithm>
#include <cstdint>

// Device pixels per client pixel of the page: the screen's ratio itself, so
// that every pixel of the page is one pixel of the screen (TScale says how
// the design rounds at it); 1 to 4.
[[nodiscard]] inline TScale DeviceScaleFor(double devicePixelRatio) {
    return TScale::ForRatio(devicePixelRatio);
}

// The size in device pixels of a page of width x height client pixels, each
// side no more than `most`.
struct TDeviceSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TDeviceSize&, const TDeviceSize&) = default;
};
[[nodiscard]] inline TDeviceSize PageDeviceSize(int width, int height, TScale scale,
                                                int most = LargestPageSide) {
    const auto side = [&](int v) {
        return static_cast<int>(std::clamp<std::int64_t>(scale.Device(v), 0, most));
    };
    return {side(width), side(height)};
}

// The widest client side whose device pixels fit in `most` at `scale`.
[[nodiscard]] inline int LargestClientSide(TScale scale, int most = LargestPageSide) {
    return static_cast<int>(scale.ClientBefore(most));
}

// The part of a client area of width x height that the form lays out in: all
// of it up to the largest page, from its top-left corner.
[[nodiscard]] inline TRect LaidOutArea(int width, int height, TScale scale) {
    const int most = LargestClientSide(scale);
    return {0, 0, std::clamp(width, 0, most), std::clamp(height, 0, most)};
}

// A page for a client area of width x height pixels at a screen's ratio: its
// scale and its device size, which is the rule's unless the screen says what
// it is (`given`, when not empty). Each device side is at most `most` pixels,
// the client area cut to fit: a larger window keeps a page of the largest
// size at its top-left corner, and shows the window's background beyond.
struct TPageSize {
    int Width = 0;
    int Height = 0;
    TScale Scale;
    TDeviceSize Device;
    friend bool operator==(const TPageSize&, const TPageSize&) = default;
};
[[nodiscard]] inline TPageSize PageSizeFor(int width, int height, double ratio,
                                           TDeviceSize given = {}, int most = LargestPageSide) {
    const TScale scale = DeviceScaleFor(ratio);
    const auto client = [&](int v) { return std::clamp(v, 0, LargestClientSide(scale, most)); };
    TPageSize page{client(width), client(height), scale, {}};
    page.Device = given.Width > 0 && given.Height > 0
                      ? TDeviceSize{std::min(given.Width, most), std::min(given.Height, most)}
                      : PageDeviceSize(page.Width, page.Height, scale, most);
    return page;
}

// A rectangle of client pixels in the device pixels of a page of width x
// height at `scale`, cut to the page: empty when none of it is on the page.
[[nodiscard]] inline TRect ClientToDevice(const TRect& client, TScale scale, int width,
                                          int height) {
    const auto device = [&](std::int32_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(scale.Device(v), -1, 1 << 30));
    };
    const TRect d{device(client.Left), device(client.Top), device(client.Right),
                  device(client.Bottom)};
    return d.Intersected({0, 0, width, height});
}

// The client pixels that hold every device pixel of `device`.
[[nodiscard]] inline TRect DeviceToClient(const TRect& device, TScale scale) {
    return {static_cast<std::int32_t>(scale.ClientBefore(device.Left)),
            static_cast<std::int32_t>(scale.ClientBefore(device.Top)),
            static_cast<std::int32_t>(scale.ClientAfter(device.Right)),
            static_cast<std::int32_t>(scale.ClientAfter(device.Bottom))};
}
