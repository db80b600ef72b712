// Undo and redo: the actions of the history begin in the handlers that
// change the page; the keys take them back and do them again.
#include "ComboUnit.h"

namespace {

// The panels whose showing is part of an action's state, a bit each: an
// undo gives back the panels that showed before, the about panel too.
constexpr TPanel* TJForm::*StatePanels[] = {
    &TJForm::ChoosePanel, &TJForm::CBoxPanel,  &TJForm::CHexPanel,
    &TJForm::CTri2Panel,  &TJForm::CAll1Panel, &TJForm::AboutPanel,
};
constexpr std::uint32_t HandCursorBit = 1u << 31;
// NEW's blank page reads differently from a design's, though its pixels match.
constexpr std::uint32_t BlankPageBit = 1u << 30;

} // namespace

// What closes the chooser (a design, Escape, a swatch) is one step with the
// "?" that opened it, so one undo gives back the page before "?", and "?"
// then Escape, which leaves the page as it was, is no step at all.
TJForm::TAction::TAction(TJForm& form) : Form(form) {
    const bool chooserStep = Form.ChoosePanel->Visible() && Form.History.ActionOpen();
    if (Form.ActionDepth++ == 0 && !chooserStep) {
        Form.History.Begin(Form.PageState());
    }
}

TJForm::TAction::~TAction() {
    --Form.ActionDepth;
}

TPageState TJForm::PageState() const {
    TPageState state{
        .Figure = *this, .PageColor = Color(), .Pen = Canvas.Pen, .Brush = Canvas.Brush};
    for (std::size_t i = 0; i < std::size(StatePanels); ++i) {
        if ((this->*StatePanels[i])->Visible()) {
            state.FormBits |= 1u << i;
        }
    }
    if (Cursor() == crHandPoint) {
        state.FormBits |= HandCursorBit;
    }
    if (PageContent == TPageContent::Blank) {
        state.FormBits |= BlankPageBit;
    }
    return state;
}

// The pixels are back already, so nothing here repaints the page.
void TJForm::PutBack(const TPageState& state) {
    static_cast<TFigure&>(*this) = state.Figure;
    SetColorWithoutRepaint(state.PageColor);
    Canvas.Pen = state.Pen;
    Canvas.Brush = state.Brush;
    for (std::size_t i = 0; i < std::size(StatePanels); ++i) {
        (this->*StatePanels[i])->SetVisible((state.FormBits & (1u << i)) != 0);
    }
    SetCursor((state.FormBits & HandCursorBit) != 0 ? crHandPoint : crDefault);
    PageContent = (state.FormBits & BlankPageBit) != 0 ? TPageContent::Blank : TPageContent::Design;
}

// A repaint still to come and a run still going belong to the action that
// started them: they end before it is taken back or another is done again.
void TJForm::StopDrawing() {
    ProcessPendingPaint();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    Timer2->Tag = 0;
}

void TJForm::UndoKeyPress() {
    StopDrawing();
    if (const std::optional<TPageState> before = History.Undo(PageState())) {
        PutBack(*before);
        ShowMessage("Undone: back to " + PageWords() + ".");
    } else {
        ShowMessage("Nothing to undo.");
    }
}

void TJForm::RedoKeyPress() {
    StopDrawing();
    if (const std::optional<TPageState> after = History.Redo(PageState())) {
        PutBack(*after);
        ShowMessage("Redone: " + PageWords() + ".");
    } else {
        ShowMessage("Nothing to redo.");
    }
}
