// The form's keyboard focus: the order in which Tab and the arrows walk the
// controls, and where the focus goes when its control disappears.
#include "Focus.h"
#include "Form.h"

#include <QKeyEvent>
#include <algorithm>

void TForm::SetFocusAreas(std::vector<QWidget*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<QWidget*> TForm::FocusOrder() const {
    std::vector<QWidget*> order;
    auto append = [&order](const std::vector<QWidget*>& controls) {
        for (QWidget* w : controls) {
            if (std::find(order.begin(), order.end(), w) == order.end()) {
                order.push_back(w);
            }
        }
    };
    for (const QWidget* area : FocusAreas) {
        append(ReadingOrder(*area, *this));
    }
    append(ReadingOrder(*this, *this));
    return order;
}

// Also runs when the control with the focus is hidden: the focus then goes on
// to the next control that can be reached, or back to the form.
bool TForm::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> order = FocusOrder();
    const int n = static_cast<int>(order.size());
    const auto at = std::find(order.begin(), order.end(), focusWidget());
    const int start = at != order.end() ? static_cast<int>(at - order.begin()) : (next ? -1 : n);
    const int step = next ? 1 : -1;
    for (int k = 1; k <= n; ++k) {
        QWidget* w = order[static_cast<std::size_t>(((start + step * k) % n + n) % n)];
        if (KeyboardReachable(*w, *this)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    setFocus(Qt::OtherFocusReason);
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
