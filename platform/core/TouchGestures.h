#pragma once

#include "platform/core/PointerRouter.h"

#include <functional>
#include <vector>

// What the fingers on the page asked for.
enum class TGesture : unsigned char {
    Tap,            // one finger, briefly: a click where it landed
    TwoFingerTap,   // undo
    ThreeFingerTap, // redo
    LongPress       // one finger held still: the page's menu where it is
};

// The clock a recognizer waits on (the form's timer service): it runs out
// once, `ms` after Arm, unless disarmed; its owner then calls TimerDue.
class TGestureTimer {
  public:
    TGestureTimer() = default;
    TGestureTimer(const TGestureTimer&) = delete;
    TGestureTimer& operator=(const TGestureTimer&) = delete;
    virtual ~TGestureTimer() = default;
    virtual void Arm(int ms) = 0;
    virtual void Disarm() = 0;
};

// The drawing apps' touch conventions on the page. Every touch is claimed
// and decided only when the last finger lifts (or the press has been held
// long enough): a single finger's tap clicks on release, never at the start
// of what becomes a two-finger tap; fingers that move past a small tolerance
// or stay too long make no tap. Mouse and pen pass untouched.
class TTouchGestures final : public TGestureRecognizer {
  public:
    static constexpr int LongPressMs = 500;
    // A tap of any number of fingers ends before a long press would start.
    static constexpr int TapMs = LongPressMs;
    // How far (client pixels, either axis) a finger may wander and still tap.
    static constexpr int SlopPx = 10;

    explicit TTouchGestures(TGestureTimer& timer) : Timer(timer) {}

    // Where a gesture lands: the first finger's point.
    std::function<void(TGesture, TPoint)> Recognized;

    TClaim Offer(const TPointerEvent& event, const std::vector<int>& held) override;
    void Reset() override;
    // The timer armed at the first finger's press ran out.
    void TimerDue();

  private:
    struct TFinger {
        int Id;
        TPoint Start;
    };
    // Pending: it may still become a gesture; Spent: it cannot any more, and
    // its fingers are absorbed until the last lifts.
    enum class TState : unsigned char { Idle, Pending, Spent };

    void Press(const TPointerEvent& event);
    void Moved(const TPointerEvent& event);
    void Lifted(const TPointerEvent& event);
    void Finish(double endMs);
    void Spend();
    [[nodiscard]] bool Tracks(int id) const;

    TGestureTimer& Timer;
    TState State = TState::Idle;
    std::vector<TFinger> Fingers;
    // Every finger that landed since the first, lifted or not: fingers of one
    // tap seldom land or lift together.
    std::size_t Landed = 0;
    double StartMs = 0;
    TPoint At;
};
