// The hold on painting while the window manager is still answering: a paint
// once the size has been quiet for SettleQuietMs, and never later than
// SettleMaxMs after the first change since the last paint, whatever follows.
#include "PlacementScene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Quiet = TWindowPlacement::SettleQuietMs;
constexpr int Max = TWindowPlacement::SettleMaxMs;

std::vector<std::int64_t> Every(std::int64_t from, std::int64_t step, std::int64_t to) {
    std::vector<std::int64_t> times;
    for (std::int64_t t = from; t <= to; t += step) {
        times.push_back(t);
    }
    return times;
}

std::vector<std::int64_t> PaintTimes(const TScriptedWindowSystem& ws) {
    std::vector<std::int64_t> times;
    for (const TScriptedWindowSystem::TPaint& p : ws.Paints) {
        times.push_back(p.At);
    }
    return times;
}

} // namespace

// Changes of size from outside in the maximized state, where the placement
// asks for nothing of its own.
TEST(SettleHold, APaintWaitsForQuietOrForTheBound) {
    struct TCase {
        const char* Name;
        std::vector<std::int64_t> Changes;
        std::vector<std::int64_t> Paints;
        std::int64_t TimersLate = 0;
    };
    const TCase cases[] = {
        {"one change", {0}, {Quiet}},
        {"changes closer than the quiet period", {0, 100, 200}, {200 + Quiet}},
        {"a gap of exactly the quiet period", {0, Quiet + 10}, {Quiet, 2 * Quiet + 10}},
        {"never quiet until after the bound", Every(0, Quiet - 10, 1200), {Max, 1120 + Quiet}},
        // A change at the very moment the bound falls due comes after its paint.
        {"never quiet at all", Every(10, 20, 2990), {10 + Max, 1010 + Max, 2010 + Max}},
        // A busy machine: the change at the bound paints before the hold's
        // timer comes, and the next change starts a hold of its own.
        {"never quiet, timers 30 ms late", Every(10, 20, 2990), {1010, 2030, 3050 + 30}, 30},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene;
        scene.StartMaximized();
        scene.Ws.TimersLate = c.TimersLate;
        const std::int64_t start = scene.Ws.Now;
        for (std::size_t i = 0; i < c.Changes.size(); ++i) {
            scene.Ws.Advance(start + c.Changes[i] - scene.Ws.Now);
            const int by = i % 2 == 0 ? -4 : -8;
            scene.Ws.Configure({MaximizedClient.Width + by, MaximizedClient.Height + by});
        }
        scene.RunOut();
        std::vector<std::int64_t> expected;
        for (const std::int64_t t : c.Paints) {
            expected.push_back(start + t);
        }
        EXPECT_EQ(PaintTimes(scene.Ws), expected);
        EXPECT_TRUE(scene.Ws.Resizes.empty());
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A change of state alone (minimizing sends no resize) lays out and holds
// the paint like a change of size.
TEST(SettleHold, AChangeOfStateAloneLaysOutAndHolds) {
    TScene scene;
    scene.StartMaximized();
    const std::int64_t at = scene.Ws.Now;
    scene.Ws.ChangeState(wsMinimized);
    EXPECT_EQ(scene.Ws.Layouts, 1);
    EXPECT_TRUE(scene.Placement.HoldsPaint());
    scene.RunOut();
    EXPECT_EQ(PaintTimes(scene.Ws), std::vector<std::int64_t>{at + Quiet});
}

// The restore race: the window manager gives the restored window an old
// normal size first, or answers twice, before our size holds. The page paints
// once, at our size, never at the sizes in between.
TEST(SettleHold, AnswersInSeveralStepsGiveOnePaintAtTheFinalSize) {
    enum class TNews : unsigned char { Size, SameSizeAgain, StaleSize };
    struct TStep {
        std::int64_t At;
        TNews News;
        TSize Client;
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
    };
    const TCase cases[] = {
        {"an old normal size, then ours",
         {{10, TNews::Size, OldNormalClient}, {80, TNews::Size, HomeClient}}},
        {"ours, an old one, ours again",
         {{10, TNews::Size, HomeClient},
          {30, TNews::Size, OldNormalClient},
          {90, TNews::Size, HomeClient}}},
        {"ours, then ours again", {{10, TNews::Size, HomeClient}, {20, TNews::SameSizeAgain, {}}}},
        {"an old size after a busy 140 ms, then ours",
         {{140, TNews::Size, OldNormalClient}, {250, TNews::Size, HomeClient}}},
        // The toolkit then believes the old size while the window has ours.
        {"ours, then a stale report of an old one",
         {{10, TNews::Size, HomeClient}, {30, TNews::StaleSize, OldNormalClient}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene;
        scene.StartMaximized();
        const std::int64_t start = scene.Ws.Now;
        scene.Ws.ChangeState(wsNormal);
        for (const TStep& s : c.Steps) {
            scene.Ws.Advance(start + s.At - scene.Ws.Now);
            switch (s.News) {
            case TNews::Size:
                scene.Ws.Configure(s.Client);
                break;
            case TNews::SameSizeAgain:
                scene.Ws.RepeatResize();
                break;
            case TNews::StaleSize:
                scene.Ws.ReportStale(s.Client);
                break;
            }
        }
        scene.RunOut();
        ASSERT_EQ(scene.Ws.Paints.size(), 1U);
        EXPECT_EQ(scene.Ws.Paints.front().Client, HomeClient);
        EXPECT_EQ(scene.Ws.Believed, HomeClient);
        EXPECT_EQ(scene.Ws.Real, HomeClient);
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A window manager slow to answer our request: the paint waits for the
// answer while it comes within the hold. One slower than that gets the hold's
// bounded re-requests, and then the page paints at the size the window has,
// which is all the answer changes when the toolkit took our size at once
// (its last request being for the real size), or once more at our size.
TEST(SettleHold, ALateAnswerIsWaitedForOnlySoLong) {
    enum class TOutcome : unsigned char { WaitedFor, PaintedWithout };
    struct TCase {
        std::int64_t AnswerAfter;
        TSize Final;
        TEcho Echo;
        TOutcome Outcome;
    };
    const TCase cases[] = {
        {20, HomeClient, TEcho::InsideRequest, TOutcome::WaitedFor},
        {140, HomeClient, TEcho::InsideRequest, TOutcome::WaitedFor},
        {250, HomeClient, TEcho::InsideRequest, TOutcome::WaitedFor},
        {400, HomeClient, TEcho::InsideRequest, TOutcome::WaitedFor},
        {900, MaximizedClient, TEcho::InsideRequest, TOutcome::PaintedWithout},
        {20, HomeClient, TEcho::WithAnswer, TOutcome::WaitedFor},
        {140, HomeClient, TEcho::WithAnswer, TOutcome::WaitedFor},
        {250, HomeClient, TEcho::WithAnswer, TOutcome::WaitedFor},
        {400, HomeClient, TEcho::WithAnswer, TOutcome::WaitedFor},
        {900, HomeClient, TEcho::WithAnswer, TOutcome::PaintedWithout},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Echo == TEcho::InsideRequest ? "inside" : "with answer") +
                     ", answer after " + std::to_string(c.AnswerAfter) + " ms");
        TScene scene(c.Echo);
        scene.StartMaximized();
        const std::int64_t start = scene.Ws.Now;
        scene.Ws.ChangeState(wsNormal);
        scene.Ws.Advance(c.AnswerAfter);
        scene.Ws.Grant();
        scene.RunOut();
        ASSERT_FALSE(scene.Ws.Paints.empty());
        const TScriptedWindowSystem::TPaint& first = scene.Ws.Paints.front();
        if (c.Outcome == TOutcome::WaitedFor) {
            EXPECT_EQ(scene.Ws.Paints.size(), 1U);
            EXPECT_GE(first.At, start + c.AnswerAfter);
        } else {
            EXPECT_LT(first.At, start + c.AnswerAfter);
        }
        EXPECT_LE(std::count(scene.Ws.Resizes.begin(), scene.Ws.Resizes.end(), HomeClient),
                  1 + TWindowPlacement::MaxSettledFixes);
        EXPECT_LE(scene.Ws.Resizes.size(), 12U) << ::testing::PrintToString(scene.Ws.Resizes);
        EXPECT_EQ(scene.Ws.Paints.back().Client, c.Final);
        EXPECT_EQ(scene.Ws.Real, c.Final);
        EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
    }
}

// A window manager that undoes our size 30 ms after each request, in the
// normal state: the re-requests for the settled size belong to the hold they
// were made in and cannot put its paint off.
TEST(SettleHold, OurOwnRequestsDoNotPutThePaintOff) {
    TScene scene;
    scene.Ws.Answer = TWmAnswer::AtOnce;
    scene.StartAtHome();
    const TSize theirs{HomeClient.Width - 8, HomeClient.Height - 8};
    scene.Ws.Configure(theirs);
    std::int64_t oursSince = -1;
    for (int turn = 0; turn < 500; ++turn) {
        scene.Ws.Advance(5);
        if (scene.Ws.Believed == theirs) {
            oursSince = -1;
        } else if (oursSince < 0) {
            oursSince = scene.Ws.Now;
        } else if (scene.Ws.Now - oursSince >= 30) {
            scene.Ws.Configure(theirs);
        }
    }
    scene.RunOut();
    EXPECT_FALSE(scene.Ws.Resizes.empty()) << "it asked for its size back";
    EXPECT_FALSE(scene.Ws.Paints.empty());
    EXPECT_TRUE(EveryChangePaintedInTime(scene.Ws));
}
