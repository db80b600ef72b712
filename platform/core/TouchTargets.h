#pragma once

// How the screen is pointed at: a mouse or pen (fine) or a finger (coarse).
enum class TPointer { Fine, Coarse };

// A finger's smallest target, in CSS pixels.
inline constexpr int FingerTargetCss = 24;

// The least factor the form may be shown at, shrunk to fit a small viewport:
// with a finger, the one at which its smallest target (`smallestSide` layout
// pixels) is still a finger's target; with a mouse there is none (0).
[[nodiscard]] constexpr double LeastShownScale(TPointer pointer, int smallestSide) {
    if (pointer == TPointer::Fine || smallestSide <= 0) {
        return 0;
    }
    const double least = static_cast<double>(FingerTargetCss) / smallestSide;
    return least < 1 ? least : 1;
}
