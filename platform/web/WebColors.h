#pragma once

#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A TColor as the page writes it ("#rrggbb").
std::string CssColor(TColor c);
// A class library colour name as the page writes it; empty for no name.
std::string CssColorByName(std::string_view name);
// Device rectangle `d` of a surface as an HTML canvas takes its pixels: R, G,
// B, A bytes, which read as one little-endian word are a TColor with an
// opaque alpha; written into `staging`, whose bytes are returned.
const std::uint8_t* RgbaOf(const TSurface& s, const TRect& d, std::vector<std::uint32_t>& staging);
