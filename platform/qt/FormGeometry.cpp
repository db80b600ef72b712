// The window's outer geometry and state, and our requests to change them.
#include "platform/Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#ifdef LUMIGRAM_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// How long a size request of ours counts as pending, its target kept for the
// request of the other side, before we give up waiting for the window manager.
constexpr int PlacementTimeoutMs = 300;

// How long after our requests are answered the window manager may still change
// the frame they were computed with. Checked only then, so a window the user
// moves later stays where it is put.
constexpr int FrameCheckDelayMs = 200;
constexpr int FrameChecks = 4;

constexpr int MaxPositionFixes = 3;

constexpr int MaxSettledFixes = 2;

} // namespace

TWindowState TForm::WindowState() const {
    const Qt::WindowStates s = windowState();
    if (s.testFlag(Qt::WindowMinimized)) {
        return wsMinimized;
    }
    if (s.testFlag(Qt::WindowMaximized) || s.testFlag(Qt::WindowFullScreen)) {
        return wsMaximized;
    }
    return wsNormal;
}

// Read from the platform window each time: the widget's cached frame strut
// lags behind a change of state (leaving full screen gives the frame back
// only later), and a size request computed from it would miss its target.
QMargins TForm::FrameMargins() const {
    const QWindow* w = windowHandle();
    return w != nullptr ? w->frameMargins() : QMargins();
}

QSize TForm::FrameExtra() const {
    const QMargins m = FrameMargins();
    return {std::max(0, m.left() + m.right()), std::max(0, m.top() + m.bottom())};
}

int TForm::Left() const {
    return geometry().x() - FrameMargins().left();
}
int TForm::Top() const {
    return geometry().y() - FrameMargins().top();
}
int TForm::Width() const {
    return width() + FrameExtra().width();
}
int TForm::Height() const {
    return height() + FrameExtra().height();
}

// Left and top, like width and height, are asked for one after the other
// while the window system answers later, so each keeps the other's target.
void TForm::SetLeft(int x) {
    QPoint target = TargetPos();
    target.setX(x);
    MoveTo(target);
}

void TForm::SetTop(int y) {
    QPoint target = TargetPos();
    target.setY(y);
    MoveTo(target);
}

QPoint TForm::TargetPos() const {
    return PositionRequested ? RequestedPos : QPoint(Left(), Top());
}

void TForm::MoveTo(QPoint outer) {
    RequestedPos = outer;
    PositionRequested = true;
    if (outer != QPoint(Left(), Top()) && !OutsideResize) {
        PlaceFrameAt(outer);
    }
    ArmFrameCheck();
}

// A busy window manager can take a while; look a few times.
void TForm::ArmFrameCheck() {
    FrameChecksLeft = FrameChecks;
    FrameCheck.start(FrameCheckDelayMs);
}

// Places the client area by the frame the platform window reports now:
// QWidget::move goes by a cached frame that can still be the previous state's.
void TForm::PlaceFrameAt(QPoint outer) {
    const QMargins m = FrameMargins();
    setGeometry(QRect(outer + QPoint(m.left(), m.top()), size()));
}

// Width and height are asked for one after the other while the window system
// answers later, so each keeps the other's pending target.
void TForm::SetWidth(int w) {
    RequestOuterSize(QSize(w, TargetOuter().height()));
}
void TForm::SetHeight(int h) {
    RequestOuterSize(QSize(TargetOuter().width(), h));
}

QSize TForm::TargetOuter() const {
    return Placing ? RequestedOuter : QSize(Width(), Height());
}

void TForm::RequestOuterSize(QSize outer) {
    const QSize extra = FrameExtra();
    const QSize client(std::max(1, outer.width() - extra.width()),
                       std::max(1, outer.height() - extra.height()));
    RequestedOuter = outer;
    RequestExtra = extra;
    if (OutsideResize || client == size() ||
        std::find(LastRequests.begin(), LastRequests.end(), client) != LastRequests.end()) {
        return;
    }
    std::rotate(LastRequests.rbegin(), LastRequests.rbegin() + 1, LastRequests.rend());
    LastRequests.front() = client;
    RequestedClient = client;
    Placing = isVisible();
    if (Placing) {
        PlacementTimeout.start(PlacementTimeoutMs);
        BeginSettle();
    }
    ResizeOwn(client);
}

void TForm::ResizeOwn(QSize client) {
    OwnResize = true;
    resize(client);
    OwnResize = false;
}

void TForm::EndPlacement() {
    if (!Placing) {
        return;
    }
    Placing = false;
    PlacementTimeout.stop();
    ArmFrameCheck();
}

void TForm::BeginSettle() {
    Unsettled = true;
    if (!SettleClock.isValid()) {
        SettleClock.start();
    }
    const qint64 left = SettleMaxMs - SettleClock.elapsed();
    SettleTimer.start(static_cast<int>(std::clamp<qint64>(left, 0, SettleQuietMs)));
}

bool TForm::SettleOverdue() const {
    return SettleClock.isValid() && SettleClock.elapsed() >= SettleMaxMs;
}

void TForm::EndSettle() {
    if (SettleOverdue()) {
        // Held as long as it may be: paint the size there is, then ask for
        // the one it should settle at, which starts a hold of its own.
        EndHold();
        (void)FixSettledSize();
        return;
    }
    if (FixSettledSize()) {
        // The answer to our own request belongs to the same hold: the clock
        // goes on, so re-requests cannot put the paint off.
        BeginSettle();
        return;
    }
    EndHold();
}

void TForm::EndHold() {
    Unsettled = false;
    SettleClock.invalidate();
    ProcessPendingPaint();
}

// In the normal state the window should have settled at the size the layout
// asked for. When it has not (the user dragged the frame, or the window
// manager ignored a request without telling Qt, whose size then differs from
// the window's real one), ask once more, a bounded number of times; after
// that take the real size, so the page covers the whole client area.
// Returns whether it asked for a change, whose answer the hold waits for.
bool TForm::FixSettledSize() {
    if (WindowState() != wsNormal || !RequestedOuter.isValid() || !isVisible()) {
        return false;
    }
    const QSize extra = FrameExtra();
    const QSize target(std::max(1, RequestedOuter.width() - extra.width()),
                       std::max(1, RequestedOuter.height() - extra.height()));
    const QSize real = ClientSizeOnScreen();
    if (real == target && size() == target) {
        SettledFixes = 0;
        // The place asked for while the size was changing from outside.
        if (PositionRequested && QPoint(Left(), Top()) != RequestedPos &&
            PositionFixes < MaxPositionFixes) {
            ++PositionFixes;
            PlaceFrameAt(RequestedPos);
        }
        return false;
    }
    if (PointerButtonHeld()) {
        // Most likely a drag of the frame still going on, during which the
        // window manager ignores us: look again later, asking for nothing.
        SettleTimer.start(SettleQuietMs);
        return false;
    }
    if (SettledFixes < MaxSettledFixes) {
        ++SettledFixes;
        LastRequests.fill(QSize());
        if (size() == target) {
            // Qt believes the target already and would not ask for it: take
            // the real size first; the layout that follows asks again.
            ResizeOwn(real);
        } else {
            RequestOuterSize(RequestedOuter);
        }
        return true;
    }
    if (real != size()) {
        ResizeOwn(real);
        return true;
    }
    return false;
}

bool TForm::PointerButtonHeld() const {
#ifdef LUMIGRAM_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const WId id = internalWinId();
    if (x11 != nullptr && x11->connection() != nullptr && id != 0) {
        xcb_connection_t* c = x11->connection();
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(
            c, xcb_query_pointer(c, static_cast<xcb_window_t>(id)), nullptr);
        if (r != nullptr) {
            const bool held =
                (r->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
            std::free(r);
            return held;
        }
    }
#endif
    return false;
}

QSize TForm::ClientSizeOnScreen() const {
#ifdef LUMIGRAM_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const WId id = internalWinId();
    if (x11 != nullptr && x11->connection() != nullptr && id != 0) {
        xcb_connection_t* c = x11->connection();
        xcb_get_geometry_reply_t* r =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(id)), nullptr);
        if (r != nullptr) {
            const qreal ratio = devicePixelRatioF();
            const QSize s(qRound(r->width / ratio), qRound(r->height / ratio));
            std::free(r);
            return s;
        }
    }
#endif
    return size();
}

// A window manager may change the frame after our requests (a restored window
// gets its borders back, with no resize of its own), so a size or a place
// computed with the old frame misses: ask again with the frame it has now, a
// bounded number of times, so one that will not comply cannot start a loop.
void TForm::CheckFrame() {
    if (--FrameChecksLeft > 0) {
        FrameCheck.start(FrameCheckDelayMs);
    }
    if (WindowState() != wsNormal) {
        return;
    }
    if (RequestedOuter.isValid() && FrameExtra() != RequestExtra) {
        RequestOuterSize(RequestedOuter);
    }
    if (PositionRequested && QPoint(Left(), Top()) != RequestedPos &&
        PositionFixes < MaxPositionFixes) {
        ++PositionFixes;
        PlaceFrameAt(RequestedPos);
    }
}

// The monitor the window is on, in virtual-desktop pixels.
QRect TForm::ScreenRect() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry() : QRect();
}

int TForm::ScreenLeft() const {
    return ScreenRect().x();
}

int TForm::ScreenTop() const {
    return ScreenRect().y();
}

int TForm::ScreenWidth() const {
    return ScreenRect().width();
}

int TForm::ScreenHeight() const {
    return ScreenRect().height();
}

bool TForm::HasMaximizeButton() const {
    return windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

void TForm::AddMaximizeButton() {
    if (HasMaximizeButton()) {
        return;
    }
    // QWidget::setWindowFlag on a visible window goes through setParent: the
    // window is unmapped and mapped again, and the window manager rebuilds its
    // frame. The native window takes the hint as it stands.
    const Qt::WindowFlags flags = windowFlags() | Qt::WindowMaximizeButtonHint;
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
    }
}
