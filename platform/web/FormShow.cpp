// The show over the page: what starts and ends it, and the form's wait for
// it. The form's page, design, colours and history are never touched.
#include "Dom.h"
#include "platform/Form.h"
#include "platform/PageShow.h"

void TForm::StartShow() {
    if (!Show) {
        Show = std::make_unique<TPageShow>(Dom::ShowSeed());
    }
}

void TForm::EndShow() {
    Show.reset();
}

void TForm::TakeAddressShow() {
    if (!AddressShowTaken) {
        AddressShowTaken = true;
        if (Dom::AddressAsksShow()) {
            StartShow();
        }
    }
}

bool TForm::KeyEvent(const TKeyEvent& key) {
    if (!Show) {
        return Keys.Deliver(*this, key);
    }
    if (key.Phase == TKeyPhase::Down) {
        EndShow();
    }
    return true;
}

bool TForm::PointerEvent(const TPointerEvent& event) {
    if (!Show) {
        return TFormPage::PointerEvent(event);
    }
    if (event.Phase == TPointerPhase::Down) {
        EndShow();
    }
    return true;
}

bool TForm::TimerMayTick(const TTimer& timer) const {
    return !Show || &timer == &Show->Clock();
}

void TForm::FullScreenChanged(TFullScreen state) {
    if (state == TFullScreen::Left) {
        EndShow();
    }
}
