#pragma once

#include <string>

// The browser's zoom and pixel ratio arrive with the viewport; there are no
// toolkit scale variables to check.
[[nodiscard]] inline std::string CheckScaleSettings() {
    return {};
}
