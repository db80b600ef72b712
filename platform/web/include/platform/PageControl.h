#pragma once

#include "platform/Controls.h"
#include "platform/core/Crosshair.h"

class TForm;

// The page as a control for the keyboard and assistive technology: the HTML
// canvas as a Tab stop. With the focus the page shows the focus mark and the
// crosshair, on an element over the canvas, never in its pixels; the arrows
// move the crosshair (Shift: ten pixels), and Space or Return flood-erases
// there as a click does.
class TPageControl : public TControl {
  public:
    explicit TPageControl(TForm* form);

    // Follows the page's rectangle, in the form's client pixels.
    void Fit(const TRect& page);
    void Move(TArrow arrow, TCrossStride stride);
    [[nodiscard]] const TCrosshair& Crosshair() const { return Cross; }
    // A click at the crosshair.
    void Press();

  private:
    void ShowCross();

    TForm* Form;
    TCrosshair Cross;
};
