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
// Writes the window's _NET_WM_STATE as an empty list, which is what a deleted
// one means: Qt then reads the state afresh, as it does from the window
// manager, and reports the change itself.
void X11WriteEmptyState(WId window);

// What an xcb event changes of the window's properties that Qt passes over:
// a _NET_WM_STATE deleted instead of emptied, or a new frame.
enum class TX11Change : unsigned char { Other, StateDeleted, FrameChanged };
[[nodiscard]] TX11Change X11PropertyChange(const void* event, WId window);
