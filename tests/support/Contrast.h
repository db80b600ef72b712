#pragma once

#include "canvas/Types.h"

#include <algorithm>
#include <cmath>

// The contrast ratio of two colours as readability guidelines measure it: 1
// for the same luminance, 21 for black on white; 3 or more stands out clearly.
inline constexpr double ClearContrast = 3.0;

inline double Luminance(TColor c) {
    const auto channel = [c](int shift) {
        const double v = ((c >> shift) & 0xFF) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(0) + 0.7152 * channel(8) + 0.0722 * channel(16);
}

inline double Contrast(TColor a, TColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
