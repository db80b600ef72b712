// The page's HTML canvas: its device pixels, as the program's blits left them.
#include "canvas/PageMemory.h"
#include "platform/HeadlessDocument.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Byte offset of a pixel in rows packed without gaps, four bytes a pixel: (2, 1) at width 10 gives
// (1 * 10 + 2) * 4 = 48. The factors are widened before they are multiplied, and a negative
// coordinate would wrap to a huge offset, so callers clip first.
std::size_t Offset(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           4;
}

} // namespace

TColor TCanvasPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        // Outside the canvas the answer is the same 0 that a black pixel gives.
        return 0;
    }
    return Colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
}

void THeadlessCanvas::Size(int deviceWidth, int deviceHeight) {
    W = std::clamp(deviceWidth, 0, LargestPageSide);
    H = std::clamp(deviceHeight, 0, LargestPageSide);
    // The offset of the row after the last is the whole size in bytes. Assigning clears every
    // pixel, even when the size stays the same.
    Rgba.assign(Offset(0, H, W), 0);
}

TRect THeadlessCanvas::Blit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    if (rgba == nullptr || w <= 0 || h <= 0) {
        return {};
    }
    const auto left = std::max<std::int64_t>(x, 0);
    const auto top = std::max<std::int64_t>(y, 0);
    // Summed in 64 bits, as x + w could overflow an int before the clipping.
    const auto right = std::min<std::int64_t>(std::int64_t{x} + w, W);
    const auto bottom = std::min<std::int64_t>(std::int64_t{y} + h, H);
    if (left >= right || top >= bottom) {
        return {};
    }
    const TRect on{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                   static_cast<int>(bottom)};
    const std::size_t rowBytes = static_cast<std::size_t>(on.Right - on.Left) * 4;
    for (int row = on.Top; row < on.Bottom; ++row) {
        // The source keeps its full row width w, whatever was clipped. With x = -3 and w = 10,
        // columns 0 to 6 are written, 28 bytes a row, read from source column 3 on.
        std::memcpy(&Rgba[Offset(on.Left, row, W)], rgba + Offset(on.Left - x, row - y, w),
                    rowBytes);
    }
    return on;
}

TCanvasPixels THeadlessCanvas::Pixels() const {
    TCanvasPixels out{W, H, {}};
    out.Colors.reserve(Rgba.size() / 4);
    for (std::size_t i = 0; i + 3 < Rgba.size(); i += 4) {
        // Red goes in the lowest byte and alpha is dropped: bytes 1, 2, 3, 255 become 0x030201.
        out.Colors.push_back(static_cast<TColor>(Rgba[i]) | static_cast<TColor>(Rgba[i + 1]) << 8 |
                             static_cast<TColor>(Rgba[i + 2]) << 16);
    }
    return out;
}

void THeadlessDocument::SizeCanvas(int cssWidth, int cssHeight, int deviceWidth, int deviceHeight) {
    CssW = std::max(cssWidth, 0);
    CssH = std::max(cssHeight, 0);
    PageCanvas.Size(deviceWidth, deviceHeight);
}

void THeadlessDocument::Blit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    // Only the part that landed is noted; a blit wholly off the canvas leaves no entry.
    if (const TRect on = PageCanvas.Blit(rgba, x, y, w, h); !on.Empty()) {
        BlitRects.push_back(on);
    }
}

void THeadlessDocument::OpenShow(int deviceWidth, int deviceHeight) {
    ++Record.ShowsOpened;
    Record.ShowOpen = true;
    ShowCanvas.Size(deviceWidth, deviceHeight);
}

void THeadlessDocument::SizeShow(int deviceWidth, int deviceHeight) {
    ShowCanvas.Size(deviceWidth, deviceHeight);
}

void THeadlessDocument::ShowBlit(const std::uint8_t* rgba, int x, int y, int w, int h) {
    ShowCanvas.Blit(rgba, x, y, w, h);
}

void THeadlessDocument::CloseShow() {
    // The show's pixels stay; the cleared flag sends clicks back to the page's elements.
    Record.ShowOpen = false;
}
