// A window in the normal state beyond the largest client area the page
// covers is asked back to it, with nothing painted at the larger size, and a
// window manager that keeps it larger is asked only a few times.
#include "PlacementScene.h"

#include <algorithm>
#include <string>

namespace {

constexpr TSize Largest{2000, 1500};
constexpr TSize Huge{32767, 32767};

bool Within(TSize s) {
    return s.Width <= Largest.Width && s.Height <= Largest.Height;
}

} // namespace

TEST(Largest, AWindowBeyondTheLargestIsAskedBackBeforeAnyPaint) {
    for (const TSize client :
         {Huge, TSize{Largest.Width + 1, 700}, TSize{700, Largest.Height + 1}}) {
        SCOPED_TRACE(std::to_string(client.Width) + " x " + std::to_string(client.Height));
        TScene scene;
        scene.Ws.Largest = Largest;
        scene.Ws.Answer = TWmAnswer::AtOnce;
        scene.StartAtHome();
        scene.Ws.Configure(client);
        scene.RunOut();
        ASSERT_FALSE(scene.Ws.Resizes.empty());
        EXPECT_EQ(scene.Ws.Resizes.front(), (TSize{std::min(client.Width, Largest.Width),
                                                   std::min(client.Height, Largest.Height)}));
        ASSERT_FALSE(scene.Ws.Paints.empty());
        for (const TScriptedWindowSystem::TPaint& p : scene.Ws.Paints) {
            EXPECT_TRUE(Within(p.Client)) << "a paint at " << p.At << " ms";
        }
        EXPECT_EQ(scene.Ws.Believed, HomeClient) << "the normal state still goes home";
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A maximized size is the window manager's, on a real screen: it is taken as
// it is, the page at the largest size inside it.
TEST(Largest, AMaximizedWindowBeyondTheLargestIsLeftMaximized) {
    TScene scene;
    scene.Ws.Largest = Largest;
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.StartMaximized();
    const TSize wide{Largest.Width + 300, 700};
    scene.Ws.Configure(wide);
    scene.RunOut();
    EXPECT_TRUE(scene.Ws.Resizes.empty());
    EXPECT_EQ(scene.Placement.State(), wsMaximized);
    ASSERT_FALSE(scene.Ws.Paints.empty());
    EXPECT_EQ(scene.Ws.Paints.back().Client, wide);
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}

// However long the window manager puts the size back, the requests stop and
// the page covers the size the window has.
TEST(Largest, AWindowManagerThatKeepsItLargerIsAskedOnlyAFewTimes) {
    for (const TEcho echo : {TEcho::InsideRequest, TEcho::WithAnswer}) {
        SCOPED_TRACE(echo == TEcho::InsideRequest ? "echo inside the request"
                                                  : "echo with the answer");
        TScene scene(echo);
        scene.Ws.Largest = Largest;
        scene.StartAtHome();
        scene.Ws.Configure(Huge);
        for (int turn = 0; turn < 1000; ++turn) {
            scene.Ws.Advance(10);
            if (scene.Ws.Believed != Huge || scene.Ws.Real != Huge) {
                scene.Ws.Configure(Huge);
            }
        }
        const auto shrinks = std::count(scene.Ws.Resizes.begin(), scene.Ws.Resizes.end(), Largest);
        EXPECT_GE(shrinks, 1);
        EXPECT_LE(shrinks, TWindowPlacement::MaxShrinks);
        const std::size_t asked = scene.Ws.Resizes.size();
        EXPECT_LE(asked, 12U);
        scene.RunOut();
        EXPECT_EQ(scene.Ws.Resizes.size(), asked) << "it has stopped asking";
        EXPECT_EQ(scene.Ws.Believed, Huge) << "the page covers the window it has";
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}
