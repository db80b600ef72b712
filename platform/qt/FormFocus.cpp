// The form's keyboard focus: the order in which Tab and the arrows walk the
// controls, and where the focus goes when its control disappears.
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/core/FocusOrder.h"

#include <QKeyEvent>
#include <algorithm>

void TForm::SetFocusAreas(std::vector<QWidget*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<QWidget*> TForm::FocusOrder() const {
    std::vector<const QWidget*> areas(FocusAreas.begin(), FocusAreas.end());
    areas.push_back(this);
    std::vector<QWidget*> reachable;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (KeyboardReachable(*w, *this)) {
            reachable.push_back(w);
        }
    }
    return ::FocusOrder(
        areas, reachable,
        [](const QWidget& area, const QWidget& w) { return area.isAncestorOf(&w); },
        [this](const QWidget& w) {
            const QPoint at = w.mapTo(this, QPoint(0, 0));
            return TRect{at.x(), at.y(), at.x() + w.width(), at.y() + w.height()};
        });
}

// Also runs when the control with the focus is hidden: the focus then goes to
// the first (or last) control that can be reached, or back to the form.
bool TForm::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = FocusOrder();
    if (order.empty()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const TFocusStep step = next ? TFocusStep::Next : TFocusStep::Previous;
    FocusStepTarget(order, focusWidget(), step)
        ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
