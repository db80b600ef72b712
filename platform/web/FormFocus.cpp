// The form's keyboard in the page: the order in which Tab and the arrows walk
// the controls, where the focus goes when its control disappears, the press
// keys and the shortcuts.
#include "Dom.h"
#include "platform/Form.h"
#include "platform/core/ReadingOrder.h"

#include <algorithm>

void TForm::SetFocusAreas(std::vector<TControl*> areas) {
    FocusAreas = std::move(areas);
}

std::vector<TControl*> TForm::FocusOrder() {
    // Each control belongs to the first area that holds it; the form holds all.
    std::vector<const TControl*> areas(FocusAreas.begin(), FocusAreas.end());
    areas.push_back(this);
    std::vector<std::vector<TControl*>> byArea(areas.size());
    std::vector<TControl*> all;
    CollectDescendants(all);
    for (TControl* c : all) {
        if (!c->KeyboardReachable()) {
            continue;
        }
        const auto area = std::find_if(areas.begin(), areas.end(),
                                       [c](const TControl* a) { return a->IsAncestorOf(c); });
        byArea[static_cast<std::size_t>(area - areas.begin())].push_back(c);
    }
    std::vector<TControl*> order;
    for (const std::vector<TControl*>& controls : byArea) {
        for (TControl* c : ReadingOrder(controls, [](const TControl& control) {
                 const TPoint at = control.FormOrigin();
                 return TRect{at.X, at.Y, at.X + control.Width(), at.Y + control.Height()};
             })) {
            order.push_back(c);
        }
    }
    return order;
}

void TForm::FocusStep(bool next) {
    const std::vector<TControl*> order = FocusOrder();
    if (order.empty()) {
        Dom::Focus(Id());
        return;
    }
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const TControl* focused = ById(Dom::FocusedId());
    const auto at = std::find(order.begin(), order.end(), focused) - order.begin();
    std::ptrdiff_t to = next ? 0 : n - 1;
    if (at < n) {
        to = ((next ? at + 1 : at - 1) + n) % n;
    }
    Dom::Focus(order[static_cast<std::size_t>(to)]->Id());
}

// As on the desktop, a press reaches only a control the keyboard can reach
// (one hidden or covered since it took the focus is not pressed).
void TForm::PressControl(TControl& control) {
    if (control.KeyboardReachable() && control.OnClick) {
        control.OnClick();
    }
}

void TForm::EventDone() {
    const TControl* focused = ById(Dom::FocusedId());
    if (focused != nullptr && focused != this && !focused->Showing()) {
        FocusStep(true);
    }
    DescribePage();
    FlushToScreen();
}

void TForm::DescribePage() {
    if (Drawing() != PageBusy) {
        PageBusy = !PageBusy;
        Dom::SetPageBusy(PageBusy);
    }
    if (PageDescription) {
        std::string words = PageDescription();
        if (words != PageWords) {
            PageWords = std::move(words);
            Dom::SetPageDescription(PageWords.c_str());
        }
    }
}

void TForm::BindKey(const char* keys, std::function<void()> handler) {
    KeyHandlers.push_back(std::move(handler));
    Dom::BindKey(keys, static_cast<int>(KeyHandlers.size()) - 1);
}

void TForm::KeyPressed(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < KeyHandlers.size()) {
        KeyHandlers[static_cast<std::size_t>(index)]();
    }
}
