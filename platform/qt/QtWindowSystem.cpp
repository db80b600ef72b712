// The window system that the placement talks to, on Qt and, where it can be
// asked directly, the X server.
#include "platform/QtWindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#ifdef LUMIGRAM_HAVE_XCB
#include <xcb/xcb.h>
#endif

// The timers are single-shot, and each passes its own identity to TimerExpired. The lambdas hold
// this, so the object must stay at its address while the timers live.
TQtWindowSystem::TQtWindowSystem(QWidget& window, THandlers handlers)
    : Window(window), Handlers(std::move(handlers)) {
    for (int i = 0; i < PlacementTimerCount; ++i) {
        const auto timer = static_cast<TPlacementTimer>(i);
        QTimer& t = Timer(timer);
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, &t, [this, timer] { Handlers.TimerExpired(timer); });
    }
    // NowMs counts from here, so its values only make sense relative to each other.
    Clock.start();
}

QTimer& TQtWindowSystem::Timer(TPlacementTimer timer) {
    return Timers.at(static_cast<std::size_t>(timer));
}

TWindowState TQtWindowSystem::State() const {
    const Qt::WindowStates s = Window.windowState();
    // Qt's states are flags that can be combined: a maximized window that is minimized carries
    // both, and must report wsMinimized. Full screen counts as maximized.
    if (s.testFlag(Qt::WindowMinimized)) {
        return wsMinimized;
    }
    if (s.testFlag(Qt::WindowMaximized) || s.testFlag(Qt::WindowFullScreen)) {
        return wsMaximized;
    }
    return wsNormal;
}

bool TQtWindowSystem::Visible() const {
    return Window.isVisible();
}

TPoint TQtWindowSystem::ClientPos() const {
    // geometry() leaves the window frame out, whereas pos() would give the frame's corner.
    const QPoint p = Window.geometry().topLeft();
    return {p.x(), p.y()};
}

TSize TQtWindowSystem::ClientSize() const {
    return {Window.width(), Window.height()};
}

// Read from the platform window each time: the widget's cached frame strut
// lags behind a change of state (leaving full screen gives the frame back
// only later), and a size request computed from it would miss its target.
TFrameMargins TQtWindowSystem::Frame() const {
    const QWindow* w = Window.windowHandle();
    // There is no platform window until the widget has been created natively.
    if (w == nullptr) {
        return {};
    }
    const QMargins m = w->frameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

// Asks the X server itself, because a button pressed on the title bar goes to the window manager
// and Qt never sees it. The call waits for the server's reply; where the server cannot be asked
// the answer is false.
bool TQtWindowSystem::PointerButtonHeld() const {
#ifdef LUMIGRAM_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Unlike winId(), this does not create a native window as a side effect; it returns 0 when
    // there is none.
    const WId id = Window.internalWinId();
    if (x11 != nullptr && x11->connection() != nullptr && id != 0) {
        xcb_connection_t* c = x11->connection();
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(
            c, xcb_query_pointer(c, static_cast<xcb_window_t>(id)), nullptr);
        if (r != nullptr) {
            const bool held =
                (r->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
            // The caller owns an xcb reply and releases it with free.
            std::free(r);
            return held;
        }
    }
#endif
    return false;
}

TSize TQtWindowSystem::ClientSizeOnScreen() const {
#ifdef LUMIGRAM_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const WId id = Window.internalWinId();
    if (x11 != nullptr && x11->connection() != nullptr && id != 0) {
        xcb_connection_t* c = x11->connection();
        xcb_get_geometry_reply_t* r =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(id)), nullptr);
        if (r != nullptr) {
            // The server counts device pixels, Qt logical ones: 1500 at a ratio of 1.5 becomes
            // 1000.
            const qreal ratio = Window.devicePixelRatioF();
            const TSize s{qRound(r->width / ratio), qRound(r->height / ratio)};
            std::free(r);
            return s;
        }
    }
#endif
    // Without an answer from the server, Qt's own idea of the size has to do.
    return ClientSize();
}

std::int64_t TQtWindowSystem::NowMs() const {
    return Clock.elapsed();
}

void TQtWindowSystem::Resize(TSize client) {
    Window.resize(client.Width, client.Height);
}

void TQtWindowSystem::Move(TPoint client) {
    // move() would place the frame's corner, so the client corner is set through the geometry,
    // with the size kept.
    Window.setGeometry(QRect(QPoint(client.X, client.Y), Window.size()));
}

void TQtWindowSystem::StartTimer(TPlacementTimer timer, int ms) {
    // Starting a timer that is already running restarts its wait.
    Timer(timer).start(ms);
}

void TQtWindowSystem::StopTimer(TPlacementTimer timer) {
    Timer(timer).stop();
}
