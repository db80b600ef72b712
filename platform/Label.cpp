/*
 * Accepts each mouse press so that the matching release comes here too, where IsClickRelease
 * decides whether to emit clicked().
 */
#include "Label.h"

#include "Clicks.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* parent) : TControlOf(parent) {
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
