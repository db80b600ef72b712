// Touch on the page: what each gesture does, as the click or key it stands
// for does it.
#include "ComboUnit.h"

void TJForm::TouchGesture(TGesture gesture, TPoint at) {
    switch (gesture) {
    case TGesture::Tap:
        PressPage(at);
        break;
    case TGesture::TwoFingerTap:
        UndoKeyPress();
        break;
    case TGesture::ThreeFingerTap:
        RedoKeyPress();
        break;
    case TGesture::LongPress:
        PageMenu().Open(at);
        break;
    }
}

void TJForm::PressTimerTimer() {
    PressTimer->SetEnabled(false);
    Gestures.TimerDue();
}
