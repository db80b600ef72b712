// Window placement and the layout that follows every change of size or state.
#include "ComboUnit.h"
#include "Swatches.h"
#include "drawing/Palette.h"
#include "platform/core/DeviceScale.h"

#include <algorithm>

namespace {

template <class Control> void Place(Control* c, TPoint at) {
    c->SetLeft(at.X);
    c->SetTop(at.Y);
}

TExtent ExtentOf(const TPanel* p) {
    return {p->Width(), p->Height()};
}

// A finger's larger controls take a small screen's room in a folded column.
TArrangement ArrangementFor(TPointer pointer) {
    return pointer == TPointer::Coarse ? TArrangement::Block : TArrangement::Column;
}

} // namespace

void TJForm::PlaceWindow() {
    // Centred on the monitor the window is on, not on the whole desktop.
    HomeTop = ScreenTop() + (ScreenHeight() - Height()) / 2;
    HomeLeft = ScreenLeft() + (ScreenWidth() - Width()) / 2;
    HomeWidth = 800;
    HomeHeight = 600;
    // Moving a maximized or minimized window would un-maximize it on X11
    // window managers, so only the normal state is placed.
    if (WindowState() == wsNormal) {
        SetTop(HomeTop);
        SetLeft(HomeLeft);
        SetWidth(HomeWidth);
        SetHeight(HomeHeight);
        AddMaximizeButton();
    }
}

void TJForm::FormResize() {
    // The page is rebuilt: no earlier page is there to go back to.
    History.Clear();
    PlaceWindow();
    Canvas.Pen.Color = Palette[5];
    Canvas.Pen.Mode = pmNot;
    Canvas.Brush.SetStyle(bsClear);

    // Beyond the largest page the form keeps that size at the window's
    // top-left corner; the frame still counts, as it does for the column.
    const TRect area = LaidOutArea(ClientWidth(), ClientHeight(), PageScale());
    const TLayout layout =
        LayOut({Width() - ClientWidth() + area.Right, area.Bottom, ExtentOf(ButtonPanel),
                reverseLabel->Height(), ExtentOf(ChoosePanel), ExtentOf(AboutPanel),
                ArrangementFor(Pointer())});
    static_cast<TPageLayout&>(*this) = layout.Page;
    const TControlLayout& c = layout.Controls;
    ButtonPanel->SetLeft(c.ButtonPanelLeft);
    ButtonPanel->SetTop(c.ButtonPanelTop);
    Place(reverseLabel, c.ReverseLabel);
    Place(CLRLabel, c.CLRLabel);
    for (int i = 0; i < SwatchCount; ++i) {
        Place(this->*SwatchLabel[i], SwatchPos[i]);
    }
    Place(palLabel, PalLabel);
    Place(ChoosePanel, c.ChoosePanel);
    Place(AboutPanel, c.AboutPanel);
    for (TPanel* panel : {CBoxPanel, CHexPanel, CAll1Panel, CTri2Panel}) {
        panel->SetLeft(c.ToolPanelLeft);
        panel->SetTop(c.ToolPanelTop);
    }
    FitForFinger(Pointer());

    ComputeSquares();
    ComputeHexagons();
    ResetSequences();
    Design = dkBox;
    LastStep = CircleCount - 2;
    ShowToolPanel();
    // The page is rebuilt at the new size, so a design run still going on
    // the old one would leave its first steps missing: the repaint that
    // follows starts it afresh from step 1.
    Timer2->SetEnabled(false);
    Timer2->Tag = 0;
    Invalidate();
}

// With a finger, no control is smaller than a swatch, so the form shown at
// the least scale a swatch allows keeps every control a finger's target: the
// one shorter button grows about its middle.
void TJForm::FitForFinger(TPointer pointer) {
    if (All1Height == 0) {
        All1Top = All1Button->Top();
        All1Height = All1Button->Height();
    }
    const int side = SwatchSide();
    SetSmallestTarget(side);
    const int grow = pointer == TPointer::Coarse ? std::max(0, side - All1Height) : 0;
    All1Button->SetTop(All1Top - grow / 2);
    All1Button->SetHeight(All1Height + grow);
}

void TJForm::HideToolPanels() {
    CBoxPanel->SetVisible(false);
    CHexPanel->SetVisible(false);
    CAll1Panel->SetVisible(false);
    CTri2Panel->SetVisible(false);
}

TPanel* TJForm::ToolPanelInUse() const {
    switch (Design) {
    case dkHex:
        return CHexPanel;
    case dkTri2:
        return CTri2Panel;
    case dkBunch:
        return CAll1Panel;
    case dkBox:
        break;
    }
    return CBoxPanel;
}

bool TJForm::ToolsHaveFocus() const {
    return HasFocusIn(CBoxPanel) || HasFocusIn(CHexPanel) || HasFocusIn(CAll1Panel) ||
           HasFocusIn(CTri2Panel);
}

// The panel in use stays up, so the focus on one of its buttons stays there;
// the focus on another panel's button moves to the tools in use.
void TJForm::ShowToolPanel() {
    TPanel* inUse = ToolPanelInUse();
    const bool othersHadFocus = ToolsHaveFocus() && !HasFocusIn(inUse);
    for (TPanel* panel : {CBoxPanel, CHexPanel, CAll1Panel, CTri2Panel}) {
        if (panel != inUse) {
            panel->SetVisible(false);
        }
    }
    inUse->SetVisible(true);
    if (othersHadFocus) {
        FocusFirstIn(inUse);
    }
}
