// The circle animation (Timer1) and the design animation (Timer2).
#include "ComboUnit.h"
#include "drawing/AnimationStep.h"

void TJForm::StartCirclesButtonClick() {
    Timer1->SetEnabled(true);
    Timer1->Tag = 0;
}

void TJForm::BoxWowButtonClick() {
    Timer2->SetEnabled(true);
}
void TJForm::HexWowButtonClick() {
    Timer2->SetEnabled(true);
}
void TJForm::Tri2WowButtonClick() {
    Timer2->SetEnabled(true);
}
void TJForm::AllWowButtonClick() {
    Timer2->SetEnabled(true);
}

void TJForm::Timer1Tick() {
    Timer1->Tag = Timer1->Tag + 1;
    DrawCircle(Timer1->Tag - 1);
    if (Timer1->Tag > LastStep + 1) {
        Timer1->SetEnabled(false);
    }
}

void TJForm::Timer2Timer() {
    const int t = Timer2->Tag + 1;
    Timer2->Tag = t;
    Shows = TPageShows::Design;
    DrawDesignStep(Painter, *this, t);
    if (t > LastStep) {
        Timer2->SetEnabled(false);
        Timer2->Tag = 0;
    }
}
