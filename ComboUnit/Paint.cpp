// The paint handler: the first paint sets the start-up colours, every later
// one rebuilds the page from the figure's state and starts the animation.
#include "ComboUnit.h"
#include "drawing/Page.h"
#include "drawing/Palette.h"
#include "drawing/Redraw.h"

int FirstPaintDone = 0;

void TJForm::FormPaint() {
    if (FirstPaintDone != 0) {
        Redraw();
        return;
    }
    FirstPaintDone = FirstPaintDone + 1;
    InvertPageRect(Canvas, PageRect, Color());
    SetColor(Palette[0]);
    PenIndex = 7;
}

// Every paint after the first starts by clearing the page rectangle, so the
// platform's erase before it need not fill the page as well.
TRect TJForm::PaintCovers() const {
    return FirstPaintDone != 0 ? PageRect : TRect{};
}

void TJForm::Redraw() {
    // Band by band: the same pixels as drawing the calls one after another,
    // with each band staying in the cache while every shape crosses it.
    PageContent = TPageContent::Design;
    RedrawInBands(Canvas, *this, PageLayout(), Color(), RepaintBandRows);
    Timer2->SetEnabled(true);
}
