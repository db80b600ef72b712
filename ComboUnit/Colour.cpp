// The colour pairs, the colour reverse and the flood erase.
#include "ComboUnit.h"
#include "drawing/Commands.h"
#include "drawing/Page.h"

void TJForm::PickColor(int index) {
    // Must come before the chooser closes: TAction looks at whether ChoosePanel is visible to join
    // this pick to the "?" step, so that one undo takes back both.
    const TAction action(*this);
    if (ChoosePanel->Visible()) {
        ClosePanel(ChoosePanel);
        Invalidate();
    }
    // Opening the chooser hid every tool panel, so the one for the current Design is shown again
    // here.
    ShowToolPanel();
    SetColor(TakeColourPair(*this, Canvas, index));
    ShowMessage("Picked " + ColourPairWords(PenIndex, index) + ".");
}

void TJForm::blackLabelClick() {
    // The number is the label's position in SwatchLabel, from 0 for blackLabel to 13 for
    // purpleLabel; the spoken names and the message look it up there, so both must change
    // together.
    PickColor(0);
}
void TJForm::redLabelClick() {
    PickColor(1);
}
void TJForm::blueLabelClick() {
    PickColor(2);
}
void TJForm::fuchsiaLabelClick() {
    PickColor(3);
}
void TJForm::aquaLabelClick() {
    PickColor(4);
}
void TJForm::yellowLabelClick() {
    PickColor(5);
}
void TJForm::limeLabelClick() {
    PickColor(6);
}
void TJForm::whiteLabelClick() {
    PickColor(7);
}
void TJForm::tealLabelClick() {
    PickColor(8);
}
void TJForm::oliveLabelClick() {
    PickColor(9);
}
void TJForm::greenLabelClick() {
    PickColor(10);
}
void TJForm::maroonLabelClick() {
    PickColor(11);
}
void TJForm::navyLabelClick() {
    PickColor(12);
}
void TJForm::purpleLabelClick() {
    PickColor(13);
}

void TJForm::reverseLabelClick() {
    const TAction action(*this);
    ReverseColors(Canvas, *this, PageLayout(), Color());
}

// Any button, with any shift, erases where it pressed.
void TJForm::FormMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int x, int y) {
    const TAction action(*this);
    FloodErase(Canvas, PageLayout(), Color(), {x, y});
}
