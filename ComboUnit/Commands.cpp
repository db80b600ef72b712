// The design chooser, the about panel, the button column and the step buttons.
#include "drawing/Commands.h"

#include "ComboUnit.h"
#include "platform/Application.h"
#include "platform/core/Keeping.h"

namespace {

bool Contains(const TRect& outer, const TRect& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// Hiding a panel uncovers what lay under it, and the platform repaints that:
// the page, unless the panel lay wholly on the chooser (the about panel over
// its middle), which then only shows more of the chooser.
void HideOverPage(TJForm& form, TPanel* panel) {
    if (!panel->Visible()) {
        return;
    }
    form.ClosePanel(panel);
    const TPanel* chooser = form.ChoosePanel;
    const bool onChooser = panel != chooser && chooser->Visible() &&
                           Contains(chooser->BoundsRect(), panel->BoundsRect());
    if (!onChooser) {
        form.Invalidate();
    }
}

} // namespace

// The chooser opens before the tool panels hide, so the focus on a tool
// button goes to the chooser, not to the form.
void TJForm::ChooseButtonClick() {
    const TAction action(*this);
    Reversed = false;
    ClearPage();
    SetCursor(crDefault);
    OpenPanel(ChoosePanel, ChooseButton);
    HideToolPanels();
}

// The chooser's rules for the figure (::SetDesign, the reset as it closes,
// ::DesignChosen) are those every show of a design follows.
void TJForm::ChooseDesign(TDesign design, TPanel* toolPanel) {
    {
        const TAction action(*this);
        HideOverPage(*this, AboutPanel);
        ::SetDesign(*this, design);
        toolPanel->SetVisible(true);
        CloseChooser();
    }
    ::DesignChosen(*this);
}

void TJForm::BoxCircClick() {
    ChooseDesign(dkBox, CBoxPanel);
}
void TJForm::HexCircClick() {
    ChooseDesign(dkHex, CHexPanel);
}
void TJForm::CTri2ButtonClick() {
    ChooseDesign(dkTri2, CTri2Panel);
}
void TJForm::ChoosePanelClick() {
    ChooseDesign(dkBunch, CAll1Panel);
}

void TJForm::CloseChooser() {
    HideOverPage(*this, ChoosePanel);
    HideOverPage(*this, AboutPanel);
    SetCursor(crHandPoint);
    ResetSequences();
    Invalidate();
}

void TJForm::AboutButtonClick() {
    OpenPanel(AboutPanel, AboutButton);
}
void TJForm::OkLabelClick() {
    const TAction action(*this);
    HideOverPage(*this, AboutPanel);
}

// Escape: the about panel closes as " OK " closes it; else the chooser closes
// on the design in use, by the path every design command ends with.
void TJForm::EscapeKeyPress() {
    const TAction action(*this);
    if (AboutPanel->Visible()) {
        OkLabelClick();
    } else if (ChoosePanel->Visible()) {
        ShowToolPanel();
        CloseChooser();
    }
}

void TJForm::NewPageButtonClick() {
    const TAction action(*this);
    ResetSequences();
    ClearPage();
    PageContent = TPageContent::Blank;
}

void TJForm::QuitButtonClick() {
    if (!RecordingLetsQuit(Keeper, Recorder)) {
        return;
    }
    // Every application object of this program is a TApplication.
    if (TApplication* app = TApplication::Instance()) {
        app->Terminate();
    }
}

void TJForm::BoxCircleButtonClick() {
    const TAction action(*this);
    DrawCircle(CircleNext);
    AdvanceCircles();
}

void TJForm::BoxButtonClick() {
    const TAction action(*this);
    DrawSquare(SquareNext);
    AdvanceSquares();
}

void TJForm::HexButtonClick() {
    const TAction action(*this);
    DrawHexagon(HexNext, 10);
    AdvanceHexagons();
}

void TJForm::Tri2ButtonClick() {
    const TAction action(*this);
    DrawTriangles(TriNext);
    AdvanceTriangles();
}
