#pragma once

#include "platform/core/Input.h"

#include <vector>

// Where a gesture recognizer sits: it sees each pointer event before the
// form's own rules and may claim it (a pinch, a two-finger pan), so that the
// press it would have been is not delivered. None is installed by default.
class TGestureRecognizer {
  public:
    enum class TClaim : unsigned char { Pass, Claim };
    TGestureRecognizer() = default;
    TGestureRecognizer(const TGestureRecognizer&) = delete;
    TGestureRecognizer& operator=(const TGestureRecognizer&) = delete;
    virtual ~TGestureRecognizer() = default;
    // `held` are the pointers down before this event.
    virtual TClaim Offer(const TPointerEvent& event, const std::vector<int>& held) = 0;
    // Every pointer is gone: the window lost them, or a cancel took the last.
    virtual void Reset() {}
};

// What a pointer event does.
enum class TPointerAction : unsigned char {
    None,      // nothing: the toolkit may do what it does with it
    PressPage, // the form's mouse-down handler runs, as a click on the page
    Claimed    // the gesture recognizer took it
};

struct TPointerRoute {
    TPointerAction Action = TPointerAction::None;
    // Whether the toolkit's own handling (the browser's default) is to be
    // kept from the event.
    [[nodiscard]] bool Consumed() const { return Action != TPointerAction::None; }
};

// The form's pointers, the same on every front end: a press of any button,
// of any pointer, on the form outside its controls is the form's mouse down
// (a click on the page flood-erases there); moves and releases do nothing of
// their own; the wheel is left to the toolkit. The router keeps which
// pointers are down, so a recognizer and the form agree on them.
class TPointerRouter {
  public:
    [[nodiscard]] TPointerRoute Route(const TPointerEvent& event);
    [[nodiscard]] static TPointerRoute Route(const TWheelEvent& event);
    // Losing the window's focus ends every pointer: no release will come.
    void FocusChanged(TFocusChange change);

    void SetRecognizer(TGestureRecognizer* recognizer) { Recognizer = recognizer; }
    [[nodiscard]] const std::vector<int>& Held() const { return Down; }

  private:
    void Track(const TPointerEvent& event);
    void Forget();

    TGestureRecognizer* Recognizer = nullptr;
    std::vector<int> Down;
};
