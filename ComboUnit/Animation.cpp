// The circle animation (Timer1) and the design animation (Timer2).
#include "ComboUnit.h"
#include "drawing/Commands.h"

void TJForm::StartCirclesButtonClick() {
    const TAction action(*this);
    Timer1->SetEnabled(true);
    Timer1->Tag = 0;
}

// A run already going goes on as it was, part of the action that started it.
void TJForm::RunDesign() {
    if (Timer2->Enabled()) {
        return;
    }
    const TAction action(*this);
    Timer2->SetEnabled(true);
}

void TJForm::BoxWowButtonClick() {
    RunDesign();
}
void TJForm::HexWowButtonClick() {
    RunDesign();
}
void TJForm::Tri2WowButtonClick() {
    RunDesign();
}
void TJForm::AllWowButtonClick() {
    RunDesign();
}

void TJForm::Timer1Tick() {
    Timer1->Tag = Timer1->Tag + 1;
    DrawCircle(Timer1->Tag - 1);
    if (Timer1->Tag > LastStep + 1) {
        Timer1->SetEnabled(false);
    }
}

void TJForm::Timer2Timer() {
    PageContent = TPageContent::Design;
    const TRunTick tick = TickDesignRun(Canvas, *this, Timer2->Tag, TBandPool::Shared());
    Timer2->Tag = tick.Tag;
    if (tick.After == TRunAfter::Ends) {
        Timer2->SetEnabled(false);
    }
}
