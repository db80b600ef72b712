// The form's keyboard focus: the order in which Tab and the arrows walk the
// controls, the panels that take it and give it back, and where it goes when
// its control disappears.
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/core/FocusOrder.h"

#include <algorithm>

namespace {

constexpr auto Holds =
    AreaHolds<QWidget>([](const QWidget& area, const QWidget& w) { return area.isAncestorOf(&w); });

} // namespace

void TForm::SetFocusAreas(std::vector<QWidget*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<QWidget*> TForm::FocusOrder() const {
    std::vector<const QWidget*> areas(FocusAreas.begin(), FocusAreas.end());
    areas.push_back(PageStop);
    areas.push_back(this);
    std::vector<QWidget*> reachable;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (KeyboardReachable(*w, *this)) {
            reachable.push_back(w);
        }
    }
    std::vector<QWidget*> order = ::FocusOrder(areas, reachable, Holds, [this](const QWidget& w) {
        const QPoint at = w.mapTo(this, QPoint(0, 0));
        return TRect{at.x(), at.y(), at.x() + w.width(), at.y() + w.height()};
    });
    Panels.Confine(
        order, [](const QWidget& panel) { return panel.isVisible(); }, Holds);
    return order;
}

// Also runs when the control with the focus is hidden (Qt's own end of a
// hidden focus, so the form needs no FixHiddenFocus): the focus then goes
// back to the form, as before the first Tab, so the next Space presses
// nothing that the user did not choose.
bool TForm::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this && !focused->isVisible()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    FocusStep(next ? TFocusStep::Next : TFocusStep::Previous);
    return true;
}

void TForm::FocusStep(TFocusStep step) {
    QWidget* target = FocusStepTarget(FocusOrder(), focusWidget(), step);
    if (target == nullptr) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    target->setFocus(step == TFocusStep::Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TForm::HasFocusIn(const QWidget* area) const {
    const QWidget* focused = focusWidget();
    return area != nullptr && focused != nullptr && Holds(*area, *focused);
}

void TForm::FocusFirstIn(const QWidget* area) {
    for (QWidget* w : FocusOrder()) {
        if (Holds(*area, *w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

namespace {

void ShowPanel(QWidget& panel, bool shown) {
    panel.setVisible(shown);
}

} // namespace

void TForm::OpenPanel(QWidget* panel, QWidget* opener, TPanelTrap trap) {
    Panels.Open(*this, panel, opener, trap, ShowPanel);
}

void TForm::ClosePanel(QWidget* panel) {
    Panels.Close(*this, panel, ShowPanel);
}

bool TForm::ControlFocused() const {
    const QWidget* focused = focusWidget();
    return focused != nullptr && focused != this;
}

bool TForm::KeyboardReaches(const QWidget& control) const {
    return KeyboardReachable(control, *this);
}
