// The X server's and the window manager's word on a window, read and written
// on Qt's own connection so that it keeps its order with Qt's requests.
#include "platform/X11Window.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef LUMIGRAM_HAVE_XCB
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
}

// Up to `count` 32-bit values of a property; fewer when it is shorter or absent.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t w, const char* name,
                                     xcb_atom_t type, std::uint32_t count) {
    std::vector<std::uint32_t> values;
    const xcb_atom_t atom = Atom(c, name);
    if (atom == XCB_ATOM_NONE) {
        return values;
    }
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, type, 0, count), nullptr);
    if (r != nullptr && r->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        values.assign(data, data + n);
    }
    std::free(r);
    return values;
}

xcb_window_t Root(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen != nullptr ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The Motif window manager hints: which fields are set, the functions the
// window manager allows, and the decorations it draws.
constexpr std::uint32_t MwmHintsFunctions = 1;
constexpr std::uint32_t MwmHintsDecorations = 2;
constexpr std::uint32_t MwmFuncResize = 0x02;
constexpr std::uint32_t MwmFuncMove = 0x04;
constexpr std::uint32_t MwmFuncMinimize = 0x08;
constexpr std::uint32_t MwmFuncMaximize = 0x10;
constexpr std::uint32_t MwmFuncClose = 0x20;
// Border, resize handles, title, menu and minimize button.
constexpr std::uint32_t MwmDecorFrame = 0x02 | 0x04 | 0x08 | 0x10 | 0x20;
constexpr std::uint32_t MwmDecorMaximize = 0x40;

} // namespace

bool X11Available() {
    return Connection() != nullptr;
}

bool X11WindowManagerRuns() {
    xcb_connection_t* c = Connection();
    return c == nullptr ||
           !Cardinals(c, Root(c), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1).empty();
}

std::optional<TFrameMargins> X11FrameExtents(WId window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || window == 0) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t> e =
        Cardinals(c, static_cast<xcb_window_t>(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (e.size() < 4) {
        return std::nullopt;
    }
    const auto side = [](std::uint32_t v) {
        return static_cast<int>(std::min<std::uint32_t>(v, 4096));
    };
    return TFrameMargins{side(e[0]), side(e[2]), side(e[1]), side(e[3])};
}

// Qt gives the window the maximize function only with the maximize button,
// and a window manager that honours the functions (XFCE's) then never
// maximizes it: the window starts maximized without the button, so the
// function is always allowed and only the button follows the state.
void X11WriteFrameHints(WId window, TX11MaximizeDecoration maximize) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || window == 0) {
        return;
    }
    const xcb_atom_t atom = Atom(c, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> hints{
        MwmHintsFunctions | MwmHintsDecorations,
        MwmFuncResize | MwmFuncMove | MwmFuncMinimize | MwmFuncMaximize | MwmFuncClose,
        MwmDecorFrame | (maximize == TX11MaximizeDecoration::Drawn ? MwmDecorMaximize : 0U), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(c);
}

void X11WriteEmptyState(WId window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr || window == 0) {
        return;
    }
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    // The window manager may have written a state since.
    if (state == XCB_ATOM_NONE ||
        !Cardinals(c, static_cast<xcb_window_t>(window), "_NET_WM_STATE", XCB_ATOM_ATOM, 1)
             .empty()) {
        return;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), state,
                        XCB_ATOM_ATOM, 32, 0, nullptr);
    xcb_flush(c);
}

TX11Change X11PropertyChange(const void* event, WId window) {
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || window == 0) {
        return TX11Change::Other;
    }
    const auto* p = static_cast<const xcb_property_notify_event_t*>(event);
    if (p->window != static_cast<xcb_window_t>(window)) {
        return TX11Change::Other;
    }
    static const xcb_atom_t state = Atom(Connection(), "_NET_WM_STATE");
    static const xcb_atom_t frame = Atom(Connection(), "_NET_FRAME_EXTENTS");
    if (p->atom == state && p->state == XCB_PROPERTY_DELETE) {
        return TX11Change::StateDeleted;
    }
    return p->atom == frame ? TX11Change::FrameChanged : TX11Change::Other;
}

#else

bool X11Available() {
    return false;
}
bool X11WindowManagerRuns() {
    return true;
}
std::optional<TFrameMargins> X11FrameExtents(WId /*window*/) {
    return std::nullopt;
}
void X11WriteFrameHints(WId /*window*/, TX11MaximizeDecoration /*maximize*/) {}
void X11WriteEmptyState(WId /*window*/) {}
TX11Change X11PropertyChange(const void* /*event*/, WId /*window*/) {
    return TX11Change::Other;
}

#endif
