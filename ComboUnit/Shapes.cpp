// The shape painters and the blank page, on the form's canvas.
#include "ComboUnit.h"
#include "drawing/Page.h"

void TJForm::DrawCircle(int k) {
    Painter.DrawCircle(k);
}
void TJForm::DrawSquare(int k) {
    Painter.DrawSquare(k);
}
void TJForm::DrawTriangles(int k) {
    Painter.DrawTriangles(k);
}
void TJForm::DrawHexagon(int j, int width) {
    Painter.DrawHexagon(j, width);
}

void TJForm::ClearPage() {
    ::ClearPage(Canvas, PageRect, Color());
}
