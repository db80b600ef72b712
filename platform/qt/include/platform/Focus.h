#pragma once

#include <vector>

class QPainter;
class QWidget;

// The keyboard focus mark: a dotted ring just inside the control, in black and
// white so it shows on any colour. Drawn only while the control has the focus.
void DrawFocusMark(QPainter& p, const QWidget& control);

// Whether the keyboard may reach a control: shown, taking the focus, and the
// control a click at its centre would reach (not under another panel).
[[nodiscard]] bool KeyboardReachable(const QWidget& control, const QWidget& window);

// Controls of the window in reading order: rows from top to bottom, left to
// right within a row. A control whose vertical centre lies within the first
// control of a row belongs to that row.
[[nodiscard]] std::vector<QWidget*> ReadingOrder(const std::vector<QWidget*>& controls,
                                                 const QWidget& window);
