#include "canvas/Rasterize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 40; // pixels each way; boxes reach past it on purpose

enum TCover : std::uint8_t { cvNone, cvOutline, cvInterior };
using TCoverage = std::vector<TCover>; // kSize * kSize, row by row
constexpr std::size_t kPixels = std::size_t{kSize} * kSize;

std::size_t At(int x, int y) {
    return static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x);
}

// Whether pixel (x, y)'s centre lies in the box, worked out directly.
bool Inside(const TRoundBox& b, int x, int y) {
    const std::int64_t px = 4 * x + 2;
    const std::int64_t py = 4 * y + 2;
    if (px < b.X0 || px > b.X1 || py < b.Y0 || py > b.Y1) {
        return false;
    }
    const std::int64_t dx = std::max(b.X0 + b.Ca - px, px - (b.X1 - b.Ca));
    const std::int64_t dy = std::max(b.Y0 + b.Cb - py, py - (b.Y1 - b.Cb));
    if (dx <= 0 || dy <= 0) {
        return true;
    }
    return dx * dx * b.Cb * b.Cb + dy * dy * b.Ca * b.Ca <= b.Ca * b.Ca * b.Cb * b.Cb;
}

// Collects what the rasterizer sends, and checks that each row comes once,
// in order, with sorted runs inside the clip.
class TCoverSink final : public TRowSink {
  public:
    explicit TCoverSink(TRect clip) : Cover(kPixels, cvNone), Clip(clip) {}

    void Row(std::int32_t y, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        EXPECT_GT(y, LastRow) << "rows out of order or twice";
        EXPECT_TRUE(y >= Clip.Top && y < Clip.Bottom) << "row " << y;
        LastRow = y;
        Mark(y, outline, cvOutline);
        Mark(y, interior, cvInterior);
    }

    TCoverage Cover;

  private:
    void Mark(std::int32_t y, std::span<const TInterval> runs, TCover as) {
        for (const TInterval& r : runs) {
            EXPECT_TRUE(r.X0 >= Clip.Left && r.X0 < r.X1 && r.X1 <= Clip.Right) << "row " << y;
            for (int x = r.X0; x < r.X1 && y >= 0 && y < kSize; ++x) {
                TCover& c = Cover[At(x, y)];
                EXPECT_EQ(c, cvNone) << "pixel (" << x << ", " << y << ") twice";
                c = as;
            }
        }
    }

    TRect Clip;
    std::int32_t LastRow = INT32_MIN;
};

template <typename Rule> TCoverage Expected(TRect clip, Rule&& rule) {
    TCoverage cover(kPixels, cvNone);
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        for (int x = clip.Left; x < clip.Right; ++x) {
            cover[At(x, y)] = rule(x, y);
        }
    }
    return cover;
}

std::string Picture(const TCoverage& c) {
    std::string out;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            out += " #o"[c[At(x, y)]];
        }
        out += '\n';
    }
    return out;
}

// Boxes in quarter pixels. Their heights put the middle on a row centre, on
// a pixel edge and between, so that some have mirror rows and some do not.
const std::vector<TRoundBox> kBoxes = {
    {10, 10, 150, 150, 70, 70},    // a circle
    {10, 12, 150, 151, 70, 69},    // an ellipse whose middle is off the rows
    {6, 6, 154, 96, 74, 45},       // a flat ellipse
    {2, 2, 158, 158, 30, 30},      // a rounded square
    {2, 8, 140, 121, 0, 0},        // a square box
    {-30, -60, 120, 200, 75, 130}, // reaching past the page
};

const std::vector<TRect> kClips = {
    {0, 0, kSize, kSize}, {0, 0, kSize, 15},  {0, 25, kSize, kSize},
    {3, 11, 29, 33},      {0, 19, kSize, 21},
};

TRoundBox Shrunk(const TRoundBox& b, std::int64_t top, std::int64_t rest) {
    return {b.X0 + rest,
            b.Y0 + top,
            b.X1 - rest,
            b.Y1 - rest,
            std::max<std::int64_t>(b.Ca - rest, 0),
            std::max<std::int64_t>(b.Cb - rest, 0)};
}

TEST(RasterBox, StrokeCoversTheOuterBoxLessTheHoleWhateverTheClip) {
    for (const TRoundBox& outer : kBoxes) {
        // A hole with the outer box's middle, and one moved down a little.
        for (std::int64_t top : {14, 17}) {
            const TRoundBox hole = Shrunk(outer, top, 14);
            for (const TRect& clip : kClips) {
                SCOPED_TRACE(testing::Message()
                             << "box " << outer.Y0 << ".." << outer.Y1 << " hole top +" << top
                             << " clip " << clip.Top << ".." << clip.Bottom);
                TCoverSink sink(clip);
                RasterStroke(outer, hole, clip, sink);
                const TCoverage want = Expected(clip, [&](int x, int y) {
                    if (!Inside(outer, x, y)) {
                        return cvNone;
                    }
                    return Inside(hole, x, y) ? cvInterior : cvOutline;
                });
                EXPECT_EQ(sink.Cover, want) << "got\n"
                                            << Picture(sink.Cover) << "want\n"
                                            << Picture(want);
            }
        }
    }
}

TEST(RasterBox, InsidePenIsTheFillLessItsErosionByACross) {
    for (const TRoundBox& fill : kBoxes) {
        for (int k : {1, 3}) {
            for (const TRect& clip : kClips) {
                SCOPED_TRACE(testing::Message()
                             << "box " << fill.Y0 << ".." << fill.Y1 << " k " << k << " clip "
                             << clip.Top << ".." << clip.Bottom);
                TCoverSink sink(clip);
                RasterInside(fill, k, clip, sink);
                const TCoverage want = Expected(clip, [&](int x, int y) {
                    if (!Inside(fill, x, y)) {
                        return cvNone;
                    }
                    for (int j = 1; j <= k; ++j) {
                        if (!Inside(fill, x - j, y) || !Inside(fill, x + j, y) ||
                            !Inside(fill, x, y - j) || !Inside(fill, x, y + j)) {
                            return cvOutline;
                        }
                    }
                    return cvInterior;
                });
                EXPECT_EQ(sink.Cover, want) << "got\n"
                                            << Picture(sink.Cover) << "want\n"
                                            << Picture(want);
            }
        }
    }
}

// The guess of a circle's reach is taken as exact below a radius of 2^26
// quarter pixels: the rounded square root of an integer below 2^52 truncates
// to its integer root, also just below and at perfect squares.
TEST(RasterBox, RoundedRootOfAnIntegerBelowTwoToThe52TruncatesToItsIntegerRoot) {
    for (std::int64_t m : {std::int64_t{1}, std::int64_t{1000}, std::int64_t{46341},
                           (std::int64_t{1} << 25) + 12345, (std::int64_t{1} << 26) - 1}) {
        for (std::int64_t q : {m * m - 1, m * m, m * m + 1, (m + 1) * (m + 1) - 1}) {
            const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(q)));
            EXPECT_TRUE(root * root <= q && (root + 1) * (root + 1) > q) << q;
        }
    }
}

} // namespace
