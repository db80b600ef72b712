#pragma once

#include "show/Show.h"

#include <cstdint>
#include <string>

// Where the show draws: the screensaver's window (XSCREENSAVER_WINDOW or
// -window-id), the root window, or a window of its own for trying it out.
enum class TTarget : std::uint8_t { OwnWindow, Root, GivenWindow };

struct TSaverOptions {
    TTarget Target = TTarget::OwnWindow;
    unsigned long Window = 0; // for GivenWindow
    std::string Display;      // empty: $DISPLAY
    int Ratio = 0;            // device pixels a page pixel; 0: from Xft.dpi
    TShowOptions Show;
};

enum class TAsked : std::uint8_t { Show, Help, Refused };

struct TSaverCommandLine {
    TAsked Asked = TAsked::Show;
    TSaverOptions Options;
    std::string Fault; // the one line of a refusal, without the program's name
};

// The hack's conventions take one dash (-root, -window-id ID) and so do the
// screensaver's settings dialogs; every option is taken with two as well.
// XSCREENSAVER_WINDOW, when set, names the window whatever else is asked.
[[nodiscard]] TSaverCommandLine ParseSaverCommandLine(int argc, const char* const* argv,
                                                      const char* screensaverWindow);
void PrintSaverHelp();
