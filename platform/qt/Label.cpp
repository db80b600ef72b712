/*
 * A label that reports a click on the release rather than the press, and draws the focus mark over
 * its usual contents.
 */
#include "platform/Label.h"

#include "platform/Clicks.h"
#include "platform/Focus.h"

#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : TControlOf(parent) {
    // Keeps mouse events on the label from going on to its parent.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (IsClickRelease(*this, *event)) {
        emit clicked();
    }
}

void TLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter p(this);
    DrawFocusMark(p, *this);
}
