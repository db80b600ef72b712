#pragma once

#include "Rasterize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The two bounds of a segment's strip on successive rows, stepped in fixed
// point instead of worked in doubles row by row. Each stays within kSlack of
// the double the row-by-row arithmetic gives, so a bound's pixel is read off
// with integer operations alone, except where a bound lies within kSlack of
// a pixel's edge: only the doubles can tell which side of it they fall, and
// the caller works that row in doubles.
//
// Where the centre line's start, its slope and the half width are all
// multiples of 2^-8 (an upright line through pixel centres, and the like),
// every double of a row is exact, and so is every stepped value: no bound
// needs the doubles then, not even one on a pixel's edge.
//
// Why kSlack holds: within kReach, a row's double (four roundings of numbers
// below 2^25) is within 2^-27 of the exact value of its own inputs, which is
// linear in the row; the start is rounded to 2^-37 and the step to 2^-37 of
// the slope, so over kMaxRows rows the stepped value strays at most
// 2^-17 + 2^-26 from the doubles.
// How far a stepped value may lie from the row's double.
enum TStripError : std::uint8_t { seNone, seWithinSlack };

class TFixedStrip {
  public:
    static constexpr double kReach = 0x1p22;
    static constexpr std::int64_t kMaxRows = std::int64_t{1} << 20;

    // Whether rows [first, end) of a strip whose centre line runs from a to
    // b with `slope` (x per row) and `half` its half width stay within the
    // bound.
    [[nodiscard]] static bool Fits(TPointF a, TPointF b, double slope, double half,
                                   std::int64_t first, std::int64_t end) {
        const auto within = [](double v, double reach) { return std::abs(v) <= reach; };
        return end - first <= kMaxRows && within(a.X, kReach) && within(a.Y, kReach) &&
               within(b.X, kReach) && within(b.Y, kReach) && within(half, kReach) &&
               within(slope, 2 * kReach) && within(static_cast<double>(first), 2 * kReach) &&
               within(static_cast<double>(end), 2 * kReach);
    }

    // The error of a strip that Fits.
    [[nodiscard]] static TStripError ErrorOf(TPointF a, double slope, double half) {
        const auto coarse = [](double v) {
            return std::ldexp(v, 8) == std::floor(std::ldexp(v, 8));
        };
        return coarse(a.X) && coarse(a.Y) && coarse(slope) && coarse(half) ? seNone : seWithinSlack;
    }

    TFixedStrip() = default;
    // The doubles' bounds on the first row and their change from row to row.
    TFixedStrip(double lo, double hi, double slope, TStripError error)
        : Lo(ToFixed(lo)), Hi(ToFixed(hi)), Step(ToFixed(slope)),
          Slack(error == seNone ? 0 : kSlack), Window(error == seNone ? 0 : 2 * kSlack + 1) {}

    // This row's pixels [ceil(lo), ceil(hi)) cut to [left, right], or false
    // where a bound is too near a pixel's edge to tell; then the next row's.
    bool Next(std::int32_t left, std::int32_t right, TInterval& out) {
        const std::int64_t lo = Lo;
        const std::int64_t hi = Hi;
        Lo += Step;
        Hi += Step;
        if (NearEdge(lo) || NearEdge(hi)) {
            return false;
        }
        out = {Pixel(lo, left, right), Pixel(hi, left, right)};
        return true;
    }

  private:
    static constexpr int kFraction = 36;
    static constexpr std::int64_t kMask = (std::int64_t{1} << kFraction) - 1;
    static constexpr std::int64_t kSlack = std::int64_t{1} << (kFraction - 16);

    static std::int64_t ToFixed(double v) { return std::llround(std::ldexp(v, kFraction)); }
    // Within Slack of a pixel's edge: [n - Slack, n + Slack] shifted to [n, n + Window).
    [[nodiscard]] bool NearEdge(std::int64_t v) const { return ((v + Slack) & kMask) < Window; }
    // The shift rounds down, so adding the mask first rounds up.
    static std::int32_t Pixel(std::int64_t v, std::int32_t left, std::int32_t right) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>((v + kMask) >> kFraction, left, right));
    }

    std::int64_t Lo = 0;
    std::int64_t Hi = 0;
    std::int64_t Step = 0;
    std::int64_t Slack = 0;
    std::int64_t Window = 0;
};
