#pragma once

class QApplication;

// A hint window never takes a click: the click goes to what lies under it,
// as the class library's hints let it. Qt's tooltip is a window of its own
// that the X server gives the press to while it is still shown, so a click
// on a control that the hint of the control under the pointer covered (the
// next swatch, the step button beside) did nothing at all.
void LetClicksThroughHints(QApplication& app);
