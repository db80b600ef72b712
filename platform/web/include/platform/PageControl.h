#pragma once

#include "platform/Controls.h"
#include "platform/core/PageStop.h"

class TForm;

// The page as a control for the keyboard and assistive technology: the HTML
// canvas as a Tab stop. With the focus the page shows the focus mark and the
// crosshair, on an element over the canvas, never in its pixels; the arrows
// move the crosshair (Shift: ten pixels), and Space or Return flood-erases
// there as a click does.
class TPageControl : public TControl, public TPageStop {
  public:
    explicit TPageControl(TForm* form);

  protected:
    void Place(const TRect& page) override { SetBoundsRect(page); }
    void CrossShown() override;
    void Pressed(TPoint at) override;

  private:
    TForm* Form;
};
