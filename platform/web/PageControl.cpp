/*
 * Lets the keyboard point and click on the page: Fit and Move update the crosshair and show it
 * again, and Press passes its position to the form as a mouse press.
 */
#include "platform/PageControl.h"

#include "Dom.h"
#include "platform/Form.h"

TPageControl::TPageControl(TForm* form) : TControl(form, "page", "Page"), Form(form) {
    OnClick = [this] { Press(); };
}

void TPageControl::Fit(const TRect& page) {
    SetBoundsRect(page);
    Cross.Fit(page);
    ShowCross();
}

void TPageControl::Move(TArrow arrow, TCrossStride stride) {
    Cross.Move(arrow, stride);
    ShowCross();
}

// The left button, as the page's mouse handler reports it.
void TPageControl::Press() {
    if (Cross.OnPage()) {
        Form->MouseDown(1, 0, Cross.At().X, Cross.At().Y);
    }
}

void TPageControl::ShowCross() {
    const TRect b = BoundsRect();
    // The cross is kept in client pixels but placed relative to the page: with the page's left at
    // 100, an X of 130 is sent as 30.
    Dom::PlaceCrosshair(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, Cross.At().X - b.Left,
                        Cross.At().Y - b.Top, TCrosshair::Arm);
}
