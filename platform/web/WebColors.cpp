/*
 * Turns colours and pixels from the program's form into the browser's: colour values and names
 * become CSS text, and surface rectangles become packed RGBA bytes.
 */
#include "WebColors.h"

#include "platform/core/ColorNames.h"

#include <cstdio>

namespace {

// The system colours, as the desktop's default palette has them.
constexpr TColor ActiveCaption = 0xC68C30;
constexpr TColor WindowText = 0x000000;

} // namespace

std::string CssColor(TColor c) {
    char text[8];
    // Red is the low byte of a TColor, so 0xC68C30 becomes "#308cc6"; seven characters and the
    // terminator fill the buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xffu, (c >> 8) & 0xffu,
                  (c >> 16) & 0xffu);
    return text;
}

std::string CssColorByName(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    if (name == "clActiveCaption") {
        return CssColor(ActiveCaption);
    }
    if (name == "clWindowText") {
        return CssColor(WindowText);
    }
    TColor c = 0;
    // A name that is not known gets the last colour of the table.
    return FixedColorByName(name, c) ? CssColor(c) : CssColor(FixedColors.back().second);
}

const std::uint8_t* RgbaOf(const TSurface& s, const TRect& d, std::vector<std::uint32_t>& staging) {
    const int w = d.Right - d.Left;
    // The rows are packed without gaps, w pixels each, whatever the surface's own stride. The
    // returned pointer is into `staging` and holds until that is next resized.
    staging.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(d.Bottom - d.Top));
    std::uint32_t* out = staging.data();
    for (int y = d.Top; y < d.Bottom; ++y) {
        const std::uint32_t* row = s.Row(y) + d.Left;
        for (int x = 0; x < w; ++x) {
            *out++ = 0xff000000u | FromPixel(row[x]);
        }
    }
    return reinterpret_cast<const std::uint8_t*>(staging.data());
}
