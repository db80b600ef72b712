// Window placement and the layout that follows every change of size or state.
#include "ComboUnit.h"
#include "drawing/Palette.h"

namespace {

// One swatch label and the palette index whose colour it shows.
struct TSwatchCell {
    TLabel* TJForm::*Label;
    int Index;
    int Column;
    int Row;
};

// Column and row offsets from the palette's corner, in the order the labels
// are placed.
constexpr TSwatchCell SwatchGrid[] = {
    {&TJForm::redLabel, 1, 3, 3},       {&TJForm::tealLabel, 8, 33, 3},
    {&TJForm::maroonLabel, 11, 63, 3},  {&TJForm::aquaLabel, 4, 93, 3},
    {&TJForm::blueLabel, 2, 3, 33},     {&TJForm::oliveLabel, 9, 33, 33},
    {&TJForm::navyLabel, 12, 63, 33},   {&TJForm::yellowLabel, 5, 93, 33},
    {&TJForm::fuchsiaLabel, 3, 3, 63},  {&TJForm::greenLabel, 10, 33, 63},
    {&TJForm::purpleLabel, 13, 63, 63}, {&TJForm::limeLabel, 6, 93, 63},
    {&TJForm::blackLabel, 0, 33, 93},   {&TJForm::whiteLabel, 7, 63, 93},
};

void MoveLeft(QWidget* w, int left) {
    w->move(left, w->y());
}
void MoveTop(QWidget* w, int top) {
    w->move(w->x(), top);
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

    MoveLeft(ButtonPanel, Width() - ButtonPanel->width());
    PageRect = {0, 0, ButtonPanel->x() - 2, ClientHeight()};
    Center = {(PageRect.Left + PageRect.Right) / 2, (PageRect.Top + PageRect.Bottom) / 2};
    PaletteOrigin = {ButtonPanel->x() + 4, ButtonPanel->height() + reverseLabel->height() + 8};

    reverseLabel->move(PaletteOrigin.X, ButtonPanel->height() + 4);
    CLRLabel->move(PaletteOrigin.X + 70, ButtonPanel->height() + 24);
    for (const TSwatchCell& cell : SwatchGrid) {
        TLabel* label = this->*cell.Label;
        MoveLeft(label, PaletteOrigin.X + cell.Column);
        MoveTop(label, PaletteOrigin.Y + cell.Row);
    }
    palLabel->move(PaletteOrigin.X + 1, PaletteOrigin.Y + 126);
    for (const TSwatchCell& cell : SwatchGrid) {
        const TLabel* label = this->*cell.Label;
        SwatchPos[cell.Index] = {label->x(), label->y()};
    }

    MoveLeft(ChoosePanel, Center.X - ChoosePanel->width() / 2);
    MoveTop(ChoosePanel, Center.Y - ChoosePanel->height() / 2);
    MoveLeft(AboutPanel, Center.X - AboutPanel->width() / 2);
    MoveTop(AboutPanel, Center.Y - AboutPanel->height() / 2);
    for (QWidget* panel : {CBoxPanel, CHexPanel, CAll1Panel, CTri2Panel}) {
        MoveLeft(panel, ButtonPanel->x() + 7);
    }
    MoveTop(CTri2Panel, 100);

    ComputeSquares();
    ComputeHexagons();
    ResetSequences();
    Design = dkBox;
    LastStep = CircleCount - 2;
    ShowToolPanel();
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
