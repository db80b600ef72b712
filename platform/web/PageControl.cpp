/*
 * Makes the page's existing element a control that the keyboard can press, and draws its crosshair
 * there.
 */
#include "platform/PageControl.h"

#include "Dom.h"
#include "WebColors.h"
#include "platform/Form.h"

TPageControl::TPageControl(TForm* form) : TControl(form, "page", "Page"), Form(form) {
    // Pressing the focused control runs its OnClick, which is how a key reaches Press().
    OnClick = [this] { Press(); };
}

void TPageControl::Pressed(TPoint at) {
    Form->PressPage(at);
}

void TPageControl::CrossShown() {
    const TRect b = BoundsRect();
    const TPoint at = Crosshair().At();
    // The page wants positions within the control: with its left edge at 100, a crosshair at 130
    // is sent as 30.
    Dom::PlaceCrosshair(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, at.X - b.Left,
                        at.Y - b.Top);
    int index = 0;
    for (const TCrossLine& line : Crosshair().Lines()) {
        const TRect& r = line.Box;
        Dom::PlaceCrossLine(index++, r.Left - b.Left, r.Top - b.Top, r.Right - r.Left,
                            r.Bottom - r.Top, CssColor(line.Colour).c_str());
    }
}
