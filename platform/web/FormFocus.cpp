// The form's keyboard in the page: the order in which Tab and the arrows walk
// the controls, where the focus goes when its control disappears, the press
// keys and the shortcuts.
#include "Dom.h"
#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/core/FocusOrder.h"

#include <algorithm>

namespace {

constexpr auto Holds = AreaHolds<TControl>(
    [](const TControl& area, const TControl& c) { return area.IsAncestorOf(&c); });

} // namespace

void TForm::SetFocusAreas(std::vector<TControl*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<TControl*> TForm::FocusOrder() {
    std::vector<const TControl*> areas(FocusAreas.begin(), FocusAreas.end());
    areas.push_back(PageStop);
    areas.push_back(this);
    std::vector<TControl*> all;
    CollectDescendants(all);
    std::erase_if(all, [](const TControl* c) { return !c->KeyboardReachable(); });
    std::vector<TControl*> order = ::FocusOrder(areas, all, Holds, [](const TControl& control) {
        const TPoint at = control.FormOrigin();
        return TRect{at.X, at.Y, at.X + control.Width(), at.Y + control.Height()};
    });
    Panels.Confine(
        order, [](const TControl& panel) { return panel.Showing(); }, Holds);
    return order;
}

bool TForm::HasFocusIn(const TControl* area) const {
    const TControl* focused = ById(Dom::FocusedId());
    return area != nullptr && focused != nullptr && focused != this && Holds(*area, *focused);
}

void TForm::FocusFirstIn(const TControl* area) {
    for (TControl* c : FocusOrder()) {
        if (Holds(*area, *c)) {
            Dom::Focus(c->Id());
            return;
        }
    }
}

void TForm::OpenPanel(TControl* panel, TControl* opener, TPanelTrap trap) {
    Panels.Open(*this, panel, opener, trap, [](TControl& p, bool shown) { p.SetVisible(shown); });
}

void TForm::ClosePanel(TControl* panel) {
    Panels.Close(*this, panel, [](TControl& p, bool shown) { p.SetVisible(shown); });
}

bool TForm::ControlFocused() {
    return Dom::FocusedId() > 0;
}

void TForm::FocusForm() const {
    Dom::Focus(Id());
}

void TForm::FocusControl(const TControl& control) {
    Dom::Focus(control.Id());
}

void TForm::FocusStep(TFocusStep step) {
    const std::vector<TControl*> order = FocusOrder();
    const TControl* target = FocusStepTarget(order, ById(Dom::FocusedId()), step);
    Dom::Focus(target != nullptr ? target->Id() : Id());
}

// As on the desktop, a press reaches only a control the keyboard can reach
// (one hidden or covered since it took the focus is not pressed).
void TForm::PressControl(TControl& control) {
    if (control.KeyboardReachable() && control.OnClick) {
        control.OnClick();
    }
}

TKeyHolder TForm::KeyHolder() const {
    const TControl* focused = ById(Dom::FocusedId());
    if (focused == nullptr || focused == this) {
        return TKeyHolder::Form;
    }
    if (focused != PageStop) {
        return TKeyHolder::Control;
    }
    return PageStop->KeyboardReachable() ? TKeyHolder::ReachablePage : TKeyHolder::Page;
}

void TForm::MoveCross(TArrow arrow, TCrossStride stride) {
    PageStop->Move(arrow, stride);
}

void TForm::PressFocused() {
    if (TControl* focused = ById(Dom::FocusedId()); focused != nullptr && focused != this) {
        PressControl(*focused);
    }
}

void TForm::FixHiddenFocus() {
    const TControl* focused = ById(Dom::FocusedId());
    if (focused != nullptr && focused != this && !focused->Showing()) {
        Dom::Focus(Id());
    }
}

void TForm::DescribePage() {
    Words.Follow(
        Busy(), PageDescription, [](bool busy) { Dom::SetPageBusy(busy); },
        [](const std::string& words) { Dom::SetPageDescription(words.c_str()); });
}

void TForm::BindKey(const char* keys, std::function<void()> handler) {
    Keys.Bind(keys, std::move(handler));
}
