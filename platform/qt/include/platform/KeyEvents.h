#pragma once

#include "platform/core/Input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <string>

// Qt's input events as the core's portable events.

[[nodiscard]] TShiftState PortableShift(Qt::KeyboardModifiers modifiers);

// Qt's key press or release as the core's portable key, named as the
// browser names it; `name` holds the name the event points into.
[[nodiscard]] TKeyEvent PortableKey(const QKeyEvent& event, std::string& name);

// A press, move or release of the mouse (or of what Qt makes a mouse of), at
// its client pixel; Qt gives the form one pointer.
[[nodiscard]] TPointerEvent PortablePointer(const QMouseEvent& event);
[[nodiscard]] TWheelEvent PortableWheel(const QWheelEvent& event);
