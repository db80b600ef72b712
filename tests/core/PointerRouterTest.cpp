// The pointer rules: what reaches the form, which pointers are down, and
// where a gesture recognizer takes its share.
#include "platform/core/FormPage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TScriptedPage : public TFormPage {
  public:
    struct TPress {
        TMouseButton Button;
        TShiftState Shift;
        TPoint At;
        // Lets whole lists of presses be compared in one assertion.
        friend bool operator==(const TPress&, const TPress&) = default;
    };
    std::vector<TPress> Presses;

  protected:
    void PagePressed(TMouseButton button, TShiftState shift, TPoint at) override {
        Presses.push_back({button, shift, at});
    }
};

// Claims every event while two pointers or more are down, as a pinch would.
class TTwoFingers : public TGestureRecognizer {
  public:
    // held leaves out the pointer that is just going down. The first press therefore finds it
    // empty and passes, the second finds one pointer there and is claimed, and later events are
    // claimed while two are held.
    TClaim Offer(const TPointerEvent& event, const std::vector<int>& held) override {
        Seen.push_back(event.PointerId);
        const bool second = event.Phase == TPointerPhase::Down && !held.empty();
        return second || held.size() >= 2 ? TClaim::Claim : TClaim::Pass;
    }
    void Reset() override { ++Resets; }
    std::vector<int> Seen;
    int Resets = 0;
};

TPointerEvent Pointer(TPointerPhase phase, int id, TMouseButton button = TMouseButton::Left,
                      TShiftState shift = {}, TPoint at = {10, 20}) {
    return {phase, id, TPointerKind::Mouse, button, shift, at};
}

TEST(PointerRouterTest, APressOfAnyButtonReachesTheFormAndOnlyThePressIsConsumed) {
    TScriptedPage page;
    EXPECT_TRUE(page.PointerEvent(
        Pointer(TPointerPhase::Down, 1, TMouseButton::Left, TShiftKey::Shift, {3, 4})));
    EXPECT_FALSE(page.PointerEvent(Pointer(TPointerPhase::Move, 1)));
    EXPECT_FALSE(page.PointerEvent(Pointer(TPointerPhase::Up, 1)));
    // The same id goes down again after its release, so it counts as a new press. The button makes
    // no difference to whether it arrives.
    EXPECT_TRUE(page.PointerEvent(Pointer(TPointerPhase::Down, 1, TMouseButton::Right)));
    EXPECT_FALSE(page.WheelEvent({0, 120, {}, {5, 5}})) << "the wheel is the toolkit's";
    // A press made by the program arrives like a pointer's, as the left button with no modifiers.
    page.PressPage({7, 8});
    using P = TScriptedPage::TPress;
    EXPECT_EQ(page.Presses, (std::vector<P>{{TMouseButton::Left, TShiftKey::Shift, {3, 4}},
                                            {TMouseButton::Right, {}, {10, 20}},
                                            {TMouseButton::Left, {}, {7, 8}}}));
}

TEST(PointerRouterTest, ARecognizerSeesEveryPointerFirstAndWhatItClaimsPressesNothing) {
    TScriptedPage page;
    TTwoFingers fingers;
    page.SetGestureRecognizer(&fingers);
    page.PointerEvent(Pointer(TPointerPhase::Down, 1));
    EXPECT_TRUE(page.PointerEvent(Pointer(TPointerPhase::Down, 2)));
    // This move is claimed only if both pointers are held, so a press the recognizer claimed must
    // still count as down.
    EXPECT_TRUE(page.PointerEvent(Pointer(TPointerPhase::Move, 2)));
    EXPECT_EQ(page.Presses.size(), 1U) << "the second finger's press is the gesture's";
    EXPECT_EQ(fingers.Seen, (std::vector<int>{1, 2, 2}));
    // One finger is still down after this, so the gesture goes on; only the next cancel empties
    // the list and resets the recognizer.
    page.PointerEvent(Pointer(TPointerPhase::Cancel, 2));
    page.PointerEvent(Pointer(TPointerPhase::Cancel, 1));
    EXPECT_EQ(fingers.Resets, 1) << "the last cancel ends the gesture";
}

TEST(PointerRouterTest, LosingTheWindowsFocusEndsEveryPointer) {
    TScriptedPage page;
    TTwoFingers fingers;
    page.SetGestureRecognizer(&fingers);
    page.PointerEvent(Pointer(TPointerPhase::Down, 1));
    // Pointer 1 never gets an Up event here. Losing the focus must drop it, as its release may go
    // to another window.
    page.FocusChanged(TFocusChange::Out);
    EXPECT_EQ(fingers.Resets, 1);
    fingers.Seen.clear();
    // True alone would not prove the point, since a claimed press is consumed too. The count of
    // presses below shows that this one reached the form.
    EXPECT_TRUE(page.PointerEvent(Pointer(TPointerPhase::Down, 2)));
    EXPECT_EQ(page.Presses.size(), 2U) << "no pointer was left down to make it a second finger";
}

} // namespace
