// The touch conventions on the page: which fingers' taps, holds and moves
// become which gesture, on synthetic times and a scripted timer.
#include "platform/core/TouchGestures.h"

#include "platform/core/FormPage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The timer as the form's service would run it: armed, it runs out only
// when the script says so.
class TScriptedTimer : public TGestureTimer {
  public:
    // No time passes here; ms is only noted, and it outlives Disarm, so a test can read it later.
    void Arm(int ms) override {
        Armed = true;
        ArmedMs = ms;
    }
    void Disarm() override { Armed = false; }
    bool Armed = false;
    int ArmedMs = 0;
};

struct TRecognized {
    TGesture Gesture;
    TPoint At;
    friend bool operator==(const TRecognized&, const TRecognized&) = default;
};

// One step of a script: a finger's event at a time, or the timer running out.
struct TStep {
    char What; // d(own) m(ove) u(p) c(ancel) t(imer due)
    int Finger = 0;
    double Ms = 0;
    // Steps that give no place happen here, so a finger that moved away and lifts without one is
    // back where it landed.
    TPoint At = {100, 100};
};

// Any letter not listed counts as a landing, 'd' among them; 't' is handled by Run and does not
// get here.
TPointerEvent Touch(const TStep& s) {
    TPointerPhase phase = TPointerPhase::Down;
    switch (s.What) {
    case 'm':
        phase = TPointerPhase::Move;
        break;
    case 'u':
        phase = TPointerPhase::Up;
        break;
    case 'c':
        phase = TPointerPhase::Cancel;
        break;
    default:
        break;
    }
    return {phase, s.Finger, TPointerKind::Touch, TMouseButton::Left, {}, s.At, s.Ms};
}

// Logs the presses that get through to the page: none may come from a touch, while those of mouse
// and pen must.
class TScriptedPage : public TFormPage {
  public:
    std::vector<TPoint> Presses;

  protected:
    void PagePressed(TMouseButton /*button*/, TShiftState /*shift*/, TPoint at) override {
        Presses.push_back(at);
    }
};

// The order of the members matters: Gestures is bound to Timer, and Page, which holds a pointer to
// Gestures, is destroyed before it. The callback captures this, so a fixture must not be copied.
struct TFixture {
    TScriptedTimer Timer;
    TTouchGestures Gestures{Timer};
    TScriptedPage Page;
    std::vector<TRecognized> Seen;
    TFixture() {
        Page.SetGestureRecognizer(&Gestures);
        Gestures.Recognized = [this](TGesture g, TPoint at) { Seen.push_back({g, at}); };
    }
    // May be called several times on one fixture; fingers still down and an armed timer carry over
    // to the next script.
    void Run(const std::vector<TStep>& script) {
        for (const TStep& s : script) {
            if (s.What == 't') {
                // A disarmed timer cannot run out, so the step is skipped; that is how a script
                // shows that a second finger or a drag has stopped the long press.
                if (Timer.Armed) {
                    // Cleared before the call, as the timer runs out once; if TimerDue armed it
                    // again, that would stay visible.
                    Timer.Armed = false;
                    Gestures.TimerDue();
                }
            } else {
                EXPECT_TRUE(Page.PointerEvent(Touch(s))) << "a touch is the gestures'";
            }
        }
    }
};

struct TCase {
    std::string Name;
    std::vector<TStep> Script;
    std::vector<TGesture> Expected;
};

using G = TGesture;

// The tolerance is not a straight-line distance: a move of 8 on both axes, about 11.3 away, is
// still a tap, while 11 along one axis is not. The dragged finger lifts at its starting point and
// still gives nothing, so having strayed once is enough. In the script of three fingers the first
// lifts at 90 and the third lands at 100: a touch lasts while any finger is down and counts all
// that took part.
const std::vector<TCase> Cases = {
    {"one finger, briefly", {{'d', 1, 0}, {'u', 1, 120}}, {G::Tap}},
    {"one finger wandering within the tolerance",
     {{'d', 1, 0}, {'m', 1, 50, {108, 92}}, {'u', 1, 100, {108, 92}}},
     {G::Tap}},
    {"one finger dragged", {{'d', 1, 0}, {'m', 1, 50, {111, 100}}, {'u', 1, 100}}, {}},
    {"two fingers together",
     {{'d', 1, 0}, {'d', 2, 30}, {'u', 1, 150}, {'u', 2, 160}},
     {G::TwoFingerTap}},
    {"two fingers lifted in the order they landed",
     {{'d', 1, 0}, {'d', 2, 80}, {'u', 2, 200}, {'u', 1, 210}},
     {G::TwoFingerTap}},
    {"three fingers",
     {{'d', 1, 0}, {'d', 2, 20}, {'u', 1, 90}, {'d', 3, 100}, {'u', 2, 150}, {'u', 3, 170}},
     {G::ThreeFingerTap}},
    {"four fingers are none of them",
     {{'d', 1, 0},
      {'d', 2, 10},
      {'d', 3, 20},
      {'d', 4, 30},
      {'u', 1, 100},
      {'u', 2, 100},
      {'u', 3, 100},
      {'u', 4, 100}},
     {}},
    {"two fingers held too long", {{'d', 1, 0}, {'d', 2, 30}, {'u', 1, 600}, {'u', 2, 610}}, {}},
    {"two fingers, one pinching out",
     {{'d', 1, 0}, {'d', 2, 30}, {'m', 2, 60, {100, 140}}, {'u', 1, 150}, {'u', 2, 160}},
     {}},
    {"one finger, then another after it lifted: two taps",
     {{'d', 1, 0}, {'u', 1, 100}, {'d', 2, 150}, {'u', 2, 250}},
     {G::Tap, G::Tap}},
    {"held still until the timer runs out", {{'d', 1, 0}, {'t'}, {'u', 1, 900}}, {G::LongPress}},
    {"held long, the timer late: the release says so",
     {{'d', 1, 0}, {'u', 1, 700}, {'t'}},
     {G::LongPress}},
    {"held and moved before the timer",
     {{'d', 1, 0}, {'m', 1, 300, {100, 130}}, {'t'}, {'u', 1, 900}},
     {}},
    {"a second finger stops the long press",
     {{'d', 1, 0}, {'d', 2, 100}, {'t'}, {'u', 1, 200}, {'u', 2, 210}},
     {G::TwoFingerTap}},
    {"cancelled", {{'d', 1, 0}, {'c', 1, 100}}, {}},
    {"one of two cancelled", {{'d', 1, 0}, {'d', 2, 30}, {'c', 2, 60}, {'u', 1, 100}}, {}},
};

TEST(TouchGesturesTest, EachScriptOfFingersIsItsGestureOnly) {
    for (const TCase& c : Cases) {
        // A fresh fixture for each script, so that no finger or timer is left over from the one
        // before.
        TFixture f;
        f.Run(c.Script);
        std::vector<TGesture> gestures;
        for (const TRecognized& r : f.Seen) {
            gestures.push_back(r.Gesture);
        }
        EXPECT_EQ(gestures, c.Expected) << c.Name;
        EXPECT_TRUE(f.Page.Presses.empty()) << c.Name << ": no touch presses the page itself";
        EXPECT_FALSE(f.Timer.Armed) << c.Name << ": the timer is left running";
    }
}

TEST(TouchGesturesTest, AGestureLandsWhereItsFirstFingerDidAndTheTimerWaitsHalfASecond) {
    TFixture f;
    // The second finger lands elsewhere and lifts first, yet the gesture is placed at {40, 50},
    // where the first one landed.
    f.Run({{'d', 1, 0, {40, 50}}, {'d', 2, 10, {90, 90}}, {'u', 2, 100}, {'u', 1, 100}});
    f.Run({{'d', 3, 1000, {7, 8}}});
    EXPECT_EQ(f.Timer.ArmedMs, 500);
    // Lifted 600 ms after landing, which is long enough for a long press by itself, but the timer
    // has already told it, so the release must not tell it again.
    f.Run({{'t'}, {'u', 3, 1600, {7, 8}}});
    EXPECT_EQ(f.Seen,
              (std::vector<TRecognized>{{G::TwoFingerTap, {40, 50}}, {G::LongPress, {7, 8}}}));
}

TEST(TouchGesturesTest, MouseAndPenPassAsBeforeEvenDuringATouch) {
    TFixture f;
    f.Run({{'d', 1, 0}});
    for (const TPointerKind kind : {TPointerKind::Mouse, TPointerKind::Pen}) {
        const TPointerEvent down{TPointerPhase::Down, 9, kind, TMouseButton::Left, {}, {5, 6}, 10};
        EXPECT_TRUE(f.Page.PointerEvent(down));
        // False here, where a touch's release would give true: the event went past the gestures to
        // the page's own handling.
        EXPECT_FALSE(
            f.Page.PointerEvent({TPointerPhase::Up, 9, kind, TMouseButton::Left, {}, {5, 6}, 20}));
    }
    EXPECT_EQ(f.Page.Presses, (std::vector<TPoint>{{5, 6}, {5, 6}}));
    // Finger 1 has been down all along; its tap lands at its own place, not at {5, 6}.
    f.Run({{'u', 1, 100}});
    EXPECT_EQ(f.Seen, (std::vector<TRecognized>{{G::Tap, {100, 100}}}))
        << "the mouse between is no finger of the touch";
}

TEST(TouchGesturesTest, LosingTheWindowsFocusDropsAPendingTouch) {
    TFixture f;
    f.Run({{'d', 1, 0}});
    f.Page.FocusChanged(TFocusChange::Out);
    EXPECT_FALSE(f.Timer.Armed);
    // Finger 1 never lifts. Were it still counted, finger 2 would be the second of a pair and not
    // a tap of its own.
    f.Run({{'t'}, {'d', 2, 1000}, {'u', 2, 1100}});
    EXPECT_EQ(f.Seen, (std::vector<TRecognized>{{G::Tap, {100, 100}}}))
        << "only the touch after the loss counts";
}

} // namespace
