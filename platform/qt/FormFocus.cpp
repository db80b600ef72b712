// The form's keyboard focus: the order in which Tab and the arrows walk the
// controls, and where the focus goes when its control disappears.
#include "platform/Focus.h"
#include "platform/Form.h"

#include <QKeyEvent>
#include <algorithm>

void TForm::SetFocusAreas(std::vector<QWidget*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<QWidget*> TForm::FocusOrder() const {
    // Each control belongs to the first area that holds it; the form holds all.
    std::vector<const QWidget*> areas(FocusAreas.begin(), FocusAreas.end());
    areas.push_back(this);
    std::vector<std::vector<QWidget*>> byArea(areas.size());
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!KeyboardReachable(*w, *this)) {
            continue;
        }
        const auto area = std::find_if(areas.begin(), areas.end(),
                                       [w](const QWidget* a) { return a->isAncestorOf(w); });
        byArea[static_cast<std::size_t>(area - areas.begin())].push_back(w);
    }
    std::vector<QWidget*> order;
    for (const std::vector<QWidget*>& controls : byArea) {
        for (QWidget* w : ReadingOrder(controls, *this)) {
            order.push_back(w);
        }
    }
    return order;
}

// Also runs when the control with the focus is hidden: the focus then goes to
// the first (or last) control that can be reached, or back to the form.
bool TForm::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = FocusOrder();
    if (order.empty()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), focusWidget()) - order.begin();
    std::ptrdiff_t to = next ? 0 : n - 1;
    if (at < n) {
        to = ((next ? at + 1 : at - 1) + n) % n;
    }
    order[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason
                                                       : Qt::BacktabFocusReason);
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
