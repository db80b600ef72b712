/*
 * Paints a panel with two nested bevels chosen by dynamic properties, and reports a click when the
 * mouse is released.
 */
#include "platform/Panel.h"

#include "platform/BevelEdge.h"
#include "platform/Clicks.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent) : TControlOf(parent) {
    // Mouse events end here, so the parent does not also act on a click on the panel.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    // An unset property reads as 0 and is raised to 1.
    const int width = qMax(1, property("bevelWidth").toInt());
    const QString outer = property("bevelOuter").toString();
    const QString inner = property("bevelInner").toString();
    QRect r = rect();
    DrawBevelEdge(p, r, outer.isEmpty() ? bvRaised : BevelCutByName(outer), width);
    // The inner bevel starts where the outer ends: width 2 turns 100 by 50 into 96 by 46.
    r.adjust(width, width, -width, -width);
    DrawBevelEdge(p, r, inner.isEmpty() ? bvNone : BevelCutByName(inner), width);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (IsClickRelease(*this, *event)) {
        emit clicked();
    }
}
