#pragma once

#include "canvas/Surface.h"
#include "canvas/Types.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

// The show's pixels for one X window: a surface the canvas draws on, whose
// rectangles are copied to the window as they change. Where the X server
// shares memory with this process the surface is that memory, so a copy is
// a request alone; elsewhere it is sent over the connection.
class TXPage {
  public:
    // The window's visual must be 24-bit TrueColor with the bytes of the
    // canvas's pixels (see Usable); Ready() says whether memory was found.
    TXPage(Display* display, Window window, const XWindowAttributes& attributes);
    ~TXPage();
    TXPage(const TXPage&) = delete;
    TXPage& operator=(const TXPage&) = delete;

    [[nodiscard]] static bool Usable(const XWindowAttributes& attributes);
    [[nodiscard]] bool Ready() const { return Image != nullptr; }
    [[nodiscard]] bool Shared() const { return SharedMemory; }
    [[nodiscard]] TSurface Surface() const;

    // Copies device rectangle `r` of the surface to the window. The caller
    // syncs before drawing on the surface again (XSync), so the server has
    // read shared memory by then.
    void Put(const TRect& r);

  private:
    bool AttachShared(const XWindowAttributes& a);
    void MakePlain(const XWindowAttributes& a);

    Display* Dpy;
    Window Win;
    GC Gc = nullptr;
    XImage* Image = nullptr;
    XShmSegmentInfo Segment{};
    bool SharedMemory = false;
    void* Plain = nullptr;
};
