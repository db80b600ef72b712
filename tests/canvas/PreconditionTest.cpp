// The canvas's internal preconditions are assertions in the debug and the
// sanitizer builds; an optimised build still drops the bad input safely.
#include "canvas/RowParts.h"
#include "canvas/Surface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class TKeepRows final : public TRowSink {
  public:
    void Row(std::int32_t /*y*/, std::span<const TInterval> outline,
             std::span<const TInterval> interior) override {
        Outline += outline.size();
        Interior += interior.size();
    }
    std::size_t Outline = 0;
    std::size_t Interior = 0;
};

// A closed shape's row has at most two outline runs; a third is a rasterizer
// fault, not something to clip away.
TEST(CanvasPreconditionDeathTest, ThirdOutlineRunOfARow) {
    TRowParts parts(TRect{0, 0, 100, 1});
    parts.Outline({0, 10});
    parts.Outline({20, 30});
    EXPECT_DEBUG_DEATH(parts.Outline({40, 50}), "count < N");
    TKeepRows sink;
    parts.Emit(0, sink);
    EXPECT_EQ(sink.Outline, 2u);
}

// Rows outside the surface are never handed out.
TEST(CanvasPreconditionDeathTest, RowOutsideTheSurface) {
    std::vector<std::uint32_t> pixels(16);
    const TSurface surface{pixels.data(), 4, 4, 4};
    EXPECT_EQ(surface.Row(3), pixels.data() + 12);
#ifndef NDEBUG
    EXPECT_DEATH((void)surface.Row(4), "y < Height");
    EXPECT_DEATH((void)surface.Row(-1), "y >= 0");
#endif
}

} // namespace
