// The window as it starts and as it is kept under window managers that differ:
// one that maps it as normal for a moment, one that ignores the maximized
// state it maps with, none at all, and a tiler that owns the size.
#include "PlacementScene.h"

#include <string>

namespace {

constexpr TSize SmallClient{644, 567};
constexpr TSize TiledClient{1020, 750};

// Mapped at the toolkit's own size, with the maximized state it was given.
void Map(TScene& scene) {
    scene.Ws.StateNow = wsMaximized;
    scene.Ws.Pos = {Frame.Left, Frame.Top};
    scene.Ws.Believed = scene.Ws.Real = SmallClient;
    scene.Placement.Resized();
}

bool AskedForHome(const TScriptedWindowSystem& ws) {
    for (const TSize s : ws.Resizes) {
        if (s == HomeClient) {
            return true;
        }
    }
    return false;
}

} // namespace

// At start the window is maximized, with no maximize button and no home size,
// however the window manager first has it; one that keeps it normal is asked
// to maximize it, once, and if it will not, the window is the normal window it
// is then, at home.
TEST(WindowManagers, TheWindowStartsMaximizedWhateverTheWindowManagerFirstDoes) {
    enum class TFirst : unsigned char { MaximizesAtOnce, NormalForAMoment, KeepsItNormal, Refuses };
    struct TCase {
        const char* Name;
        std::size_t MaximizeRequests;
        TFirst First;
        TWindowState Finally;
    };
    const TCase cases[] = {
        {"maximizes as it maps", 0, TFirst::MaximizesAtOnce, wsMaximized},
        {"maps as normal for 5 ms", 0, TFirst::NormalForAMoment, wsMaximized},
        {"ignores the state it maps with, grants a request", 1, TFirst::KeepsItNormal, wsMaximized},
        {"keeps it normal whatever it is asked", 1, TFirst::Refuses, wsNormal},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene;
        scene.Ws.Answer = TWmAnswer::AtOnce;
        Map(scene);
        bool everNormalBeforeTheEnd = false;
        if (c.First != TFirst::MaximizesAtOnce) {
            scene.Ws.ChangeState(wsNormal);
            everNormalBeforeTheEnd = scene.Placement.State() == wsNormal;
        }
        scene.Ws.Advance(5);
        if (c.First == TFirst::NormalForAMoment) {
            scene.Ws.ChangeState(wsMaximized);
        }
        if (c.First != TFirst::KeepsItNormal && c.First != TFirst::Refuses) {
            scene.Ws.Configure(MaximizedClient);
        }
        scene.Ws.Advance(TWindowPlacement::SettleQuietMs + 10);
        // By now a window manager that ignored the state has been asked.
        if (c.First == TFirst::KeepsItNormal) {
            scene.Ws.Configure(MaximizedClient);
        }
        if (c.First == TFirst::Refuses && !scene.Ws.StateRequests.empty()) {
            scene.Ws.ChangeState(wsNormal);
        }
        if (scene.Placement.State() == wsMaximized) {
            EXPECT_FALSE(AskedForHome(scene.Ws)) << "no home size while maximized";
        }
        scene.RunOut();
        EXPECT_FALSE(everNormalBeforeTheEnd) << "a normal state at start read as normal at once";
        EXPECT_EQ(scene.Ws.StateRequests.size(), c.MaximizeRequests);
        EXPECT_EQ(scene.Placement.State(), c.Finally);
        EXPECT_EQ(AskedForHome(scene.Ws), c.Finally == wsNormal);
        if (c.Finally == wsNormal) {
            EXPECT_EQ(scene.Ws.Believed, HomeClient);
        }
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// Once the window manager has maximized the window a normal state is the
// user's restore, normal at once, however soon it comes.
TEST(WindowManagers, ARestoreOnceTheWindowManagerHasMaximizedItIsNormalAtOnce) {
    for (const std::int64_t after :
         {std::int64_t{0}, std::int64_t{10} * TWindowPlacement::SettleMaxMs}) {
        SCOPED_TRACE("restored " + std::to_string(after) + " ms after the maximize");
        TScene scene;
        Map(scene);
        scene.Ws.Configure(MaximizedClient);
        scene.Ws.Advance(after);
        scene.Ws.ChangeState(wsNormal);
        EXPECT_EQ(scene.Placement.State(), wsNormal);
        EXPECT_TRUE(AskedForHome(scene.Ws));
        scene.Ws.Grant();
        scene.RunOut();
        EXPECT_TRUE(scene.Ws.StateRequests.empty());
        EXPECT_EQ(scene.Ws.Believed, HomeClient);
    }
}

// With no window manager the program fills the work area itself; a size from
// outside after that leaves the window normal, 800 x 600 at home, and nobody
// that undoes the fill is answered more than a few times.
TEST(WindowManagers, WithNoneTheProgramFillsTheWorkAreaAndASizeFromOutsideIsNormal) {
    constexpr TSize Area{1024, 740};
    constexpr TPoint AreaCorner{0, 28};
    TScene scene;
    scene.Ws.ManagerNow = TWindowManager::None;
    // Nobody else acts on a request: the X server grants it as it is made.
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.Ws.Margins = {};
    scene.Ws.AreaPos = AreaCorner;
    scene.Ws.AreaSize = Area;
    Map(scene);
    scene.RunOut();
    EXPECT_EQ(scene.Ws.FillCount, 1);
    EXPECT_EQ(scene.Ws.Believed, Area);
    EXPECT_EQ(scene.Ws.Real, Area);
    EXPECT_EQ(scene.Ws.Pos, AreaCorner);
    EXPECT_EQ(scene.Placement.State(), wsMaximized);
    EXPECT_FALSE(AskedForHome(scene.Ws));
    ASSERT_FALSE(scene.Ws.Paints.empty());
    EXPECT_EQ(scene.Ws.Paints.back().Client, Area);

    scene.Ws.Configure({600, 400});
    scene.RunOut();
    EXPECT_EQ(scene.Placement.State(), wsNormal);
    EXPECT_EQ(scene.Ws.Believed, (TSize{800, 600}));
    EXPECT_EQ(scene.Placement.Left(), HomeOuter.X);
    EXPECT_EQ(scene.Placement.Top(), HomeOuter.Y);
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}

TEST(WindowManagers, WithNoneAFillThatIsUndoneAtOnceIsTriedOnlyAFewTimes) {
    TScene scene;
    scene.Ws.ManagerNow = TWindowManager::None;
    scene.Ws.Margins = {};
    Map(scene);
    for (int turn = 0; turn < 100; ++turn) {
        scene.Ws.Advance(50);
        if (scene.Ws.Believed != SmallClient) {
            scene.Ws.Configure(SmallClient);
        }
    }
    scene.RunOut();
    EXPECT_LE(scene.Ws.FillCount, TWindowPlacement::MaxFills);
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}

// A tiler keeps the maximized state and gives the window its tile, smaller
// than the work area, and ignores requests: the tile is taken and laid out
// without a request of any kind, and painted.
TEST(WindowManagers, UnderATilerTheTileIsTakenWithoutARequest) {
    TScene scene;
    scene.Ws.Margins = {};
    Map(scene);
    scene.Ws.Configure(TiledClient);
    scene.RunOut();
    EXPECT_TRUE(scene.Ws.Resizes.empty());
    EXPECT_TRUE(scene.Ws.Moves.empty());
    EXPECT_TRUE(scene.Ws.StateRequests.empty());
    EXPECT_EQ(scene.Ws.FillCount, 0);
    ASSERT_FALSE(scene.Ws.Paints.empty());
    EXPECT_EQ(scene.Ws.Paints.back().Client, TiledClient);
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}
