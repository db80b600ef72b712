#include "platform/Controls.h"

#include "Dom.h"
#include "WebColors.h"

#include <string>

namespace {

// Every control by its id, the form's element being id 0; ids index the
// page's elements.
std::vector<TControl*>& Registry() {
    static std::vector<TControl*> all;
    return all;
}

int Register(TControl* c) {
    Registry().push_back(c);
    return static_cast<int>(Registry().size()) - 1;
}

} // namespace

TControl::TControl(int id) : IdValue(id) {
    if (Registry().empty()) {
        Registry().push_back(this);
    } else {
        Registry()[static_cast<std::size_t>(id)] = this;
    }
}

TControl::TControl(TControl* parent, TControlClass cls, const TControlSpec& spec)
    : IdValue(Register(this)), Bounds{spec.Left, spec.Top, spec.Left + spec.Width,
                                      spec.Top + spec.Height},
      VisibleValue(spec.Visible) {
    const std::string fontColor = CssColorByName(spec.FontColorName);
    const std::string color = CssColorByName(spec.ColorName);
    Dom::CreateControl(IdValue, parent != nullptr ? parent->Id() : 0, cls, spec.Name, spec.Left,
                       spec.Top, spec.Width, spec.Height, spec.Visible, fontColor.c_str(),
                       color.c_str(), spec.Look);
    if (parent != nullptr) {
        parent->Children.emplace_back(this);
    }
}

TControl::~TControl() {
    // Children go first, each clearing its own entry.
    Children.clear();
    auto& all = Registry();
    if (static_cast<std::size_t>(IdValue) < all.size() &&
        all[static_cast<std::size_t>(IdValue)] == this) {
        all[static_cast<std::size_t>(IdValue)] = nullptr;
    }
}

TControl* TControl::ById(int id) {
    const auto& all = Registry();
    return id >= 0 && static_cast<std::size_t>(id) < all.size() ? all[static_cast<std::size_t>(id)]
                                                                : nullptr;
}

void TControl::SetVisible(bool v) {
    if (v == VisibleValue) {
        return;
    }
    VisibleValue = v;
    Dom::Show(IdValue, v);
}

void TControl::SetLeft(int left) {
    const int w = Width();
    Bounds.Left = left;
    Bounds.Right = left + w;
    PlaceElement();
}

void TControl::SetTop(int top) {
    const int h = Height();
    Bounds.Top = top;
    Bounds.Bottom = top + h;
    PlaceElement();
}

void TControl::PlaceElement() {
    Dom::Place(IdValue, Bounds.Left, Bounds.Top, Width(), Height());
}

void TControl::TakeMeasuredSizes() {
    for (const auto& child : Children) {
        const int size = Dom::MeasuredSize(child->IdValue);
        child->Bounds.Right = child->Bounds.Left + (size >> 16);
        child->Bounds.Bottom = child->Bounds.Top + (size & 0xffff);
        child->TakeMeasuredSizes();
    }
}
