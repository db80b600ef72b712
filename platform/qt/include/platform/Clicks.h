#pragma once

class QMouseEvent;
class QWidget;

// The class library's click: a left button released over the control that
// it was pressed on. The event is taken either way, so it never reaches the
// form underneath.
bool IsClickRelease(const QWidget& control, QMouseEvent& event);
