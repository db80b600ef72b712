// The polyline rasterizer against the first one, kept as the reference: for
// every polyline, radius and clip both must hand the sink the same rows with
// the same intervals. The stepped strip bounds are worth least where a bound
// falls on a pixel's edge, so lattice points and slopes whose lengths are
// whole (3-4-5 and the like) are tried beside random ones.
#include "ReferencePolyline.h"
#include "canvas/Rasterize.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every row the sink is given, as (y, x0, x1) for each interval.
class TRecordedRows final : public TRowSink {
  public:
    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        EXPECT_TRUE(interior.empty());
        for (const TInterval& r : outline) {
            Runs.emplace_back(y, r.X0, r.X1);
        }
        Runs.emplace_back(y, 0, 0); // the end of a row
    }
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> Runs;
};

struct TCase {
    std::vector<TPointF> Points;
    double Radius = 0;
    TRect Clip;
};

std::string Describe(const TCase& c) {
    std::ostringstream out;
    out.precision(17);
    out << "radius " << c.Radius << " clip {" << c.Clip.Left << ", " << c.Clip.Top << ", "
        << c.Clip.Right << ", " << c.Clip.Bottom << "} points";
    for (const TPointF& p : c.Points) {
        out << " (" << p.X << ", " << p.Y << ")";
    }
    return out.str();
}

void ExpectSameRows(const TCase& c) {
    TRecordedRows want;
    TRecordedRows got;
    ReferenceRasterPolyline(c.Points, c.Radius, c.Clip, want);
    RasterPolyline(c.Points, c.Radius, c.Clip, got);
    ASSERT_EQ(got.Runs, want.Runs) << Describe(c);
}

// Points as the canvas makes them (pixel centres, whole or half at an odd
// scale, and radii of half a pen width), some far outside the clip so that
// segments are cut to it first.
TEST(PolylineRows, MatchTheReferenceForCanvasPoints) {
    std::mt19937 random(38);
    std::uniform_int_distribution<int> coord(-120, 240);
    std::uniform_int_distribution<int> far(-3000, 3000);
    std::uniform_int_distribution<int> count(2, 9);
    std::uniform_int_distribution<int> width(1, 48);
    std::uniform_int_distribution<int> pick(0, 9);
    const TRect clips[] = {{0, 0, 120, 100}, {17, 9, 61, 83}, {0, 40, 120, 41}, {-50, -50, 0, 0}};
    for (int i = 0; i < 4000; ++i) {
        TCase c{{}, width(random) / 2.0, clips[i % 4]};
        const int n = count(random);
        for (int k = 0; k < n; ++k) {
            const bool outside = pick(random) == 0;
            const int x = outside ? far(random) : coord(random);
            const int y = outside ? far(random) : coord(random);
            c.Points.push_back({x / 2.0, y / 2.0});
        }
        ExpectSameRows(c);
    }
}

// Straight runs in directions whose lengths are whole or simple, from lattice
// points and half-lattice points, at radii that make the strip's half width
// whole or half: bounds that land exactly on pixel edges, row after row.
TEST(PolylineRows, MatchTheReferenceWhereBoundsFallOnPixelEdges) {
    const int directions[][2] = {{3, 4},   {4, 3}, {-3, 4},  {5, 12}, {12, 5}, {8, -15},
                                 {0, 1},   {1, 1}, {-1, 2},  {1, 3},  {2, 7},  {7, 24},
                                 {20, 21}, {1, 0}, {-9, 40}, {1, 10}};
    const double radii[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 5.0, 7.5, 8.0, 12.5};
    const double starts[][2] = {{10, 3}, {10.5, 3}, {11, 2.5}, {-4.5, -7.5}, {60, 1}};
    for (const auto& [dx, dy] : directions) {
        for (double radius : radii) {
            for (const auto& [x, y] : starts) {
                for (int steps : {3, 11}) {
                    const TPointF a{x, y};
                    const TPointF b{x + steps * dx, y + steps * dy};
                    const TPointF c{b.X - steps * dy, b.Y + steps * dx}; // a corner turned
                    ExpectSameRows({{a, b, c}, radius, {-20, -20, 200, 220}});
                }
            }
        }
    }
}

// Arbitrary doubles, not only the canvas's halves.
TEST(PolylineRows, MatchTheReferenceForArbitraryPoints) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> coord(-40.0, 160.0);
    std::uniform_real_distribution<double> radius(0.1, 20.0);
    for (int i = 0; i < 3000; ++i) {
        TCase c{{}, radius(random), {0, 0, 130, 110}};
        for (int k = 0; k < 2 + i % 5; ++k) {
            c.Points.push_back({coord(random), coord(random)});
        }
        ExpectSameRows(c);
    }
}

// Long strips stepped over many rows, and coordinates about the limit past
// which the strip rows are worked in doubles instead.
TEST(PolylineRows, MatchTheReferenceForLongAndFarStrips) {
    constexpr double kLimit = 4194304.0; // 2^22
    const TCase cases[] = {
        {{{5.0, -10.0}, {1000.5, 400000.0}}, 8.0, {0, 0, 1100, 400000}},
        {{{1000.0, 0.5}, {3.5, 399999.5}}, 3.5, {0, 0, 1100, 400000}},
        {{{200.0, 0.0}, {201.0, 300001.0}, {30.5, 1.0}}, 12.5, {0, 0, 300, 300010}},
        {{{kLimit - 100.5, 10.0}, {kLimit - 20.0, 900.0}}, 6.0, {4194100, 0, 4194304, 1000}},
        {{{kLimit - 100.0, 10.0}, {kLimit + 20.5, 900.0}}, 6.0, {4194100, 0, 4194400, 1000}},
        {{{3.0 * kLimit, 10.0}, {3.0 * kLimit + 300.0, 400.0}}, 2.5, {12582900, 0, 12583300, 500}},
        {{{10.0, kLimit + 50.0}, {400.0, kLimit + 690.0}}, 4.5, {0, 4194300, 500, 4195100}},
    };
    for (const TCase& c : cases) {
        ExpectSameRows(c);
    }
}

} // namespace
