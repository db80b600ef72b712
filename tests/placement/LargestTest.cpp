// A window beyond the largest client area the page covers is asked back to
// it, with nothing painted at the larger size, and a window manager that
// keeps it larger is asked only a few times.
#include "PlacementScene.h"

#include <algorithm>
#include <string>

namespace {

constexpr TSize Largest{2000, 1500};
constexpr TSize Huge{32767, 32767};

bool Within(TSize s) {
    return s.Width <= Largest.Width && s.Height <= Largest.Height;
}

std::string StateName(TWindowState state) {
    return state == wsNormal ? "normal" : "maximized";
}

} // namespace

TEST(Largest, AWindowBeyondTheLargestIsAskedBackBeforeAnyPaint) {
    struct TCase {
        TWindowState State;
        TSize Client;
    };
    const TCase cases[] = {
        {wsMaximized, Huge},
        {wsMaximized, {Largest.Width + 1, 700}},
        {wsNormal, {700, Largest.Height + 1}},
        {wsNormal, Huge},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(StateName(c.State) + ", " + std::to_string(c.Client.Width) + " x " +
                     std::to_string(c.Client.Height));
        TScene scene;
        scene.Ws.Largest = Largest;
        scene.Ws.Answer = TWmAnswer::AtOnce;
        if (c.State == wsNormal) {
            scene.StartAtHome();
        } else {
            scene.StartMaximized();
        }
        scene.Ws.Configure(c.Client);
        scene.RunOut();
        ASSERT_FALSE(scene.Ws.Resizes.empty());
        EXPECT_EQ(scene.Ws.Resizes.front(), (TSize{std::min(c.Client.Width, Largest.Width),
                                                   std::min(c.Client.Height, Largest.Height)}));
        EXPECT_TRUE(Within(scene.Ws.Real)) << "it ends within the largest";
        ASSERT_FALSE(scene.Ws.Paints.empty());
        for (const TScriptedWindowSystem::TPaint& p : scene.Ws.Paints) {
            EXPECT_TRUE(Within(p.Client)) << "a paint at " << p.At << " ms";
        }
        if (c.State == wsNormal) {
            EXPECT_EQ(scene.Ws.Believed, HomeClient) << "the normal state still goes home";
        }
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// However long the window manager puts the size back, the requests stop and
// the page covers the size the window has.
TEST(Largest, AWindowManagerThatKeepsItLargerIsAskedOnlyAFewTimes) {
    for (const TWindowState state : {wsMaximized, wsNormal}) {
        SCOPED_TRACE(StateName(state));
        TScene scene;
        scene.Ws.Largest = Largest;
        if (state == wsNormal) {
            scene.StartAtHome();
        } else {
            scene.StartMaximized();
        }
        scene.Ws.Configure(Huge);
        for (int turn = 0; turn < 1000; ++turn) {
            scene.Ws.Advance(10);
            if (scene.Ws.Believed != Huge || scene.Ws.Real != Huge) {
                scene.Ws.Configure(Huge);
            }
        }
        const auto shrinks = std::count_if(scene.Ws.Resizes.begin(), scene.Ws.Resizes.end(),
                                           [](TSize s) { return s == Largest; });
        EXPECT_LE(shrinks, TWindowPlacement::MaxShrinks);
        const std::size_t asked = scene.Ws.Resizes.size();
        EXPECT_LE(asked, 12U);
        scene.RunOut();
        EXPECT_EQ(scene.Ws.Resizes.size(), asked) << "it has stopped asking";
        EXPECT_EQ(scene.Ws.Believed, Huge) << "the page covers the window it has";
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}
