// The window's outer geometry and state, and our requests to change them.
#include "Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// How long a size request of ours may hold back painting before we give up
// waiting for the window manager.
constexpr int PlacementTimeoutMs = 300;

// How long after our requests are answered the window manager may still change
// the frame they were computed with. Checked only then, so a window the user
// moves later stays where it is put.
constexpr int FrameCheckDelayMs = 200;
constexpr int FrameChecks = 4;

constexpr int MaxPositionFixes = 3;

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
    if (outer != QPoint(Left(), Top())) {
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
    if (client == size() ||
        std::find(LastRequests.begin(), LastRequests.end(), client) != LastRequests.end()) {
        return;
    }
    std::rotate(LastRequests.rbegin(), LastRequests.rbegin() + 1, LastRequests.rend());
    LastRequests.front() = client;
    RequestedClient = client;
    Placing = isVisible();
    if (Placing) {
        PlacementTimeout.start(PlacementTimeoutMs);
    }
    resize(client);
}

void TForm::EndPlacement() {
    if (!Placing) {
        return;
    }
    Placing = false;
    PlacementTimeout.stop();
    ArmFrameCheck();
    // A paint held back meanwhile runs now (a queued cycle, if any, runs it).
    if (Pending) {
        Invalidate();
    }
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
    const bool visible = isVisible();
    const Qt::WindowStates state = windowState();
    // Changing the flags of a visible window hides it; show it again as it was.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    if (visible) {
        setWindowState(state);
        show();
    }
}
