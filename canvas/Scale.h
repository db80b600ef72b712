#pragma once

#include <cmath>
#include <cstdint>

// Device pixels per client pixel, 1 to 4, whole or not.
//
// The one rule for drawing at a ratio r: an edge at client coordinate v lies
// at device coordinate round(v * r), halves rounded up; a size of n client
// pixels (a pen's width, a corner) is round(n * r) device pixels, and a pen
// never less than one. So a client pixel is one device pixel or more, every
// edge of the design lands on a device pixel's edge, and the page of W x H
// client pixels is round(W * r) x round(H * r) device pixels.
//
// The ratio is held in 1/65536ths, so that every front end rounds alike with
// whole numbers only, and a whole ratio multiplies exactly.
class TScale {
  public:
    constexpr TScale() = default;
    // A whole ratio, kept to 1 … 4; implicit, as a whole number is a scale.
    constexpr TScale(int whole) : Units(Clamped(std::int64_t{whole} * kOne)) {}

    // The screen's ratio, kept to 1 … 4; one that is no number counts as 1.
    [[nodiscard]] static TScale ForRatio(double ratio) {
        TScale s;
        if (ratio > 1.0) {
            s.Units =
                Clamped(static_cast<std::int64_t>(std::llround(std::fmin(ratio, 4.0) * kOne)));
        }
        return s;
    }

    // The device coordinate of the edge at client coordinate v.
    [[nodiscard]] constexpr std::int64_t Device(std::int64_t v) const {
        // A right shift of a negative number rounds down, as the rule wants.
        return (v * Units + kOne / 2) >> kShift;
    }
    // The device width of a pen of `width` client pixels (1 or more).
    [[nodiscard]] constexpr std::int64_t PenWidth(std::int64_t width) const {
        const std::int64_t w = Device(width);
        return w > 1 ? w : 1;
    }
    // The client coordinates of the edges at or before / at or after device
    // coordinate d: the client pixels that hold device pixels [a, b) are
    // [ClientBefore(a), ClientAfter(b)).
    [[nodiscard]] constexpr std::int64_t ClientBefore(std::int64_t d) const {
        std::int64_t v = (d * kOne) / Units + 1;
        while (Device(v) > d) {
            --v;
        }
        return v;
    }
    [[nodiscard]] constexpr std::int64_t ClientAfter(std::int64_t d) const {
        std::int64_t v = ClientBefore(d);
        while (Device(v) < d) {
            ++v;
        }
        return v;
    }
    [[nodiscard]] double Ratio() const { return static_cast<double>(Units) / kOne; }
    [[nodiscard]] constexpr bool Whole() const { return Units % kOne == 0; }

    friend constexpr bool operator==(const TScale&, const TScale&) = default;

  private:
    static constexpr int kShift = 16;
    static constexpr std::int64_t kOne = std::int64_t{1} << kShift;
    static constexpr std::int64_t Clamped(std::int64_t units) {
        return units < kOne ? kOne : (units > 4 * kOne ? 4 * kOne : units);
    }

    std::int64_t Units = kOne;
};
