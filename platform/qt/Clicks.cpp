/*
 * Accepts the release in every case, but counts it as a click only for the left button inside the
 * control.
 */
#include "platform/Clicks.h"

#include <QMouseEvent>
#include <QWidget>

bool IsClickRelease(const QWidget& control, QMouseEvent& event) {
    event.accept();
    return event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
}
