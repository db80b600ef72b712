#pragma once

#include "canvas/Types.h"

#include <array>
#include <string_view>
#include <utility>

// The class library's fixed colour names and their TColor values. The system
// colours (clActiveCaption, clWindowText) belong to each front end's desktop
// palette and are not in this table.
inline constexpr std::array<std::pair<std::string_view, TColor>, 17> FixedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clBtnFace", 0xC0C0C0},
}};

// Whether `name` is a fixed colour; its value goes to `out`.
constexpr bool FixedColorByName(std::string_view name, TColor& out) {
    for (const auto& [colorName, value] : FixedColors) {
        if (name == colorName) {
            out = value;
            return true;
        }
    }
    return false;
}
