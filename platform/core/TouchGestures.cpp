/*
 * Recognizes taps and long presses from touch events by counting the fingers that land between the
 * first press and the last lift. The first press starts the time and arms the timer; too much
 * movement, a fourth finger or a cancel spends the attempt. A gesture is reported either from
 * TimerDue or from the last lift, and that lift returns the state to idle.
 */
#include "platform/core/TouchGestures.h"

#include <algorithm>
#include <cstdlib>

TGestureRecognizer::TClaim TTouchGestures::Offer(const TPointerEvent& event,
                                                 const std::vector<int>& /*held*/) {
    if (event.Kind != TPointerKind::Touch) {
        return TClaim::Pass;
    }
    switch (event.Phase) {
    case TPointerPhase::Down:
        Press(event);
        break;
    case TPointerPhase::Move:
        Moved(event);
        break;
    case TPointerPhase::Up:
        Lifted(event);
        break;
    case TPointerPhase::Cancel:
        // Spent before the finger is removed, so that if it is the last one, Lifted finds nothing
        // pending to report.
        Spend();
        Lifted(event);
        break;
    }
    return TClaim::Claim;
}

void TTouchGestures::Reset() {
    Timer.Disarm();
    Fingers.clear();
    State = TState::Idle;
}

void TTouchGestures::TimerDue() {
    if (State == TState::Pending && Landed == 1) {
        // Spending first means the lift that follows does not report the same press again.
        Spend();
        if (Recognized) {
            Recognized(TGesture::LongPress, At);
        }
    }
}

void TTouchGestures::Press(const TPointerEvent& event) {
    // A second press with a known id must not raise Landed, or one finger would count as two.
    if (Tracks(event.PointerId)) {
        return;
    }
    if (Fingers.empty()) {
        State = TState::Pending;
        Landed = 0;
        StartMs = event.TimeMs;
        At = event.At;
        Timer.Arm(LongPressMs);
    } else {
        // Only a single finger presses long.
        Timer.Disarm();
    }
    Fingers.push_back({event.PointerId, event.At});
    ++Landed;
    if (Landed > 3) {
        Spend();
    }
}

void TTouchGestures::Moved(const TPointerEvent& event) {
    const auto finger = std::find_if(Fingers.begin(), Fingers.end(),
                                     [&](const TFinger& f) { return f.Id == event.PointerId; });
    if (finger == Fingers.end()) {
        return;
    }
    // Measured from where this finger landed, on each axis apart: from (100, 100), a move to (110,
    // 110) is still tolerated, while (111, 100) spends the attempt.
    if (std::abs(event.At.X - finger->Start.X) > SlopPx ||
        std::abs(event.At.Y - finger->Start.Y) > SlopPx) {
        Spend();
    }
}

void TTouchGestures::Lifted(const TPointerEvent& event) {
    std::erase_if(Fingers, [&](const TFinger& f) { return f.Id == event.PointerId; });
    if (!Fingers.empty()) {
        return;
    }
    if (State == TState::Pending) {
        Finish(event.TimeMs);
    }
    Reset();
}

// A press held as long as a long press is one, though the timer (late on a
// busy machine) did not say so yet.
void TTouchGestures::Finish(double endMs) {
    // Timed from the first press to the last lift. Two fingers starting at 1000 ms and gone by
    // 1400 held for 400, a two-finger tap; gone at 1500 they make nothing, while a single finger
    // then makes a long press.
    const double held = endMs - StartMs;
    TGesture gesture = TGesture::Tap;
    if (Landed == 1) {
        gesture = held >= LongPressMs ? TGesture::LongPress : TGesture::Tap;
    } else if (held >= TapMs) {
        return;
    } else {
        gesture = Landed == 2 ? TGesture::TwoFingerTap : TGesture::ThreeFingerTap;
    }
    if (Recognized) {
        Recognized(gesture, At);
    }
}

void TTouchGestures::Spend() {
    Timer.Disarm();
    // Idle stays idle, so a stray cancel with no fingers down leaves no spent state behind.
    if (State == TState::Pending) {
        State = TState::Spent;
    }
}

bool TTouchGestures::Tracks(int id) const {
    return std::any_of(Fingers.begin(), Fingers.end(),
                       [id](const TFinger& f) { return f.Id == id; });
}
