#pragma once

#include <QKeyEvent>
#include <vector>

class QPainter;
class QWidget;

// A key that presses the control with the focus, as a click does.
[[nodiscard]] bool IsPressKey(const QKeyEvent& event);

// The keyboard focus mark: a dotted ring just inside the control, in black and
// white so it shows on any colour. Drawn only while the control has the focus.
void DrawFocusMark(QPainter& p, const QWidget& control);

// Whether the keyboard may reach a control: shown, taking the focus, and the
// control a click at its centre would reach (not under another panel).
[[nodiscard]] bool KeyboardReachable(const QWidget& control, const QWidget& window);

// Whether a key press presses the control: a press key, not held down, on a
// control the keyboard can reach (one hidden or covered since it took the
// focus is not pressed).
[[nodiscard]] bool PressesControl(const QKeyEvent& event, const QWidget& control);

// Controls of the window in reading order: rows from top to bottom, left to
// right within a row. A control whose vertical centre lies within the first
// control of a row belongs to that row.
[[nodiscard]] std::vector<QWidget*> ReadingOrder(const std::vector<QWidget*>& controls,
                                                 const QWidget& window);
