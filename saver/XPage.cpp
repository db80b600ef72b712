/*
 * Holds a window's picture as 32-bit pixels in this process and copies rectangles of it to the
 * window. The constructor tries memory shared with the X server first and falls back to plain
 * memory, sent through the connection. Surface gives the pixels to draw into, and Put then shows
 * what changed. If neither image could be made, Surface is empty and Put must not be called.
 */
#include "XPage.h"

#include "canvas/PageMemory.h"

#include <X11/Xutil.h>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// Set while a request whose failure is expected is checked (an attach of
// shared memory the server cannot reach, as over a network).
bool AttachFailed = false;
int NoteAttachFault(Display* /*display*/, XErrorEvent* /*event*/) {
    AttachFailed = true;
    return 0;
}

int HostByteOrder() {
    return std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
}

} // namespace

// Surface hands the pixels out as 32-bit values, so only visuals with red, green and blue in the
// bytes of 0xRRGGBB will do.
bool TXPage::Usable(const XWindowAttributes& a) {
    const Visual* v = a.visual;
    return (a.depth == 24 || a.depth == 32) && v != nullptr && v->red_mask == 0xff0000 &&
           v->green_mask == 0xff00 && v->blue_mask == 0xff;
}

TXPage::TXPage(Display* display, Window window, const XWindowAttributes& attributes)
    : Dpy(display), Win(window) {
    Gc = XCreateGC(Dpy, Win, 0, nullptr);
    if (!AttachShared(attributes)) {
        MakePlain(attributes);
    }
}

TXPage::~TXPage() {
    if (Image != nullptr) {
        Image->data = nullptr; // ours, freed below
        XDestroyImage(Image);
    }
    if (SharedMemory) {
        XShmDetach(Dpy, &Segment);
        // Waits until the server has handled the detach before the memory is unmapped here.
        XSync(Dpy, False);
        shmdt(Segment.shmaddr);
    }
    FreePageMemory(Plain);
    if (Gc != nullptr) {
        XFreeGC(Dpy, Gc);
    }
}

bool TXPage::AttachShared(const XWindowAttributes& a) {
    if (XShmQueryExtension(Dpy) == False) {
        return false;
    }
    // Made without data because the segment's size depends on the line length that Xlib chooses.
    XImage* image =
        XShmCreateImage(Dpy, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &Segment,
                        static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    if (image == nullptr) {
        return false;
    }
    const auto bytes =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    Segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* at = Segment.shmid < 0 ? nullptr : shmat(Segment.shmid, nullptr, 0);
    // shmat fails with (void*)-1.
    if (at == nullptr || reinterpret_cast<std::intptr_t>(at) == -1) {
        // A System V segment outlives its process unless removed, so one that could not be mapped
        // is removed at once.
        if (Segment.shmid >= 0) {
            shmctl(Segment.shmid, IPC_RMID, nullptr);
        }
        XDestroyImage(image);
        return false;
    }
    Segment.shmaddr = static_cast<char*>(at);
    Segment.readOnly = False;
    image->data = Segment.shmaddr;
    // Flushes out errors of earlier requests, so that they reach the usual handler and are not
    // taken for a failed attach.
    XSync(Dpy, False);
    AttachFailed = false;
    XErrorHandler previous = XSetErrorHandler(NoteAttachFault);
    XShmAttach(Dpy, &Segment);
    // Errors arrive asynchronously; without this wait the old handler would be back before a
    // refused attach was reported.
    XSync(Dpy, False);
    XSetErrorHandler(previous);
    // Removed now, the segment goes with the last process that holds it,
    // however this one ends.
    shmctl(Segment.shmid, IPC_RMID, nullptr);
    if (AttachFailed) {
        shmdt(Segment.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    Image = image;
    SharedMemory = true;
    return true;
}

void TXPage::MakePlain(const XWindowAttributes& a) {
    // Four bytes a pixel with no padding: 1920 by 1080 gives a stride of 7680 and 8,294,400 bytes.
    const std::size_t stride = static_cast<std::size_t>(a.width) * 4;
    Plain = AllocatePageMemory(stride * static_cast<std::size_t>(a.height));
    if (Plain == nullptr) {
        return;
    }
    Image = XCreateImage(Dpy, a.visual, static_cast<unsigned>(a.depth), ZPixmap, 0,
                         static_cast<char*>(Plain), static_cast<unsigned>(a.width),
                         static_cast<unsigned>(a.height), 32, static_cast<int>(stride));
    if (Image != nullptr) {
        // The pixels are in this machine's order; Xlib turns them round for
        // a server of the other.
        Image->byte_order = HostByteOrder();
    }
}

TSurface TXPage::Surface() const {
    if (Image == nullptr) {
        return {};
    }
    // The surface's stride counts pixels, not bytes: 7680 / 4 is 1920.
    return {reinterpret_cast<std::uint32_t*>(Image->data), Image->width, Image->height,
            Image->bytes_per_line / 4};
}

// Right and Bottom are exclusive, and the rectangle lands at the same place in the window. It must
// not be reversed, as a negative size would wrap to a huge unsigned one.
void TXPage::Put(const TRect& r) {
    const auto w = static_cast<unsigned>(r.Right - r.Left);
    const auto h = static_cast<unsigned>(r.Bottom - r.Top);
    if (SharedMemory) {
        XShmPutImage(Dpy, Win, Gc, Image, r.Left, r.Top, r.Left, r.Top, w, h, False);
    } else {
        XPutImage(Dpy, Win, Gc, Image, r.Left, r.Top, r.Left, r.Top, w, h);
    }
}
