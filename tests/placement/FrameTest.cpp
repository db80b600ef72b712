// The frame the window manager draws round the window: requests are computed
// with it, and one that changes after our requests were answered is made up
// for, for a while.
#include "PlacementScene.h"

#include <string>

namespace {

constexpr TFrameMargins NoFrame{};

// Restored from a maximized window without borders; the window manager grants
// the requests, computed without a frame, as they are made.
void RestoreWithoutFrame(TScene& scene) {
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.Ws.Margins = NoFrame;
    scene.StartMaximized();
    scene.Ws.ChangeState(wsNormal);
}

} // namespace

TEST(Frame, ABorderThatArrivesLateIsMadeUpForWhileTheChecksRun) {
    struct TCase {
        std::int64_t ArrivesAfter;
        bool MadeUpFor;
    };
    const TCase cases[] = {{50, true}, {700, true}, {3000, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE("frame after " + std::to_string(c.ArrivesAfter) + " ms");
        TScene scene;
        RestoreWithoutFrame(scene);
        ASSERT_EQ(scene.Ws.Believed, (TSize{800, 600}));
        scene.Ws.Advance(c.ArrivesAfter);
        const std::size_t resizes = scene.Ws.Resizes.size();
        const std::size_t moves = scene.Ws.Moves.size();
        scene.Ws.Margins = Frame;
        scene.RunOut();
        if (c.MadeUpFor) {
            EXPECT_EQ(scene.Ws.Believed, HomeClient);
            EXPECT_EQ(scene.Placement.Width(), 800);
            EXPECT_EQ(scene.Placement.Height(), 600);
            EXPECT_EQ(scene.Placement.Left(), HomeOuter.X);
            EXPECT_EQ(scene.Placement.Top(), HomeOuter.Y);
        } else {
            // By now a change of frame is the user's doing, not the restore's.
            EXPECT_EQ(scene.Ws.Resizes.size(), resizes);
            EXPECT_EQ(scene.Ws.Moves.size(), moves);
        }
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A window manager that always puts the window a little off from where it
// was asked to is asked again only a few times.
TEST(Frame, AWindowKeptOffItsPlaceIsPlacedAgainOnlyAFewTimes) {
    TScene scene;
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.StartMaximized();
    scene.Ws.MoveSkew = {10, 0};
    scene.Ws.ChangeState(wsNormal);
    const std::size_t byTheLayout = scene.Ws.Moves.size();
    scene.RunOut();
    EXPECT_LE(scene.Ws.Moves.size(), byTheLayout + TWindowPlacement::MaxPositionFixes);
    for (int i = 0; i < PlacementTimerCount; ++i) {
        EXPECT_FALSE(scene.Ws.TimerRunning(static_cast<TPlacementTimer>(i))) << i;
    }
}

// The checks look at the normal state only: a maximized window's frame is the
// window manager's business.
TEST(Frame, AMaximizedWindowsFrameIsNotMadeUpFor) {
    TScene scene;
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.StartAtHome();
    scene.Ws.Configure(MaximizedClient);
    scene.Ws.ChangeState(wsMaximized);
    scene.Ws.Margins = NoFrame;
    scene.RunOut();
    EXPECT_TRUE(scene.Ws.Resizes.empty());
    EXPECT_TRUE(scene.Ws.Moves.empty());
}

// The layout reaches into the frame, so a frame that changes after the size
// did (maximizing, the window manager drops the borders only then) lays the
// window out again; the frame's property written again unchanged does not,
// as a layout restarts the drawing.
TEST(Frame, ALayoutFollowsANewFrameAndOnlyANewOne) {
    TScene scene;
    scene.StartAtHome();
    scene.Ws.Configure(MaximizedClient);
    scene.Ws.ChangeState(wsMaximized);
    scene.RunOut();
    const int layouts = scene.Ws.Layouts;
    scene.Placement.FrameChanged();
    EXPECT_EQ(scene.Ws.Layouts, layouts) << "the same frame again";
    scene.Ws.Margins = {0, 20, 0, 0};
    scene.Placement.FrameChanged();
    EXPECT_EQ(scene.Ws.Layouts, layouts + 1);
    scene.RunOut();
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}

// The few fixes of the place are per reason: once a slow restore has used
// them up, a size from outside still gets the window put back at home.
TEST(Frame, ASizeFromOutsideIsPlacedAgainAfterTheFixesOfTheRestore) {
    TScene scene(TEcho::WithAnswer);
    scene.StartMaximized();
    scene.Ws.MoveSkew = {10, 0};
    scene.Ws.ChangeState(wsNormal);
    scene.Ws.Grant();
    scene.RunOut();
    ASSERT_NE(scene.Placement.Left(), HomeOuter.X);
    scene.Ws.MoveSkew = {};
    scene.Ws.Pos = {300, 200};
    scene.Ws.Configure({600, 400});
    scene.Ws.Advance(TWindowPlacement::SettleQuietMs + 10);
    scene.Ws.Grant();
    scene.RunOut();
    EXPECT_EQ(scene.Ws.Believed, HomeClient);
    EXPECT_EQ(scene.Placement.Left(), HomeOuter.X);
    EXPECT_EQ(scene.Placement.Top(), HomeOuter.Y);
}
