// The page's HTML canvas: its device pixels, as the program's blits left them.
#include "canvas/PageMemory.h"
#include "platform/HeadlessDocument.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

std::size_t Offset(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           4;
}

} // namespace

TColor TCanvasPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return 0;
    }
    return Colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
}

// A canvas given a size is cleared; with no alpha channel it reads as black.
void THeadlessDocument::SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    CssW = std::max(cssWidth, 0);
    CssH = std::max(cssHeight, 0);
    CanvasW = std::clamp(deviceWidth, 0, LargestPageSide);
    CanvasH = std::clamp(deviceHeight, 0, LargestPageSide);
    Rgba.assign(Offset(0, CanvasH, CanvasW), 0);
}

// As putImageData: the part of the w x h block that lies on the canvas.
void THeadlessDocument::Blit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    if (rgba == nullptr || w <= 0 || h <= 0) {
        return;
    }
    const auto left = std::max<std::int64_t>(x, 0);
    const auto top = std::max<std::int64_t>(y, 0);
    const auto right = std::min<std::int64_t>(std::int64_t{x} + w, CanvasW);
    const auto bottom = std::min<std::int64_t>(std::int64_t{y} + h, CanvasH);
    if (left >= right || top >= bottom) {
        return;
    }
    const TRect on{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                   static_cast<int>(bottom)};
    const std::size_t rowBytes = static_cast<std::size_t>(on.Right - on.Left) * 4;
    for (int row = on.Top; row < on.Bottom; ++row) {
        std::memcpy(&Rgba[Offset(on.Left, row, CanvasW)], rgba + Offset(on.Left - x, row - y, w),
                    rowBytes);
    }
    BlitRects.push_back(on);
}

TCanvasPixels THeadlessDocument::Pixels() const {
    TCanvasPixels out{CanvasW, CanvasH, {}};
    out.Colors.reserve(Rgba.size() / 4);
    for (std::size_t i = 0; i + 3 < Rgba.size(); i += 4) {
        out.Colors.push_back(static_cast<TColor>(Rgba[i]) | static_cast<TColor>(Rgba[i + 1]) << 8 |
                             static_cast<TColor>(Rgba[i + 2]) << 16);
    }
    return out;
}
