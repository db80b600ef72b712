/*
 * Draws a cross over the page for keyboard users, moves it with the arrow keys and, on a press
 * key, hands its point to the form. Cross keeps positions in the coordinates of the parent form,
 * so drawing and repainting subtract x() and y(). A change to the cross goes between two
 * UpdateCross calls: the first marks the old spot for repaint, the second the new one.
 */
#include "platform/PageControl.h"

#include "platform/Focus.h"
#include "platform/Form.h"

#include <QKeyEvent>
#include <QPainter>
#include <optional>

namespace {

// Shift is left out of the test on purpose: keyPressEvent reads it to pick the longer stride.
std::optional<TArrow> ArrowOf(const QKeyEvent& event) {
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_Left:
        return TArrow::Left;
    case Qt::Key_Right:
        return TArrow::Right;
    case Qt::Key_Up:
        return TArrow::Up;
    case Qt::Key_Down:
        return TArrow::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

TPageControl::TPageControl(TForm* form) : QWidget(form), Form(form) {
    setObjectName(QStringLiteral("page"));
    setAccessibleName(QStringLiteral("Page"));
    // Tab reaches it; a click never gives it the focus, as with every control.
    setFocusPolicy(Qt::TabFocus);
    setGeometry(0, 0, 0, 0);
}

// The first UpdateCross must run before setGeometry, because CrossArea converts the old spot with
// the widget's current position.
void TPageControl::Fit(const TRect& page) {
    UpdateCross();
    setGeometry(page.Left, page.Top, page.Right - page.Left, page.Bottom - page.Top);
    Cross.Fit(page);
    UpdateCross();
}

// With the cross off the page nothing is emitted and the form hears nothing.
void TPageControl::Press() {
    if (!Cross.OnPage()) {
        return;
    }
    emit pressed();
    Form->PressPage(Cross.At());
}

// A page the keyboard can no longer reach (a panel covers it, the window
// shrank) lets the arrows walk the focus on, off it.
void TPageControl::keyPressEvent(QKeyEvent* event) {
    const std::optional<TArrow> arrow = ArrowOf(*event);
    if (arrow && KeyboardReachable(*this, *window())) {
        UpdateCross();
        const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
        Cross.Move(*arrow, shift ? TCrossStride::Ten : TCrossStride::Pixel);
        UpdateCross();
        return;
    }
    if (PressesControl(*event, *this)) {
        Press();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Right and Bottom are exclusive, so a plain difference is the size: covering 120 to 143 in a page
// at x 100 gives left 20, width 23.
QRect TPageControl::CrossArea() const {
    const TRect r = Cross.Covers();
    return {r.Left - x(), r.Top - y(), r.Right - r.Left, r.Bottom - r.Top};
}

void TPageControl::UpdateCross() {
    if (Cross.OnPage()) {
        update(CrossArea());
    }
}

// Black arms on a white outline show on any page colour.
void TPageControl::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QPainter p(this);
    DrawFocusMark(p, *this);
    if (!Cross.OnPage()) {
        return;
    }
    p.setClipRect(CrossArea());
    const int a = TCrosshair::Arm;
    const int cx = Cross.At().X - x();
    const int cy = Cross.At().Y - y();
    // The white bars reach one pixel past the black ones on all sides. With an arm of 10, white is
    // 23 by 3 and black 21 by 1; black goes last or white would hide it.
    p.fillRect(cx - a - 1, cy - 1, 2 * a + 3, 3, Qt::white);
    p.fillRect(cx - 1, cy - a - 1, 3, 2 * a + 3, Qt::white);
    p.fillRect(cx - a, cy, 2 * a + 1, 1, Qt::black);
    p.fillRect(cx, cy - a, 1, 2 * a + 1, Qt::black);
}

// The whole widget is repainted, since paintEvent draws nothing without the focus.
void TPageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TPageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
