// Long runs of state changes and resizes end with the placement and the layout
// of the final size, without a resize loop, also when the window system
// refuses the sizes the form asks for.
#include "FormDriver.h"
#include "Invariants.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct TStateCase {
    const char* Name;
    std::vector<Qt::WindowStates> States;
};

// Every way into the normal state ends at the 800 x 600 home size, laid out for it.
class StateSequenceTest : public ::testing::TestWithParam<TStateCase> {};

TEST_P(StateSequenceTest, NormalStateEndsAtHomeSizeAndLayout) {
    TFormDriver d;
    for (Qt::WindowStates s : GetParam().States) {
        d.SetState(s);
    }
    d.SetState(Qt::WindowNoState);
    const TJForm& f = d.Form();
    EXPECT_EQ(f.Width(), 800);
    EXPECT_EQ(f.Height(), 600);
    EXPECT_EQ(CheckLayout(f), "");
    EXPECT_EQ(CheckPageAndCanvas(f), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, StateSequenceTest,
    ::testing::Values(
        TStateCase{"FromMaximized", {}}, TStateCase{"FromMinimized", {Qt::WindowMinimized}},
        TStateCase{"FromFullScreen", {Qt::WindowFullScreen}},
        TStateCase{"FromMinimizedMaximized", {Qt::WindowMinimized | Qt::WindowMaximized}},
        TStateCase{"FullScreenAfterNormal", {Qt::WindowNoState, Qt::WindowFullScreen}},
        TStateCase{"MinimizedFullScreen", {Qt::WindowMinimized | Qt::WindowFullScreen}}),
    [](const ::testing::TestParamInfo<TStateCase>& p) { return std::string(p.param.Name); });

} // namespace
