#pragma once

#include "platform/core/Crosshair.h"

// The page as a control for the keyboard and assistive technology, the same
// on every front end: a Tab stop over the form's page with the crosshair; the
// arrows move the crosshair, and Space or Return press there as a click does.
// A front end derives its page control from this and supplies the primitives.
class TPageStop {
  public:
    TPageStop() = default;
    TPageStop(const TPageStop&) = delete;
    TPageStop& operator=(const TPageStop&) = delete;
    virtual ~TPageStop() = default;

    // Follows the page's rectangle, in the form's client pixels.
    void Fit(const TRect& page) {
        CrossLeaves();
        Place(page);
        Cross.Fit(page);
        CrossShown();
    }
    void Move(TArrow arrow, TCrossStride stride) {
        CrossLeaves();
        Cross.Move(arrow, stride);
        CrossShown();
    }
    // A left click at the crosshair, while it is on the page.
    void Press() {
        if (Cross.OnPage()) {
            Pressed(Cross.At());
        }
    }
    [[nodiscard]] const TCrosshair& Crosshair() const { return Cross; }

  protected:
    virtual void Place(const TRect& page) = 0;
    // Before the crosshair moves or the page does: what showed it may go.
    virtual void CrossLeaves() {}
    virtual void CrossShown() = 0;
    virtual void Pressed(TPoint at) = 0;

  private:
    TCrosshair Cross;
};
