// Keyboard focus: the focus mark, and the order
// in which Tab walks the controls.
#include "platform/Focus.h"

#include "platform/core/ReadingOrder.h"

#include <QPainter>
#include <QWidget>

void DrawFocusMark(QPainter& p, const QWidget& control) {
    if (!control.hasFocus()) {
        return;
    }
    // drawRect reaches one pixel past the width and height it is given, so the 3 leaves the same
    // two-pixel margin as the 2: on a 20-pixel-wide control the lines fall at x = 2 and x = 17.
    const QRect ring = control.rect().adjusted(2, 2, -3, -3);
    if (ring.width() < 2 || ring.height() < 2) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0));
    p.drawRect(ring);
    // Black dots over solid white keep the mark visible on both light and dark controls.
    p.setPen(QPen(Qt::black, 0, Qt::DotLine));
    p.drawRect(ring);
    p.restore();
}

bool KeyboardReachable(const QWidget& control, const QWidget& window) {
    if (!control.isVisible() || control.focusPolicy() == Qt::NoFocus || !control.isEnabled()) {
        return false;
    }
    const QPoint centre = control.mapTo(&window, control.rect().center());
    if (!window.rect().contains(centre)) {
        return false;
    }
    // Only the centre is tested. A child of the control found there counts as the control; a
    // sibling lying over it makes it unreachable.
    const QWidget* hit = window.childAt(centre);
    return hit == &control || control.isAncestorOf(hit);
}

std::vector<QWidget*> ReadingOrder(const std::vector<QWidget*>& controls, const QWidget& window) {
    return ReadingOrder(controls, [&window](const QWidget& w) {
        const QPoint at = w.mapTo(&window, QPoint(0, 0));
        return TRect{at.x(), at.y(), at.x() + w.width(), at.y() + w.height()};
    });
}
