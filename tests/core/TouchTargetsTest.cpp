#include "platform/core/TouchTargets.h"

#include <gtest/gtest.h>

namespace {

// With a finger the form is shown no smaller than keeps its smallest control
// 24 CSS px, and never enlarged for it; with a mouse, or before the layout
// says what its smallest control is, there is no least scale.
TEST(LeastShownScale, ByPointerAndSmallestControl) {
    struct Case {
        TPointer Pointer;
        int Side;
        double Least;
    };
    for (const Case& c : {Case{TPointer::Fine, 28, 0}, Case{TPointer::Coarse, 28, 24.0 / 28},
                          Case{TPointer::Coarse, 48, 0.5}, Case{TPointer::Coarse, 24, 1},
                          Case{TPointer::Coarse, 12, 1}, Case{TPointer::Coarse, 0, 0}}) {
        EXPECT_DOUBLE_EQ(LeastShownScale(c.Pointer, c.Side), c.Least) << c.Side;
    }
}

} // namespace
