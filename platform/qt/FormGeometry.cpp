// The window's outer geometry and state, our requests to change them, the
// monitor it is on and its maximize button.
#include "platform/Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

TWindowState TForm::WindowState() const {
    return Placement.State();
}

int TForm::Left() const {
    return Placement.Left();
}
int TForm::Top() const {
    return Placement.Top();
}
int TForm::Width() const {
    return Placement.Width();
}
int TForm::Height() const {
    return Placement.Height();
}

void TForm::SetLeft(int x) {
    Placement.SetLeft(x);
}
void TForm::SetTop(int y) {
    Placement.SetTop(y);
}
void TForm::SetWidth(int w) {
    Placement.SetWidth(w);
}
void TForm::SetHeight(int h) {
    Placement.SetHeight(h);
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
    WindowSystem.WriteFrameHints(TMaximizeButton::Shown);
}
