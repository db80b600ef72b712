// The paint cycle and the timer rules on a front end that only records what
// it is asked to do, so each rule is checked without an event loop.
#include "platform/core/PaintCycle.h"

#include "platform/core/TimerRules.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pen takes the brush's colour because Rectangle draws an outline as well; otherwise the edge
// would differ from the inside.
void Fill(TCanvas& canvas, const TRect& r) {
    canvas.Pen.Color = canvas.Brush.Color();
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

// A form whose hooks only count or log. Posting a cycle does not run it: a test calls
// DeliverPosted() when the event should arrive, which makes the time in between visible.
class TScriptedForm : public TPaintCycle {
  public:
    TScriptedForm(int width, int height, int scale) {
        // Done in the constructor's body, where the members are built and virtual calls reach this
        // class's overrides. The damage is then dropped, so a test sees only the copies it causes
        // itself.
        RebuildPage(PageSizeFor(width, height, scale));
        Canvas.DiscardDamage();
    }
    // What the event loop does with a posted paint cycle.
    void DeliverPosted() { PaintCycleArrived(); }

    std::vector<std::string> Log;
    std::vector<TRect> Copies;
    int Posts = 0;
    bool Held = false;
    // In client pixels, not device pixels; empty means that the paint covers nothing.
    TRect Covers{};

  protected:
    void PostPaintCycle() override { ++Posts; }
    void RunPaintHandler() override { Log.emplace_back("paint"); }
    void CopyToScreen(const TRect& d) override { Copies.push_back(d); }
    [[nodiscard]] bool PaintHeld() const override { return Held; }
    [[nodiscard]] TRect PaintCovers() const override { return Covers; }
    TSurface NewPageBuffer(const TPageSize& size) override {
        const int w = size.Device.Width;
        const int h = size.Device.Height;
        // The surface points into Pixels, so the vector must stay as it is while the surface is in
        // use; another assign may move it. Rows are packed, so the stride equals the width. A page
        // of no size gives an empty surface.
        Pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        return Pixels.empty() ? TSurface{} : TSurface{Pixels.data(), w, h, w};
    }

  private:
    std::vector<std::uint32_t> Pixels;
};

TEST(PaintCycleTest, InvalidatePostsOneCycleAndPaintsOnceWhenItArrives) {
    TScriptedForm form(10, 10, 1);
    form.Invalidate();
    form.Invalidate();
    EXPECT_EQ(form.Posts, 1);
    EXPECT_TRUE(form.Busy());
    form.DeliverPosted();
    // A cycle that arrives with nothing pending does nothing, so the log holds one "paint".
    form.DeliverPosted();
    EXPECT_EQ(form.Log, (std::vector<std::string>{"paint"}));
    EXPECT_FALSE(form.Busy());
    // The whole page went to the screen, once.
    EXPECT_EQ(form.Copies, (std::vector<TRect>{{0, 0, 10, 10}}));
    // The pending mark was cleared by the paint, so a new request posts again.
    form.Invalidate();
    EXPECT_EQ(form.Posts, 2);
}

TEST(PaintCycleTest, AHeldPaintStaysPendingUntilTheNextChance) {
    TScriptedForm form(10, 10, 1);
    form.Held = true;
    form.Invalidate();
    // The cycle arrives and is used up while painting is held. The request must survive it, or the
    // form would never be painted.
    form.DeliverPosted();
    EXPECT_TRUE(form.Log.empty());
    EXPECT_TRUE(form.PaintPending());
    form.Held = false;
    form.ProcessPendingPaint();
    EXPECT_EQ(form.Log.size(), 1U);
}

TEST(PaintCycleTest, TheEraseLeavesOutWhatThePaintCoversAtTheDeviceScale) {
    // Four client pixels at scale 2 make a page of 8 by 8 device pixels. The covered {1, 1, 3, 3}
    // becomes {2, 2, 6, 6} there, so (3, 3) lies inside and (1, 1) outside.
    TScriptedForm form(4, 4, 2);
    // The page first gets a colour of its own, so that a pixel the erase left alone can be told
    // from one it painted.
    form.Canvas.Brush.SetColor(0x00FF00);
    Fill(form.Canvas, {0, 0, 4, 4});
    form.Canvas.DiscardDamage();
    form.Covers = {1, 1, 3, 3};
    form.SetColor(0x0000FF);
    form.DeliverPosted();
    const TSurface& page = form.Canvas.Surface();
    // Device pixel (3, 3) is client pixel (1, 1): kept; (1, 1) is erased.
    EXPECT_EQ(page.Row(3)[3], ToPixel(0x00FF00));
    EXPECT_EQ(page.Row(1)[1], ToPixel(0x0000FF));
}

TEST(PaintCycleTest, SettingTheColourItHasChangesNothing) {
    TScriptedForm form(4, 4, 1);
    form.SetColor(form.Color());
    EXPECT_EQ(form.Posts, 0);
    form.SetColor(0x123456);
    EXPECT_EQ(form.Posts, 1);
    // The brush follows the form's colour at once, without waiting for the paint.
    EXPECT_EQ(form.Canvas.Brush.Color(), 0x123456);
}

TEST(PaintCycleTest, AFlushCopiesOnlyWhatChangedClippedToThePage) {
    TScriptedForm form(64, 64, 1);
    // The rectangle runs 16 pixels past a page of 64, so copies that were not clipped would reach
    // 80.
    Fill(form.Canvas, {60, 60, 80, 80});
    form.FlushToScreen();
    ASSERT_FALSE(form.Copies.empty());
    for (const TRect& d : form.Copies) {
        EXPECT_GE(d.Left, 0);
        EXPECT_LE(d.Right, 64);
        EXPECT_LE(d.Bottom, 64);
        EXPECT_LT(d.Left, d.Right);
    }
    form.Copies.clear();
    // The first flush used up the damage, so a second has nothing to copy.
    form.FlushToScreen();
    EXPECT_TRUE(form.Copies.empty());
}

TEST(PaintCycleTest, NothingPaintsOrCopiesWithoutAPage) {
    TScriptedForm form(0, 0, 1);
    form.Invalidate();
    form.DeliverPosted();
    Fill(form.Canvas, {0, 0, 5, 5});
    form.FlushToScreen();
    // The paint handler still runs once without a page; it is the copying to the screen that does
    // not happen.
    EXPECT_EQ(form.Log.size(), 1U);
    EXPECT_TRUE(form.Copies.empty());
}

// A timer without a clock: a test calls Tick() itself. It logs into the test's own vector by
// reference, so that vector must be declared before the timer and outlive it.
class TScriptedTimer : public TTimerRules {
  public:
    TScriptedTimer(TScriptedForm* owner, std::vector<std::string>& log)
        : TTimerRules(owner), Log(log) {}

  protected:
    void StartClock(int ms) override { Log.push_back("start " + std::to_string(ms)); }
    void StopClock() override { Log.emplace_back("stop"); }
    void RunHandler() override { Log.emplace_back("tick"); }

  private:
    std::vector<std::string>& Log;
};

TEST(TimerRulesTest, EnablingAsItIsChangesNothingAndANewIntervalRestarts) {
    TScriptedForm form(4, 4, 1);
    std::vector<std::string> log;
    TScriptedTimer timer(&form, log);
    // An interval of 0 is raised to 1. The timer is off, so neither this nor the change to 40 logs
    // anything.
    timer.SetInterval(0);
    EXPECT_EQ(timer.Interval(), 1);
    timer.SetInterval(40);
    timer.SetEnabled(true);
    timer.SetEnabled(true);
    // A running clock cannot keep its old interval, hence "stop" and "start 25". The repeated
    // calls to SetEnabled leave no trace in the log.
    timer.SetInterval(25);
    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"start 40", "stop", "start 25", "stop"}));
}

// The tick is an event: its end, not the tick, shows what it drew, once.
TEST(TimerRulesTest, ATickPaintsWhatIsPendingFirstAndItsEventEndShowsWhatItDrew) {
    TScriptedForm form(8, 8, 1);
    std::vector<std::string> log;
    TScriptedTimer timer(&form, log);
    // Left pending on purpose: the tick must run this paint before its own handler.
    form.Invalidate();
    timer.Tick();
    ASSERT_EQ(form.Log, (std::vector<std::string>{"paint"}));
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
    form.Copies.clear();
    // Drawing straight on the canvas stands for what a tick's handler draws. It stays damage until
    // the event ends.
    Fill(form.Canvas, {0, 0, 2, 2});
    timer.Tick();
    EXPECT_TRUE(form.Copies.empty());
    form.EventEnded();
    EXPECT_EQ(form.Copies.size(), 1U);
    form.EventEnded();
    EXPECT_EQ(form.Copies.size(), 1U);
}

} // namespace

// Busy() asks the form's own timers; a timer or form taken apart first
// leaves the other whole (a toolkit may delete the timers after the form).
TEST(TimerRulesTest, TheFormIsBusyWhileOneOfItsLivingTimersRuns) {
    std::vector<std::string> log;
    auto form = std::make_unique<TScriptedForm>(4, 4, 1);
    TScriptedTimer kept(form.get(), log);
    {
        // Destroyed while still enabled: the form must forget it, or Busy() would go on asking a
        // timer that is gone.
        TScriptedTimer gone(form.get(), log);
        gone.SetEnabled(true);
        EXPECT_TRUE(form->Busy());
    }
    EXPECT_FALSE(form->Busy());
    kept.SetEnabled(true);
    EXPECT_TRUE(form->Busy());
    form->StopTimers();
    EXPECT_FALSE(kept.Enabled());
    EXPECT_FALSE(form->Busy());
    // Enabled again so that the form is destroyed while one of its timers runs.
    kept.SetEnabled(true);
    form.reset();
    log.clear();
    // With its owner gone the timer skips the pending paint and still runs its handler.
    kept.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));
}
