// The shape painters and the blank page, on the form's canvas. A shape
// drawn ends a blank page, as the page's words say.
#include "ComboUnit.h"
#include "drawing/Page.h"

void TJForm::DrawCircle(int k) {
    PageContent = TPageContent::Design;
    Painter.DrawCircle(k);
}
void TJForm::DrawSquare(int k) {
    PageContent = TPageContent::Design;
    Painter.DrawSquare(k);
}
void TJForm::DrawTriangles(int k) {
    PageContent = TPageContent::Design;
    Painter.DrawTriangles(k);
}
void TJForm::DrawHexagon(int j, int width) {
    PageContent = TPageContent::Design;
    Painter.DrawHexagon(j, width);
}

void TJForm::ClearPage() {
    ::ClearPage(Canvas, PageRect, Color());
}
