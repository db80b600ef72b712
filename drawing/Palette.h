#pragma once

#include "canvas/Types.h"

// The 16 colours: rows 0 … 13 are the swatches, 14 silver and 15 grey.
inline constexpr TColor Palette[16] = {
    0x000000, 0x0000FF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFFFF,
    0x808000, 0x008080, 0x008000, 0x000080, 0x800000, 0x800080, 0xC0C0C0, 0x808080,
};

inline constexpr int SwatchCount = 14;

// The pen colour that goes with page colour c: seven rows on, round the 14.
constexpr int PartnerOf(int c) {
    return (c + 7) % SwatchCount;
}
