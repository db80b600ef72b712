/*
 * Turns colours and colour names into CSS text, answering two system colours itself before asking
 * the fixed table.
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
    // Red is the low byte, so 0xC68C30 becomes "#308cc6"; with the terminating null that fills all
    // eight characters.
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
    // An unknown name gets the last colour of the fixed table.
    return FixedColorByName(name, c) ? CssColor(c) : CssColor(FixedColors.back().second);
}
