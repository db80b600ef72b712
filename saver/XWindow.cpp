/*
 * Settles which window is drawn in, checks its visual and selects events on it, with X errors
 * turned into one flag for the whole process. X reports errors asynchronously, so FindWindow
 * installs the handler first, makes its requests, and reads the flag only after a round trip to
 * the server. Only NoteErrors clears the flag, so after one failure ReadAttributes keeps returning
 * false until it is called again.
 */
#include "XWindow.h"

#include "XPage.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned OwnWidth = 800;
constexpr unsigned OwnHeight = 600;
constexpr int BaseDpi = 96;

bool Failed = false;
int NoteError(Display* /*display*/, XErrorEvent* /*event*/) {
    Failed = true;
    return 0;
}

Window MakeOwnWindow(Display* display, TXWindow& out) {
    const int screen = DefaultScreen(display);
    const Window w =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, OwnWidth, OwnHeight, 0,
                            BlackPixel(display, screen), BlackPixel(display, screen));
    // An array rather than a literal, because XClassHint takes pointers to non-const char.
    char name[] = "lumigram-saver";
    XStoreName(display, w, name);
    XClassHint hint{name, name};
    XSetClassHint(display, w, &hint);
    out.DeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, w, &out.DeleteWindow, 1);
    XMapWindow(display, w);
    return w;
}

std::string Hex(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

} // namespace

void NoteErrors(Display* display) {
    // The round trip brings in the errors of earlier requests, so they cannot set the flag after
    // it is cleared below.
    XSync(display, False);
    XSetErrorHandler(NoteError);
    Failed = false;
}

bool WindowFailed() {
    return Failed;
}

bool ReadAttributes(Display* display, TXWindow& window) {
    // This call waits for the server's reply, so errors of requests made before it have arrived
    // when the flag is read.
    return XGetWindowAttributes(display, window.Id, &window.Attributes) != 0 && !Failed;
}

std::string FindWindow(Display* display, const TSaverOptions& options, TXWindow& out) {
    NoteErrors(display);
    switch (options.Target) {
    case TTarget::GivenWindow:
        out.Id = options.Window;
        break;
    case TTarget::Root:
        out.Id = DefaultRootWindow(display);
        break;
    case TTarget::OwnWindow:
        out.Id = MakeOwnWindow(display, out);
        break;
    }
    if (!ReadAttributes(display, out)) {
        return "no window " + Hex(out.Id) + " on the display";
    }
    if (!TXPage::Usable(out.Attributes)) {
        return "window " + Hex(out.Id) + " is not of 24-bit TrueColor";
    }
    // The window's own events only: selecting these on another client's
    // window is allowed, and how the show hears that it went away.
    XSelectInput(display, out.Id, StructureNotifyMask | ExposureMask);
    // XSelectInput has no reply; without this wait its error would come after the flag was read.
    XSync(display, False);
    return Failed ? "no window " + Hex(out.Id) + " on the display" : "";
}

int PageRatio(Display* display, const TSaverOptions& options) {
    if (options.Ratio != 0) {
        return options.Ratio;
    }
    const char* resources = XResourceManagerString(display);
    const char* dpi = resources != nullptr ? std::strstr(resources, "Xft.dpi:") : nullptr;
    if (dpi == nullptr) {
        return 1;
    }
    const double value = std::strtod(dpi + std::strlen("Xft.dpi:"), nullptr);
    // 144 dpi gives 1.5, rounded to 2; 120 gives 1.25, rounded to 1. Text that is no number reads
    // as 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(value / BaseDpi)), 1, 4);
}
