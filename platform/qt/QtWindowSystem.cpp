// The window system that the placement talks to, on Qt and, where it can be
// asked directly, the X server.
#include "platform/QtWindowSystem.h"

#include "platform/X11Window.h"
#include "platform/core/DeviceScale.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <utility>

#ifdef LUMIGRAM_HAVE_XCB
#include <xcb/xcb.h>
#endif

TQtWindowSystem::TQtWindowSystem(QWidget& window, THandlers handlers)
    : Window(window), Handlers(std::move(handlers)) {
    for (int i = 0; i < PlacementTimerCount; ++i) {
        const auto timer = static_cast<TPlacementTimer>(i);
        QTimer& t = Timer(timer);
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, &t, [this, timer] { Handlers.TimerExpired(timer); });
    }
    Clock.start();
    WatchProperties();
}

TQtWindowSystem::~TQtWindowSystem() = default;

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

// Read each time: the widget's cached frame strut, and the platform window's
// margins too, lag behind a change of state (leaving full screen gives the
// frame back only later), and a size request computed from them would miss
// its target. Under X11 the window manager says what its frame is now. Where
// it says nothing (XWayland's), the toolkit's margins are those of the frame
// window, a compositor's shadow included, and the layout would cut off the
// control column by the shadow's width: no frame is the safe reading there.
TFrameMargins TQtWindowSystem::Frame() const {
    if (X11Available()) {
        return X11FrameExtents(Window.internalWinId()).value_or(TFrameMargins{});
    }
    const QWindow* w = Window.windowHandle();
    if (w == nullptr) {
        return {};
    }
    const QMargins m = w->frameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

// At the ratio of the screen the window is on, as the page is made.
TSize TQtWindowSystem::LargestClient() const {
    const QScreen* shown = Window.screen();
    const int side =
        LargestClientSide(DeviceScaleFor(shown != nullptr ? shown->devicePixelRatio() : 1.0));
    return {side, side};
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

TWindowManager TQtWindowSystem::Manager() const {
    return X11WindowManagerRuns() ? TWindowManager::Running : TWindowManager::None;
}

QRect TQtWindowSystem::WorkArea() const {
    const QScreen* s =
        Window.screen() != nullptr ? Window.screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->availableGeometry() : QRect();
}

TPoint TQtWindowSystem::WorkAreaPos() const {
    const QRect r = WorkArea();
    return {r.x(), r.y()};
}

TSize TQtWindowSystem::WorkAreaSize() const {
    const QRect r = WorkArea();
    return {r.width(), r.height()};
}

void TQtWindowSystem::RequestState(TWindowState state) {
    const Qt::WindowStates keep = Window.windowState() & Qt::WindowActive;
    switch (state) {
    case wsNormal:
        Window.setWindowState(keep);
        break;
    case wsMinimized:
        Window.setWindowState(keep | Qt::WindowMinimized);
        break;
    case wsMaximized:
        Window.setWindowState(keep | Qt::WindowMaximized);
        break;
    }
}

// Through the platform window: the widget's own geometry calls would take it
// out of the maximized state.
void TQtWindowSystem::Fill(TPoint client, TSize size) {
    if (QWindow* w = Window.windowHandle()) {
        w->setGeometry(client.X, client.Y, size.Width, size.Height);
    }
}

void TQtWindowSystem::WriteFrameHints(TMaximizeButton button) {
    X11WriteFrameHints(Window.internalWinId(), button == TMaximizeButton::Shown
                                                   ? TX11MaximizeDecoration::Drawn
                                                   : TX11MaximizeDecoration::Left);
}

namespace {

// What Qt passes over: a _NET_WM_STATE that the window manager deletes
// instead of emptying (fvwm3 does at a restore), after which Qt goes on
// believing the old state and later misses the next maximize as no change,
// and a frame that changes after the size did.
class TPropertyWatch final : public QAbstractNativeEventFilter {
  public:
    TPropertyWatch(const QWidget& window, std::function<void(TX11Change)> seen)
        : Window(window), Seen(std::move(seen)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type == "xcb_generic_event_t") {
            const TX11Change change = X11PropertyChange(message, Window.internalWinId());
            if (change != TX11Change::Other) {
                Seen(change);
            }
        }
        return false;
    }

  private:
    const QWidget& Window;
    std::function<void(TX11Change)> Seen;
};

} // namespace

// Handled after the event: the toolkit is in the middle of its own handling.
void TQtWindowSystem::WatchProperties() {
    if (!X11Available()) {
        return;
    }
    PropertyTimer.setSingleShot(true);
    QObject::connect(&PropertyTimer, &QTimer::timeout, &PropertyTimer, [this] {
        if (std::exchange(StateDeleted, false)) {
            X11WriteEmptyState(Window.internalWinId());
        }
        if (std::exchange(FrameChanged, false)) {
            Handlers.FrameChanged();
        }
    });
    PropertyWatch = std::make_unique<TPropertyWatch>(Window, [this](TX11Change change) {
        (change == TX11Change::StateDeleted ? StateDeleted : FrameChanged) = true;
        PropertyTimer.start(0);
    });
    qGuiApp->installNativeEventFilter(PropertyWatch.get());
}
