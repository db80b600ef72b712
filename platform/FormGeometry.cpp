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

void TForm::SetLeft(int x) {
    if (x != Left()) {
        move(x, Top());
    }
}

void TForm::SetTop(int y) {
    if (y != Top()) {
        move(Left(), y);
    }
}

void TForm::SetWidth(int w) {
    RequestOuterSize(QSize(w, Height()));
}
void TForm::SetHeight(int h) {
    RequestOuterSize(QSize(Width(), h));
}

void TForm::RequestOuterSize(QSize outer) {
    if (outer == QSize(Width(), Height()) ||
        std::find(LastRequests.begin(), LastRequests.end(), outer) != LastRequests.end()) {
        return;
    }
    std::rotate(LastRequests.rbegin(), LastRequests.rbegin() + 1, LastRequests.rend());
    LastRequests.front() = outer;
    const QSize extra = FrameExtra();
    const QSize client(std::max(1, outer.width() - extra.width()),
                       std::max(1, outer.height() - extra.height()));
    Placing = isVisible();
    RequestedOuter = outer;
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
    if (Pending) {
        Posted = false;
        Invalidate();
    }
}

int TForm::ScreenWidth() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().width() : 0;
}

int TForm::ScreenHeight() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().height() : 0;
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
