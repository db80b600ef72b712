#pragma once

#include "canvas/Types.h"

#include <string>
#include <string_view>

// A TColor as the page writes it ("#rrggbb").
std::string CssColor(TColor c);
// A class library colour name as the page writes it; empty for no name.
std::string CssColorByName(std::string_view name);
