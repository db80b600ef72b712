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

// The controls under `area` that take the focus, in reading order: rows from
// top to bottom, left to right within a row. Controls whose vertical centre
// lies within the first control of a row belong to that row.
[[nodiscard]] std::vector<QWidget*> ReadingOrder(const QWidget& area, const QWidget& window);
