// What the placement asks the window manager for, and how it keeps a window
// manager that refuses, undoes or pre-empts its requests from starting a loop.
#include "PlacementScene.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

int Count(const std::vector<TSize>& sizes, TSize s) {
    return static_cast<int>(std::count(sizes.begin(), sizes.end(), s));
}

std::string EchoName(TEcho echo) {
    return echo == TEcho::InsideRequest ? "echo inside the request" : "echo with the answer";
}

} // namespace

// Restoring: the layout asks for top, left, width and height one after the
// other, before the window manager has answered any of them.
TEST(Requests, EachSideKeepsTheOthersPendingTarget) {
    for (const TEcho echo : {TEcho::InsideRequest, TEcho::WithAnswer}) {
        SCOPED_TRACE(EchoName(echo));
        TScene scene(echo);
        scene.StartMaximized();
        scene.Ws.ChangeState(wsNormal);
        ASSERT_FALSE(scene.Ws.Resizes.empty());
        EXPECT_EQ(scene.Ws.Resizes.back(), HomeClient);
        ASSERT_FALSE(scene.Ws.Moves.empty());
        EXPECT_EQ(scene.Ws.Moves.back(), HomeClientPos);
        scene.Ws.Grant();
        scene.RunOut();
        EXPECT_EQ(scene.Placement.Left(), HomeOuter.X);
        EXPECT_EQ(scene.Placement.Top(), HomeOuter.Y);
        EXPECT_EQ(scene.Placement.Width(), 800);
        EXPECT_EQ(scene.Placement.Height(), 600);
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A change of state resets what was asked for in the old one; a request still
// pending then must not lend its cleared target to the other side.
TEST(Requests, AChangeOfStateWhileARequestIsPendingAsksForNoSliver) {
    TScene scene(TEcho::WithAnswer);
    scene.StartMaximized();
    scene.Ws.ChangeState(wsNormal);
    scene.Ws.Advance(50);
    scene.Ws.ChangeState(wsMinimized);
    scene.Ws.Advance(50);
    scene.Ws.ChangeState(wsNormal);
    for (const TSize s : scene.Ws.Resizes) {
        EXPECT_GE(s.Width, HomeClient.Width);
        EXPECT_GE(s.Height, HomeClient.Height);
    }
    EXPECT_EQ(scene.Ws.Resizes.back(), HomeClient);
}

// Window managers that will not let the window have its home size. However
// they refuse, the requests stop after a few, and the window is left at the
// size it really has, which the page then covers.
TEST(Requests, AWindowManagerThatRefusesIsAskedOnlyAFewTimes) {
    constexpr TSize Theirs{958, 679};
    enum class TRefusal : unsigned char { PutsItBackAtOnce, PutsItBackLater, IgnoresItSilently };
    struct TCase {
        const char* Name;
        TRefusal Refusal;
        TEcho Echo;
    };
    const TCase cases[] = {
        {"puts the size back at once", TRefusal::PutsItBackAtOnce, TEcho::InsideRequest},
        {"puts the size back 100 ms later", TRefusal::PutsItBackLater, TEcho::InsideRequest},
        {"never answers, the toolkit waiting for it", TRefusal::IgnoresItSilently,
         TEcho::WithAnswer},
        {"ignores the request without a word", TRefusal::IgnoresItSilently, TEcho::InsideRequest},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene(c.Echo);
        scene.StartMaximized();
        scene.Ws.ChangeState(wsNormal);
        scene.Ws.Configure(Theirs);
        std::int64_t differentSince = -1;
        for (int turn = 0; turn < 1000; ++turn) {
            scene.Ws.Advance(10);
            const bool differs = scene.Ws.Believed != Theirs || scene.Ws.Real != Theirs;
            if (!differs || c.Refusal == TRefusal::IgnoresItSilently) {
                differentSince = -1;
                continue;
            }
            if (differentSince < 0) {
                differentSince = scene.Ws.Now;
            }
            const std::int64_t after = c.Refusal == TRefusal::PutsItBackAtOnce ? 0 : 100;
            if (scene.Ws.Now - differentSince >= after) {
                scene.Ws.Configure(Theirs);
            }
        }
        const std::size_t asked = scene.Ws.Resizes.size();
        EXPECT_LE(Count(scene.Ws.Resizes, HomeClient), 1 + TWindowPlacement::MaxSettledFixes);
        EXPECT_LE(asked, 12U);
        EXPECT_EQ(scene.Ws.Believed, scene.Ws.Real) << "the page covers the real client area";
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
        scene.RunOut();
        EXPECT_EQ(scene.Ws.Resizes.size(), asked) << "it has stopped asking";
        // A new state allows the requests afresh.
        const int homeAsked = Count(scene.Ws.Resizes, HomeClient);
        scene.Ws.ChangeState(wsMaximized);
        scene.Ws.ChangeState(wsNormal);
        EXPECT_GT(Count(scene.Ws.Resizes, HomeClient), homeAsked);
    }
}

// The window manager maximizing the window can send the maximized size some
// time before the maximized state: laying out that size in the normal state
// must not ask for the home size or place, which would undo the maximize.
TEST(Requests, TheMaximizedSizeBeforeTheMaximizedStateIsLeftAlone) {
    for (const std::int64_t stateAfter : {0, 40, 100}) {
        SCOPED_TRACE("state " + std::to_string(stateAfter) + " ms after the size");
        TScene scene;
        scene.StartAtHome();
        scene.Ws.Pos = {Frame.Left, Frame.Top};
        scene.Ws.Configure(MaximizedClient);
        scene.Ws.Advance(stateAfter);
        scene.Ws.ChangeState(wsMaximized);
        scene.RunOut();
        EXPECT_TRUE(scene.Ws.Resizes.empty());
        EXPECT_TRUE(scene.Ws.Moves.empty());
        ASSERT_FALSE(scene.Ws.Paints.empty());
        EXPECT_EQ(scene.Ws.Paints.back().Client, MaximizedClient);
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// While a pointer button is held the frame is most likely being dragged and
// the window manager ignores us: nothing is asked until it is let go, then
// the home size once.
TEST(Requests, ADragOfTheFrameIsUndoneOnlyOnceItEnds) {
    TScene scene;
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.StartAtHome();
    scene.Ws.ButtonHeld = true;
    for (int i = 1; i <= 20; ++i) {
        scene.Ws.Configure({HomeClient.Width + 10 * i, HomeClient.Height + 5 * i});
        scene.Ws.Advance(30);
    }
    scene.Ws.Advance(std::int64_t{2} * TWindowPlacement::SettleMaxMs);
    EXPECT_TRUE(scene.Ws.Resizes.empty());
    EXPECT_TRUE(scene.Ws.Moves.empty());
    scene.Ws.ButtonHeld = false;
    scene.RunOut();
    EXPECT_EQ(scene.Ws.Resizes, std::vector<TSize>{HomeClient});
    EXPECT_EQ(scene.Ws.Believed, HomeClient);
    ASSERT_FALSE(scene.Ws.Paints.empty());
    EXPECT_EQ(scene.Ws.Paints.back().Client, HomeClient);
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}

// A size changed from outside in the normal state (another client's
// request) is brought back to the home size, whichever sides it changed.
TEST(Requests, ASizeFromOutsideIsBroughtBackWhicheverSidesChanged) {
    struct TCase {
        const char* Name;
        TSize Client;
    };
    const TCase cases[] = {
        {"width only", {HomeClient.Width + 100, HomeClient.Height}},
        {"height only", {HomeClient.Width, HomeClient.Height + 50}},
        {"both", {HomeClient.Width + 100, HomeClient.Height + 50}},
        {"both smaller", {HomeClient.Width - 100, HomeClient.Height - 50}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene;
        scene.Ws.Answer = TWmAnswer::AtOnce;
        scene.StartAtHome();
        scene.Ws.Configure(c.Client);
        scene.RunOut();
        EXPECT_EQ(scene.Ws.Resizes, std::vector<TSize>{HomeClient});
        EXPECT_EQ(scene.Ws.Believed, HomeClient);
        ASSERT_FALSE(scene.Ws.Paints.empty());
        EXPECT_EQ(scene.Ws.Paints.back().Client, HomeClient);
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// Geometry the layout computes from odd screens, and frames from a confused
// window system, are taken as they come.
TEST(Requests, ExtremeGeometryAsksForAtLeastOnePixel) {
    for (const int margin : {INT_MIN, INT_MAX}) {
        for (const int v : {INT_MIN, -1, 0, INT_MAX}) {
            SCOPED_TRACE("margins " + std::to_string(margin) + ", value " + std::to_string(v));
            TScene scene;
            scene.Ws.Margins = {margin, margin, margin, margin};
            scene.Ws.Layout = [&scene, v] {
                scene.Placement.SetLeft(v);
                scene.Placement.SetTop(v);
                scene.Placement.SetWidth(v);
                scene.Placement.SetHeight(v);
            };
            scene.Ws.Believed = scene.Ws.Real = {INT_MAX, INT_MAX};
            scene.Ws.Pos = {v, v};
            scene.Placement.Resized();
            scene.Ws.ChangeState(wsNormal);
            scene.RunOut();
            for (const TSize s : scene.Ws.Resizes) {
                EXPECT_GE(s.Width, 1);
                EXPECT_GE(s.Height, 1);
            }
        }
    }
}
