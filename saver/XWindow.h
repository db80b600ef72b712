#pragma once

#include "Options.h"

#include <X11/Xlib.h>
#include <string>

// The window the show draws in, found or made on an open display, with the
// events the show needs selected on it.
struct TXWindow {
    Window Id = 0;
    Atom DeleteWindow = 0; // set for a window of its own
    XWindowAttributes Attributes{};
};

// Empty when the window is there and usable; else the one line that says
// why not (without the program's name).
[[nodiscard]] std::string FindWindow(Display* display, const TSaverOptions& options, TXWindow& out);

// Re-reads the window's size and visual; false when it has gone.
[[nodiscard]] bool ReadAttributes(Display* display, TXWindow& window);

// Device pixels a page pixel: the option's, else from the X resources'
// Xft.dpi (96 a step), else 1.
[[nodiscard]] int PageRatio(Display* display, const TSaverOptions& options);

// Whether a request since the last call failed on the window (it has gone):
// X errors are noted, not fatal, while the show runs.
void NoteErrors(Display* display);
[[nodiscard]] bool WindowFailed();
