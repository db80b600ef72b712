// Window placement and the layout that follows every change of size or state.
#include "ComboUnit.h"
#include "Swatches.h"
#include "drawing/Palette.h"

namespace {

void MoveLeft(QWidget* w, int left) {
    w->move(left, w->y());
}
void MoveTop(QWidget* w, int top) {
    w->move(w->x(), top);
}
void Place(QWidget* w, TPoint at) {
    w->move(at.X, at.Y);
}

TExtent ExtentOf(const QWidget* w) {
    return {w->width(), w->height()};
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
    PlaceWindow();
    Canvas.Pen.Color = Palette[5];
    Canvas.Pen.Mode = pmNot;
    Canvas.Brush.SetStyle(bsClear);

    const TLayout layout =
        LayOut({Width(), ClientHeight(), ExtentOf(ButtonPanel), reverseLabel->height(),
                ExtentOf(ChoosePanel), ExtentOf(AboutPanel)});
    static_cast<TPageLayout&>(*this) = layout.Page;
    const TControlLayout& c = layout.Controls;
    MoveLeft(ButtonPanel, c.ButtonPanelLeft);
    Place(reverseLabel, c.ReverseLabel);
    Place(CLRLabel, c.CLRLabel);
    for (int i = 0; i < SwatchCount; ++i) {
        Place(this->*SwatchLabel[i], SwatchPos[i]);
    }
    Place(palLabel, PalLabel);
    Place(ChoosePanel, c.ChoosePanel);
    Place(AboutPanel, c.AboutPanel);
    for (QWidget* panel : {CBoxPanel, CHexPanel, CAll1Panel, CTri2Panel}) {
        MoveLeft(panel, c.ToolPanelLeft);
    }
    MoveTop(CTri2Panel, c.Tri2PanelTop);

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

void TJForm::HideToolPanels() {
    CBoxPanel->setVisible(false);
    CHexPanel->setVisible(false);
    CAll1Panel->setVisible(false);
    CTri2Panel->setVisible(false);
}

void TJForm::ShowToolPanel() {
    HideToolPanels();
    switch (Design) {
    case dkBox:
        CBoxPanel->setVisible(true);
        break;
    case dkHex:
        CHexPanel->setVisible(true);
        break;
    case dkTri2:
        CTri2Panel->setVisible(true);
        break;
    case dkBunch:
        CAll1Panel->setVisible(true);
        break;
    }
}
