#include "platform/PageControl.h"

#include "platform/Focus.h"
#include "platform/Form.h"

#include <QPainter>

TPageControl::TPageControl(TForm* form) : QWidget(form), Form(form) {
    setObjectName(QStringLiteral("page"));
    setAccessibleName(QStringLiteral("Page"));
    // Tab reaches it; a click never gives it the focus, as with every control.
    setFocusPolicy(Qt::TabFocus);
    setGeometry(0, 0, 0, 0);
}

void TPageControl::Place(const TRect& page) {
    setGeometry(page.Left, page.Top, page.Right - page.Left, page.Bottom - page.Top);
}

void TPageControl::Pressed(TPoint at) {
    emit pressed();
    Form->PressPage(at);
}

QRect TPageControl::CrossArea() const {
    const TRect r = Crosshair().Covers();
    return {r.Left - x(), r.Top - y(), r.Right - r.Left, r.Bottom - r.Top};
}

void TPageControl::UpdateCross() {
    if (Crosshair().OnPage()) {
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
    if (!Crosshair().OnPage()) {
        return;
    }
    p.setClipRect(CrossArea());
    const int a = TCrosshair::Arm;
    const int cx = Crosshair().At().X - x();
    const int cy = Crosshair().At().Y - y();
    p.fillRect(cx - a - 1, cy - 1, 2 * a + 3, 3, Qt::white);
    p.fillRect(cx - 1, cy - a - 1, 3, 2 * a + 3, Qt::white);
    p.fillRect(cx - a, cy, 2 * a + 1, 1, Qt::black);
    p.fillRect(cx, cy - a, 1, 2 * a + 1, Qt::black);
}

void TPageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TPageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
