#pragma once

#include "platform/WindowPlacement.h"

#include <QWindow>
#include <optional>

// What the X server and the window manager say of a window, where Qt does not
// pass it on. Each is a no-op or says nothing away from X11.

enum class TX11MaximizeDecoration : unsigned char { Left, Drawn };

[[nodiscard]] bool X11Available();
// A window manager has announced itself on the root window.
[[nodiscard]] bool X11WindowManagerRuns();
// _NET_FRAME_EXTENTS: the frame the window manager draws now, shadows left
// out; nothing when it sets none.
[[nodiscard]] std::optional<TFrameMargins> X11FrameExtents(WId window);
// The Motif hints with every function the window allows and the frame's
// decorations, the maximize button drawn or not.
void X11WriteFrameHints(WId window, TX11MaximizeDecoration maximize);
// Whether an xcb event deletes the window's _NET_WM_STATE.
[[nodiscard]] bool X11StateDeleted(const void* event, WId window);
